#include "exercises/reading/word_formation.h"

QString GapDashes(const QString& model) {
  return QString(model.size() + 1, u'-');
}

bool FormationRight(const QString& box, const QString& accepted) {
  return box == accepted ||
         (box.contains(QLatin1String("s spilled")) && accepted.contains(QLatin1String("s spilt")));
}
