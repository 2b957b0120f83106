#pragma once
#include <QChar>
#include <QString>
#include <optional>

#include "content/course_titles.h"

// The sentence-placing text: each sentence belongs in one numbered gap of the text, and
// the learner types the number of its gap. Sentence q (column 2, row q) belongs in gap q.
// One title answers with letters instead: its text labels places A to F, sentence q
// belongs to the q-th letter, and nothing is written into the text.

constexpr int kPlacingStrips = 8;  // sentences the window can show
// "Car Parking" asks at most six questions although its text could hold eight gaps: its
// boxes take only the letters A to F, so a seventh question could never be answered.
constexpr int kPlacingLetters = 6;

bool AnswersWithLetters(const QString& title);

// What a typed character puts into an answer box: the digits 1 to questionCount, or for a
// lettered title A to F (small letters raised). Nothing for any other character.
std::optional<QChar> PlacingKey(QChar typed, int questionCount, bool letters);

// The answer of sentence q (1-based): "3", or "C" for a lettered title.
QString PlacingAnswer(int question, bool letters);
bool PlacingAnswerRight(const QString& typed, int question, bool letters);

// Top of the strip standing at place p (0 for the top one), in twips.
constexpr int PlacingStripTop(int place) {
  return 7290 + 390 * place;
}
