#include "exercises/typed/sentence_correction.h"

#include "content/course_titles.h"
#include "exercises/framework/answer_check.h"

bool OkEnabledAtStart(const QString& title) {
  return title == kTheApostrophe;
}

// A curly apostrophe from a phone-style keyboard is the same mark as the course's own.
bool SentenceCorrectionRight(const QString& column1, const QString& typed) {
  return NormaliseApostrophes(typed) == column1;
}
