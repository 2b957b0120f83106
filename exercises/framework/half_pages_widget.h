#pragma once
#include <QObject>
#include <QRect>

class QFrame;
class QPushButton;
class QWidget;

// Two half-pages of slots sharing one place, Page1 over Page2, and the two arrow buttons
// ComLeft ("1") and ComRight ("2") that turn between them. Only the shown half is on
// screen, so the keyboard never reaches the other one; the slots of both stay live.
//
// Use: make it on Background, put slot i on PageOf(i), call Reset(page item count) when a
// page is drawn, and after a slot is finished let FocusOnSecondHalf decide whether the way
// on to the second half takes the focus. Turned(half) reports a turn made by the learner.
class HalfPages : public QObject {
  Q_OBJECT
 public:
  // Where the pages lie in their parent, in twips; the arrow buttons sit under their
  // bottom right corner.
  static constexpr int kLeft = 240, kTop = 120, kWidth = 13350, kHeight = 8760;

  HalfPages(QWidget* parent, int perHalf);

  const int PerHalf;  // slots on Page1
  QFrame* Page1;
  QFrame* Page2;
  QPushButton* ComLeft;
  QPushButton* ComRight;

  QFrame* PageOf(int slot) const;
  int HalfOf(int slot) const { return slot < PerHalf ? 1 : 2; }
  bool HasSecondHalf() const { return itemCount_ > PerHalf; }
  int Shown() const { return shown_; }

  // A new page of itemCount items: the first half shows, ComRight only when there is more.
  void Reset(int itemCount);
  void ShowHalf(int half);
  // After a slot was finished: once the first half's worth of slots is finished and the
  // page goes on, ComRight (while it is enabled) takes the focus. True when it did.
  bool FocusOnSecondHalf(int finishedOnPage);

 signals:
  void Turned(int half);  // after ComLeft or ComRight

 private:
  int itemCount_ = 0;
  int shown_ = 1;
};
