#pragma once
#include <QString>

// How the missing word quizzes judge an answer. Item columns: 1 a short clue, 2 the text
// that ends just before the box, 3 the answer.

// Blanks around the word are ignored; an answer stored with a capital initial ("London")
// is also right with a small one, and nothing else changes case.
bool MissingWordRight(const QString& column3, const QString& typed);
