#pragma once
#include <QString>

// How the sentence rewriting exercises judge a sentence the learner has put in order.
// Item columns: 1 the model answer, 2 a second accepted answer (may be empty), 3 the
// sentence the answer box starts with, 4 the instruction under it.

// The text without blanks, apostrophes, commas, hyphens, full stops and question marks,
// and with A-Z made small; everything else stays, in order ("!" and ":" count).
QString NoSpaces(const QString& text);

// Whether `typed` (the box as the learner left it) is right for the item.
bool RewrittenSentenceRight(const QString& typed, const QString& model, const QString& second);

// The orders accepted for a model besides its own and the second answer, as NoSpaces gives
// them (no blanks or marks, small letters).
QStringList RewritingFurtherOrders(const QString& model);
