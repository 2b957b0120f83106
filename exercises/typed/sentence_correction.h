#pragma once
#include <QString>

// How the sentence correction exercises judge an edited sentence. Item columns: 1 the
// correct sentence, 2 the sentence as first shown in the box.

// "The Apostrophe" holds sentences that are already right, so "OK" works from the start.
bool OkEnabledAtStart(const QString& title);

// The box exactly as the learner left it, blanks and capitals included; only a curly
// apostrophe counts as the plain one.
bool SentenceCorrectionRight(const QString& column1, const QString& typed);
