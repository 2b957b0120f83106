#pragma once
#include <QColor>
#include <QFont>
#include <QRect>
#include <cstdint>

#include "ui/house_style.h"

class QWidget;

// The few look-and-feel helpers every window shares.

// Paints a widget's background in a plain colour; text, when given, in that colour.
void FillBackground(QWidget* w, const QColor& background, const QColor& text = QColor());

// A rectangle given in twips, in pixels.
QRect TwipRect(int left, int top, int width, int height);

// Sets up an area out of sight in a wait before it is due: while held, the screen goes on
// showing the area as it was, and what changes in it is shown and laid out but not painted
// and takes no click (all of the area, whatever the part). Releasing paints the whole area
// at once. Either call does nothing when the area is already so; the area must have been
// painted once before it is held. `part`, in the area's own pixels, holds only that much of
// it (by default all).
void HoldUnseen(QWidget* area, const QRect& part = QRect());
void ReleaseUnseen(QWidget* area);
bool HeldUnseen(const QWidget* area);
// Ends the hold at the moment the area is due. What PaintAhead drew of it under the veil
// goes to the screen as it is, without painting the area again, as long as the area still
// stands where it was drawn; otherwise it is painted as ReleaseUnseen has it.
void ShowDrawnAhead(QWidget* area);
// Draws the held part of the area ahead, in a wait, straight into the window, for
// ShowDrawnAhead to show when it is due. Given stopBy (TimerClockNs), it stops drawing at
// that time, so that a wait that began late is not overrun: the area is then painted when
// it is due.
void PaintAhead(QWidget* area, std::int64_t stopBy = 0);

// Shows and fills many controls of one area at once. While the area is hidden, showing a
// control neither asks the display where the pointer is nor adds a piece to the region to
// repaint; the area is shown again, and painted once, when this goes out of scope. Nothing
// is hidden while the keyboard is inside the area, so the focus never moves, nor while the
// area is held unseen.
class ShownTogether {
 public:
  explicit ShownTogether(QWidget* area);
  ~ShownTogether();
  ShownTogether(const ShownTogether&) = delete;
  ShownTogether& operator=(const ShownTogether&) = delete;

 private:
  QWidget* area_ = nullptr;
};
