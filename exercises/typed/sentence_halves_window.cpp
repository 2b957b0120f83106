/*
 * Lays out a paged window as two half-pages of framed slots and steers the focus between them.
 * Each frame has a first line (the slot's QuestionBox) and a second line (Picture2) that ends in
 * the OK button. Turning to a half focuses its first unfinished slot. Focusing a slot on the
 * hidden half moves the focus to the button that turns to it.
 */
#include "exercises/typed/sentence_halves_window.h"

#include <QPushButton>
#include <algorithm>

#include "exercises/framework/half_pages_widget.h"
#include "ui/twips.h"

using namespace ExerciseUi;

SentenceHalvesWindow::SentenceHalvesWindow(QWidget* parent, int type)
    : ExerciseWindow(parent, PageSizeOf(type)) {
  constexpr int kMargin = 180;
  const int perHalf = PageSize / 2;
  // Frames are spread evenly over the half-page height less 180 twips at top and bottom. The index
  // i % perHalf puts the slots of both halves at the same heights.
  const int pitch = (HalfPages::kHeight - 2 * kMargin) / perHalf;
  HalfPages* halves = AddHalfPages(perHalf);
  connect(halves, &HalfPages::Turned, this, [this](int half) { FocusFirstOpenSlotOf(half); });
  QuestionFrame.resize(PageSize);
  Picture2.resize(PageSize);
  for (int i = 0; i < PageSize; ++i) {
    QFrame* frame =
        Box(halves->PageOf(i), Numbered("QuestionFrame", i), kGrey,
            TwipRect(240, kMargin + (i % perHalf) * pitch, kFrameWidth, kSecondLineTop + kLineHeight));
    QuestionFrame[i] = frame;
    frame->hide();
    PlaceSlot(i, frame, 0, 0, kFrameWidth);
    QuestionBox[i]->show();
    Picture2[i] = Box(frame, Numbered("Picture2", i), Qt::white,
                      TwipRect(kTextLeft, kSecondLineTop, kOkLeft - 120 - kTextLeft, kLineHeight));
    AddOkButton(i, frame, QRect(kOkLeft, kSecondLineTop, kOkWidth, kLineHeight));
  }
}

void SentenceHalvesWindow::FocusSlot(int slot) {
  if (Halves->HalfOf(slot) == Halves->Shown()) {
    ExerciseWindow::FocusSlot(slot);
    return;
  }
  // From half 1 the hidden half is reached with the right button, otherwise with the left one; a
  // disabled button takes no focus.
  QPushButton* turn = Halves->Shown() == 1 ? Halves->ComRight : Halves->ComLeft;
  if (turn->isEnabled()) turn->setFocus();
}

void SentenceHalvesWindow::FocusFirstOpenSlotOf(int half) {
  // Half 1 holds slots 0 to PerHalf-1. The end is clipped to Run.PageCount so a short page is not
  // searched past its last slot.
  const int first = half == 1 ? 0 : Halves->PerHalf;
  const int end = std::min<int>(first + Halves->PerHalf, Run.PageCount);
  for (int i = first; i < end; ++i)
    if (!Run.IsFinished(i)) {
      ExerciseWindow::FocusSlot(i);
      return;
    }
}
