#pragma once
#include <QString>

#include "content/course_titles.h"
#include "exercises/framework/answer_check.h"

// How the word completion exercises judge a completed word. Item columns: 1 the prompt,
// 2 the answer, 3 the text the answer box starts with.

// "Word Association" gives the first letter of the answer: the caret goes after it.
bool CaretAfterGivenStart(const QString& title);

// "OK" waits for more than the two characters a puzzle may start with; Enter does not.
bool WordCompletionOkEnabled(const QString& boxText);

// The box exactly as the learner left it; "Word Association" also takes a singular for a
// plural and the other way round, and a few everyday words for its answers.
bool WordCompletionRight(const QString& title, const QString& column2, const QString& typed);

// Answers the title's rules may accept besides column 2.
FurtherAnswers WordCompletionFurtherAnswers(const QString& title, const QString& column2);
