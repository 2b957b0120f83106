#pragma once
#include <QString>

#include "content/course_titles.h"
#include "exercises/framework/answer_check.h"

// How the two-answer exercises judge an item: a prompt (column 1) and two answers
// (columns 2 and 3), each box judged on its own.

struct TwoAnswerVerdict {
  bool first = false;
  bool second = false;
  bool right() const { return first && second; }
};

TwoAnswerVerdict CheckTwoAnswers(const QString& title, const QString& column2, const QString& column3,
                                 const QString& typed1, const QString& typed2);

// "Irregular Past Tenses" reads "went  has  gone": the word between the boxes, the second
// box further right, and the word table of the notes with its third column.
bool ShowsHas(const QString& title);
int SecondBoxLeft(const QString& title);  // twips from the strip's left edge

// Answers the title's tables may accept in each box besides columns 2 and 3.
struct TwoFurtherAnswers {
  FurtherAnswers first, second;
};
TwoFurtherAnswers TwoAnswersFurtherAnswers(const QString& title, const QString& column2,
                                           const QString& column3);
