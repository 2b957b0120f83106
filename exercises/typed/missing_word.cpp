/*
 * Accepts the trimmed word as stored, or with its initial made small.
 */
#include "exercises/typed/missing_word.h"

#include "exercises/framework/answer_check.h"

bool MissingWordRight(const QString& column3, const QString& typed) {
  const QString word = TrimBlanks(typed);
  return word == column3 || word == SmallInitial(column3);
}
