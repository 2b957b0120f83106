#pragma once
#include <QString>

// Word-formation texts: a gap takes the word formed from the one beside its line. The
// answer that counts is the model, or the model in the short form the learner began with
// (LeadingShortForm); the closed line is joined with JoinSentence.

// What an empty gap shows: a row of dashes one longer than the model answer.
QString GapDashes(const QString& model);

bool FormationRight(const QString& box, const QString& accepted);
