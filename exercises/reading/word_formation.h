#pragma once
#include <QString>

#include "exercises/framework/answer_check.h"

// Word-formation texts: a gap takes the word formed from the one beside its line. The
// answer that counts is the model, or the model in the short form the learner began with
// (LeadingShortForm); the closed line is joined with JoinSentence.

// What an empty gap shows: a row of dashes one longer than the model answer.
QString GapDashes(const QString& model);

bool FormationRight(const QString& box, const QString& accepted);

// How a gap's box is judged: a small first letter is made a capital when the model has one,
// and the model may be met in the short form the learner began with. `box` is what the box
// shows after the capital, `accepted` the model as accepted.
struct FormationVerdict {
  QString box, accepted;
  bool right = false;
};
FormationVerdict JudgeFormation(const QString& typed, const QString& model);

// Answers the engine's repairs may accept besides the model (short forms aside).
FurtherAnswers FormationFurtherAnswers(const QString& model);
