#include "exercises/typed/word_completion.h"

#include "exercises/framework/answer_check.h"

namespace {
const AnswerAlternatives& AssociationAlternatives() {
  // "stores" is a word for shops only; a learner who types it for "gases" has not found
  // the answer.
  static const AnswerAlternatives table = {
      {"bicycle", {"bike", "bikes"}}, {"hobbies", {"hobby"}},         {"body", {"bodies"}},
      {"countries", {"country"}},     {"shops", {"store", "stores"}}, {"gases", {"gas"}},
  };
  return table;
}
}  // namespace

bool CaretAfterGivenStart(const QString& title) {
  return title == kWordAssociation;
}

bool WordCompletionOkEnabled(const QString& boxText) {
  return boxText.size() > 2;
}

bool WordCompletionRight(const QString& title, const QString& column2, const QString& typed) {
  if (typed == column2) return true;
  if (title != kWordAssociation) return false;
  if (AcceptsAlternative(AssociationAlternatives(), column2, typed)) return true;
  const QString s = QStringLiteral("s");
  return typed == column2 + s || column2 == typed + s;
}
