/*
 * Decides when a word completion answer counts as right and lists the extra answers a title
 * accepts. Every title takes the column 2 answer exactly as typed; only the Word Association title
 * also takes the words in its small table and a form one final "s" longer or shorter, and
 * WordCompletionFurtherAnswers lists those same extra forms.
 */
#include "exercises/typed/word_completion.h"

#include "exercises/framework/answer_check.h"

namespace {
// The rows are keyed by the column 2 answer, and both the check and the further-answers list look
// a row up by that key.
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
  // A box needs at least three characters: one holding "ca" keeps OK off.
  return boxText.size() > 2;
}

bool WordCompletionRight(const QString& title, const QString& column2, const QString& typed) {
  // The typed text is compared as it stands, with no trimming, so a blank left after the word
  // fails this exact test.
  if (typed == column2) return true;
  if (title != kWordAssociation) return false;
  if (AcceptsAlternative(AssociationAlternatives(), column2, typed)) return true;
  const QString s = QStringLiteral("s");
  // The "s" can sit on either side: with column 2 "shops", typing "shop" passes because "shop" +
  // "s" equals the answer.
  return typed == column2 + s || column2 == typed + s;
}

FurtherAnswers WordCompletionFurtherAnswers(const QString& title, const QString& column2) {
  FurtherAnswers out;
  if (title != kWordAssociation) return out;
  for (const auto& [key, alternatives] : AssociationAlternatives())
    if (key == column2)
      for (const QString& a : alternatives) out.append({a, QStringLiteral("the title's table")});
  const QString rule = QStringLiteral("singular or plural");
  out.append({column2 + u's', rule});
  if (column2.endsWith(u's')) out.append({column2.chopped(1), rule});
  return out;
}
