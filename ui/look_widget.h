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

// Shows and fills many controls of one area at once. While the area is hidden, showing a
// control neither asks the display where the pointer is nor adds a piece to the region to
// repaint; the area is shown again, and painted once, when this goes out of scope. Nothing
// is hidden while the keyboard is inside the area, so the focus never moves.
class ShownTogether {
 public:
  explicit ShownTogether(QWidget* area);
  ~ShownTogether();
  ShownTogether(const ShownTogether&) = delete;
  ShownTogether& operator=(const ShownTogether&) = delete;

 private:
  QWidget* area_ = nullptr;
};
