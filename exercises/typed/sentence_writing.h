#pragma once
#include <QString>

#include "content/course_titles.h"
#include "exercises/framework/answer_check.h"

// How the sentence writing exercises judge a whole sentence (a question, a negative
// sentence, reported speech, the passive). Item columns: 1 the prompt, 2 the opening shown
// before the answer box ("Negative Sentences": a second accepted answer, never shown),
// 3 the answer.

struct SentenceVerdict {
  QString box;       // the answer box after the repairs: capitals, closing mark
  QString expected;  // column 3 as the check rewrote it; the run keeps it for the item
  bool right = false;
};

// Judges `typed` (the box as the learner left it, blanks and all) against column 3.
SentenceVerdict CheckSentence(const QString& title, const QString& typed, const QString& column2,
                              const QString& column3);

// The text shown before the answer box: column 2, except where it is a hidden second answer.
QString SentenceOpening(const QString& title, const QString& column2);

// The finished line of a slot: the opening joined to the accepted (or revealed) sentence.
QString FinishedSentence(const QString& title, const QString& column2, const QString& sentence);

// Answers the engine's repairs and rows may accept besides column 3 (short forms aside):
// no closing mark, small letters for capitals, "Whom" for "Who", the listed wordings.
FurtherAnswers SentenceFurtherAnswers(const QString& title, const QString& column3);
