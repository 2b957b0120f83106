#pragma once
#include <QColor>
#include <QFont>
#include <QString>

// The house colours, fonts and the size of every window inside the main frame, in one place.
namespace House {
inline const QColor kNavy{0x3D, 0x4D, 0x7F};  // title bands, Help box, frames of boxes
inline const QColor kGrey{0xE0, 0xE0, 0xE0};  // Background and other resting areas
inline const QColor kCyan{0xC0, 0xFF, 0xFF};  // result panels and the opening screens

// The child windows fill the main frame's client area (twips).
constexpr int kWindowWidth = 13830;
constexpr int kWindowHeight = 10560;
}  // namespace House

// The free font that stands for one of the design's font names.
QString HouseFamily(const QString& designName);

// A font by family and point size ("Verdana" 9.75 is the program's usual one).
QFont UiFont(double points, bool bold = false, const QString& family = QStringLiteral("Verdana"));
inline QFont Verdana(double points, bool bold = false) {
  return UiFont(points, bold);
}

// The key that does what a click on a mark does, from the slot's controls (Space or Enter
// on the mark itself); the About page names it too.
inline const QString kRevealKeyName = QStringLiteral("F2");
