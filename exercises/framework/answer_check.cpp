#include "exercises/framework/answer_check.h"

QString TrimBlanks(const QString& text) {
  qsizetype begin = 0, end = text.size();
  while (begin < end && text[begin] == u' ') ++begin;
  while (end > begin && text[end - 1] == u' ') --end;
  return text.mid(begin, end - begin);
}

bool AcceptsAlternative(const AnswerAlternatives& table, const QString& key, const QString& typed) {
  for (const auto& [k, alternatives] : table)
    if (k == key && alternatives.contains(typed)) return true;
  return false;
}
