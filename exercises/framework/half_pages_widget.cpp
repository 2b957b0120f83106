/*
 * Builds the two stacked half-pages and the navy arrow box under their bottom right corner, and
 * switches which half is on screen. Each arrow's click runs ShowHalf and then emits Turned, so a
 * learner's turn both changes the view and reaches a listener. Reset and FocusOnSecondHalf depend
 * on ShowHalf having set which arrow is enabled.
 */
#include "exercises/framework/half_pages_widget.h"

#include <QFrame>
#include <QPushButton>

#include "exercises/framework/exercise_controls_widget.h"
#include "ui/house_style.h"
#include "ui/look_widget.h"
#include "ui/twips.h"

using namespace ExerciseUi;

namespace {
constexpr int kArrowBoxWidth = 2520, kArrowBoxHeight = 525;

// Each arrow is half the box wide less 90 twips (1170) and 405 twips high, 60 twips below the box
// top.
QPushButton* ArrowButton(QWidget* box, const char* name, const QString& caption, int left) {
  QPushButton* b =
      Button(box, name, caption, TwipRect(left, 60, kArrowBoxWidth / 2 - 90, kArrowBoxHeight - 120));
  b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: 1px solid #8C98BC; }"
                                  "QPushButton:disabled { color: #6A779F; border-color: #56648F; }"
                                  "QPushButton:focus { border: 2px solid white; }")
                       .arg(House::kNavy.name()));
  return b;
}
}  // namespace

HalfPages::HalfPages(QWidget* parent, int perHalf) : QObject(parent), PerHalf(perHalf) {
  const QRect place = TwipRect(kLeft, kTop, kWidth, kHeight);
  Page2 = Box(parent, "Page2", House::kGrey, place);
  // Made after Page2 at the same place, so Page1 lies over it.
  Page1 = Box(parent, "Page1", House::kGrey, place);
  QFrame* arrows =
      Box(parent, "ArrowBox", House::kNavy,
          TwipRect(kLeft + kWidth - kArrowBoxWidth, kTop + kHeight + 90, kArrowBoxWidth, kArrowBoxHeight));
  ComLeft = ArrowButton(arrows, "ComLeft", QStringLiteral("\u25C0 1"), 60);
  // ComRight starts at 1290 twips, 60 past ComLeft's right edge at 1230.
  ComRight = ArrowButton(arrows, "ComRight", QStringLiteral("2 \u25B6"), kArrowBoxWidth / 2 + 30);
  ComLeft->setAccessibleName(QStringLiteral("First half of the page"));
  ComRight->setAccessibleName(QStringLiteral("Second half of the page"));
  connect(ComLeft, &QPushButton::clicked, this, [this] {
    ShowHalf(1);
    emit Turned(1);
  });
  connect(ComRight, &QPushButton::clicked, this, [this] {
    ShowHalf(2);
    emit Turned(2);
  });
}

QFrame* HalfPages::PageOf(int slot) const {
  return HalfOf(slot) == 1 ? Page1 : Page2;
}

void HalfPages::Reset(int itemCount) {
  itemCount_ = itemCount;
  ShowHalf(1);
}

// Any value other than 2 shows the first half. ComRight stays off when the page has no second
// half: with PerHalf 5 and 5 items it is never enabled.
void HalfPages::ShowHalf(int half) {
  shown_ = half == 2 ? 2 : 1;
  Page1->setVisible(shown_ == 1);
  Page2->setVisible(shown_ == 2);  // not merely covered: the keyboard must not reach it
  ComLeft->setEnabled(shown_ == 2);
  ComRight->setEnabled(shown_ == 1 && HasSecondHalf());
}

// Only the finish that brings the count to exactly PerHalf moves the focus; with the second half
// already shown, ComRight is disabled and nothing moves.
bool HalfPages::FocusOnSecondHalf(int finishedOnPage) {
  if (finishedOnPage != PerHalf || !HasSecondHalf() || !ComRight->isEnabled()) return false;
  ComRight->setFocus();
  return true;
}
