/*
 * Maps keys and answers for the sentence-placing boxes: digits 1 up to the question count but no
 * higher than 9, or A to F for the lettered title. The answer of sentence q is q or its letter.
 */
#include "exercises/reading/sentence_placing.h"

bool AnswersWithLetters(const QString& title) {
  return title == kCarParking;
}

std::optional<QChar> PlacingKey(QChar typed, int questionCount, bool letters) {
  const char16_t c = typed.unicode();
  if (letters) {
    const char16_t up = c >= u'a' && c <= u'z' ? c - 32 : c;
    if (up >= u'A' && up < u'A' + kPlacingLetters) return QChar(up);
    return std::nullopt;
  }
  if (c >= u'1' && c < u'1' + questionCount && c <= u'9') return typed;
  return std::nullopt;
}

QString PlacingAnswer(int question, bool letters) {
  return letters ? QString(QChar(u'A' + question - 1)) : QString::number(question);
}

bool PlacingAnswerRight(const QString& typed, int question, bool letters) {
  return typed == PlacingAnswer(question, letters);
}
