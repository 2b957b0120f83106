#include "exercises/reading/word_formation.h"

#include "exercises/framework/answer_check.h"

QString GapDashes(const QString& model) {
  return QString(model.size() + 1, u'-');
}

bool FormationRight(const QString& box, const QString& accepted) {
  return box == accepted ||
         (box.contains(QLatin1String("s spilled")) && accepted.contains(QLatin1String("s spilt")));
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
  if (model.contains(QLatin1String("s spilt")))
    out.append({QString(model).replace(QLatin1String("s spilt"), QLatin1String("s spilled")),
                QStringLiteral("spilled for spilt")});
  return out;
}
