/*
 * Judges word-formation gaps: the typed word takes the model's capital, the model may count in the
 * learner's short form, and "spilt" may also be met as "spilled", which FormationFurtherAnswers
 * offers too.
 */
#include "exercises/reading/word_formation.h"

#include "exercises/framework/answer_check.h"

QString GapDashes(const QString& model) {
  // A five-letter model shows six dashes.
  return QString(model.size() + 1, u'-');
}

namespace {
const QString kSpilt = QStringLiteral("s spilt"), kSpilled = QStringLiteral("s spilled");
}  // namespace

bool FormationRight(const QString& box, const QString& accepted) {
  // The spilled variant is tried only when the accepted answer contains "s spilt".
  return box == accepted || (accepted.contains(kSpilt) && box == PutForm(accepted, kSpilt, kSpilled));
}

FormationVerdict JudgeFormation(const QString& typed, const QString& model) {
  FormationVerdict v;
  v.box = MatchInitialCapital(typed, model);
  v.accepted = LeadingShortForm(v.box, model);
  v.right = FormationRight(v.box, v.accepted);
  return v;
}

FurtherAnswers FormationFurtherAnswers(const QString& model) {
  FurtherAnswers out;
  out.append({SmallInitial(model), QStringLiteral("a capital made")});
  if (model.contains(kSpilt))
    out.append({PutForm(model, kSpilt, kSpilled), QStringLiteral("spilled for spilt")});
  return out;
}
