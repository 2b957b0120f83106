#pragma once
#include <QColor>
#include <QFont>
#include <QRect>

#include "ui/house_style.h"

class QWidget;

// The few look-and-feel helpers every window shares.

// Paints a widget's background in a plain colour; text, when given, in that colour.
void FillBackground(QWidget* w, const QColor& background, const QColor& text = QColor());

// A rectangle given in twips, in pixels.
QRect TwipRect(int left, int top, int width, int height);
