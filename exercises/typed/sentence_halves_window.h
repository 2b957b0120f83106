#pragma once
// The frame the two sentence engines share: twelve slots on two half-pages, each a frame of
// two lines, and the way the focus follows the learner from one half to the other.
#include <QFrame>
#include <vector>

#include "exercises/framework/exercise_window.h"

class SentenceHalvesWindow : public ExerciseWindow {
 public:
  SentenceHalvesWindow(QWidget* parent, int type);

  std::vector<QFrame*> QuestionFrame;
  std::vector<QFrame*> Picture2;  // the second line of a slot

 protected:
  // Places in twips inside a slot's frame.
  static constexpr int kFrameWidth = 12870, kLineHeight = 405, kSecondLineTop = kLineHeight + 60;
  static constexpr int kTextLeft = 540, kOkWidth = 720, kOkLeft = kFrameWidth - kOkWidth - 120;

  void ShowSlot(int slot, bool shown) override { QuestionFrame[slot]->setVisible(shown); }
  // A slot on the half not shown is reached through the button that turns to it.
  void FocusSlot(int slot) override;

 private:
  void FocusFirstOpenSlotOf(int half);
};
