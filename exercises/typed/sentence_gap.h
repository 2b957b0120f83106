#pragma once
#include <QString>

#include "content/course_titles.h"
#include "exercises/framework/answer_check.h"

// How the sentence gap exercises judge an answer: a sentence with one gap, the text before
// it (column 1, empty when the gap opens the sentence), the answer (2), the text after it
// (3) and a hint (4). Short forms of auxiliaries, a capital at the start of the sentence
// and a fixed list of variants are accepted.

struct GapItem {
  int row = 0;  // the item's row in the exercise file, from 1
  QString before, answer, after;
};

struct GapVerdict {
  bool right = false;
  QString shown;     // what the answer box shows once checked (capital, no blanks around)
  QString expected;  // the answer in the form the learner used; the finished sentence shows it
};

GapVerdict CheckGapAnswer(const QString& title, const GapItem& item, const QString& typed);

// Answers the engine's own rows may accept besides the item's answer (short forms aside).
FurtherAnswers GapFurtherAnswers(const QString& title, const GapItem& item);

// The whole sentence a right answer leaves in the slot.
QString FinishedSentence(const GapItem& item, const QString& expected);

// "A or The ?" has items whose answer is no article: an empty box can be checked.
bool EmptyAnswerChecked(const QString& title);

// "Reflexive Pronouns" shows no hint: the sentence says who is meant.
bool ShowsHint(const QString& title);

// Width of the answer box in twips, from the width of the answer written in the box's font.
int GapBoxWidth(const QString& title, int answerTwips);

// Places in a question strip, in twips: the text's left edge, the space between the text
// before the gap and the box, and how far right the instruction may start.
constexpr int kGapTextLeft = 480, kGapAfterText = 60, kGapInstructionMaxLeft = 1860;
