#pragma once
#include <QString>

#include "content/course_titles.h"
#include "exercises/framework/answer_check.h"

// How the word forms exercises judge an answer (a past form, a plural, a word formed from
// another, or the letter missing from a word). Item columns: 1 the prompt, 2 the answer,
// 3 the letter to type ("Find the Letter" only).

bool IsFindTheLetter(const QString& title);

// The answers accepted besides the item's own for a title; empty for most titles.
const AnswerAlternatives& WordFormsAlternatives(const QString& title);

// Whether `typed` (as the learner left it in the box) is right for the item.
bool WordFormsAnswerRight(const QString& title, const QString& column1, const QString& column2,
                          const QString& column3, const QString& typed);

// The instruction shown above the items.
QString WordFormsInstruction(const QString& title, const QString& instruction);

// "Find the Letter" keeps its one-letter box in small letters: a character below "a" moves
// up by 32 until it reaches "a" or beyond. Returns the text unchanged when nothing moves.
QString LowerFoundLetter(const QString& text);

// The word a right "Find the Letter" answer shows in place of the prompt.
QString FoundWord(const QString& column2, const QString& typed);

// Answers the title's rules may accept for an item besides column 2 (or column 3).
FurtherAnswers WordFormsFurtherAnswers(const QString& title, const QString& column1, const QString& column2);
