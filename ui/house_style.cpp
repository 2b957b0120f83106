#include "ui/house_style.h"

#include "ui/twips.h"

QString HouseFamily(const QString& designName) {
  // Verdana and MS Sans Serif are not free: one free font of the same build and width takes
  // their place on every machine, so text measures the same everywhere and Qt never has to
  // search for a stand-in. Debian installs it with Qt (fonts-dejavu-core).
  if (designName == QLatin1String("Verdana") || designName == QLatin1String("MS Sans Serif") ||
      designName == QLatin1String("Arial") || designName == QLatin1String("Tahoma"))
    return QStringLiteral("DejaVu Sans");
  if (designName.startsWith(QLatin1String("Courier"))) return QStringLiteral("DejaVu Sans Mono");
  return designName;
}

QFont UiFont(double points, bool bold, const QString& family) {
  QFont f(HouseFamily(family));
  f.setPointSizeF(points * Zoom());  // text grows with the boxes it sits in
  f.setBold(bold);
  // Courier may be missing; any fixed-pitch font serves.
  if (family.startsWith(QStringLiteral("Courier"))) f.setStyleHint(QFont::TypeWriter);
  return f;
}
