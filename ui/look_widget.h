#pragma once
#include <QColor>
#include <QFont>
#include <QRect>

class QWidget;

// The few look-and-feel helpers every window shares.

// The free font that stands for one of the design's font names.
QString HouseFamily(const QString& designName);

// A font by family and point size ("Verdana" 9.75 is the program's usual one).
QFont UiFont(double points, bool bold = false, const QString& family = QStringLiteral("Verdana"));
inline QFont Verdana(double points, bool bold = false) { return UiFont(points, bold); }

// Paints a widget's background in a plain colour; text, when given, in that colour.
void FillBackground(QWidget* w, const QColor& background, const QColor& text = QColor());

// A rectangle given in twips, in pixels.
QRect TwipRect(int left, int top, int width, int height);
