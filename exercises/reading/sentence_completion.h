#pragma once
#include <QString>

#include "content/course_titles.h"
#include "exercises/framework/answer_check.h"

// How the sentence completion exercises judge the missing middle of a sentence. Item
// columns: 1 the prompt sentence, 2 the text before the box (may be empty), 3 the expected
// words, 4 the text after the box (may be empty, begin with "," or ".", or be "?"),
// 5 a note shown after it while the slot is open ("Transformation Exercise A": the key word).

struct CompletionVerdict {
  QString box;    // what the answer box shows: trimmed, capitals restored
  QString typed;  // the answer as judged: full stop added, short and long forms repaired
  bool right = false;
};

CompletionVerdict CheckCompletion(const QString& boxText, const QString& expected, const QString& after);

// Whether Enter in an empty box judges the empty answer (an article may be left out).
bool JudgesEmptyAnswer(const QString& title);

// The text after the box while the slot is open: column 4, and column 5 after a blank.
QString TextAfterBox(const QString& column4, const QString& column5);

// The whole sentence of a finished slot, with the accepted or the expected words.
QString CompletedSentence(const QString& column2, const QString& words, const QString& column4);

// Answers the engine's repairs and rows may accept besides column 3 (short forms aside).
FurtherAnswers CompletionFurtherAnswers(const QString& expected, const QString& after);
