#include "exercises/typed/sentence_correction.h"

bool OkEnabledAtStart(const QString& title) {
  return title == QStringLiteral("The Apostrophe");
}

bool SentenceCorrectionRight(const QString& column1, const QString& typed) {
  return typed == column1;
}
