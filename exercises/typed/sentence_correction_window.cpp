// SentenceCorrectionWindow: a faulty sentence stands in the answer box; the learner edits it in place
// until it is the correct sentence.
#include <QLineEdit>
#include <QPushButton>

#include "exercises/framework/exercise_window.h"
#include "exercises/typed/sentence_correction.h"

namespace {
class SentenceCorrectionWindow : public ExerciseWindow {
 public:
  explicit SentenceCorrectionWindow(QWidget* parent) : ExerciseWindow(parent, PageSizeOf(5)) {
    for (int i = 0; i < PageSize; ++i) {
      AddAnswerBox(i, 540, 9465);
      AddOkButton(i, 10125);
    }
  }

 protected:
  void FillSlot(int slot, int item) override {
    Text1[slot]->setText(ItemText(item, 2));
    ComOK[slot]->setEnabled(OkEnabledAtStart(RunTitle()));
  }

  // Any edit may be the correction, even an emptied box: "OK" checks it as it stands.
  void OnAnswerChanged(int slot) override { ComOK[slot]->setEnabled(true); }
  bool AnswerGiven(int /*slot*/) const override { return true; }
  // Enter stands for "OK": an untouched sentence is checked only where "OK" is on for it.
  void OnEnter(int slot, QLineEdit* box) override {
    if (!box->text().isEmpty() && ComOK[slot]->isEnabled()) CheckSlot(slot);
  }

  bool CheckAnswer(int slot) override { return SentenceCorrectionRight(Item(slot, 1), Text1[slot]->text()); }

  void OnRevealed(int slot) override { Text1[slot]->setText(Item(slot, 1)); }
};
}  // namespace

QUORVANE_REGISTER_WINDOW(SentenceCorrectionWindow, "Exercise5");
