// SentenceRewritingWindow: a sentence stands in the answer box with an instruction under it, and the
// learner rewrites it there (puts its words in the right order).
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "exercises/typed/sentence_halves_window.h"
#include "exercises/typed/sentence_rewriting.h"
#include "ui/twips.h"

using namespace ExerciseUi;

namespace {
class SentenceRewritingWindow : public SentenceHalvesWindow {
 public:
  explicit SentenceRewritingWindow(QWidget* parent) : SentenceHalvesWindow(parent, 10) {
    Label2.resize(PageSize);
    for (int i = 0; i < PageSize; ++i) {
      AddAnswerBox(i, kTextLeft, kFrameWidth - kTextLeft - 525);
      Label2[i] =
          Line(Picture2[i], Numbered("Label2", i), TwipRect(60, 0, kOkLeft - 300 - kTextLeft, kLineHeight),
               9.75, Qt::AlignLeft | Qt::AlignVCenter, QColor(0x3D, 0x4D, 0x7F));
    }
  }

  std::vector<QLabel*> Label2;  // the instruction under the sentence

 protected:
  void FillSlot(int slot, int item) override {
    Text1[slot]->setText(ItemText(item, 3));
    Label2[slot]->setText(ItemText(item, 4));
    Label2[slot]->setEnabled(true);
  }

  // The box is never empty to begin with: any change is an answer, even an emptied box.
  void OnAnswerChanged(int slot) override { ComOK[slot]->setEnabled(true); }
  bool AnswerGiven(int) const override { return true; }
  void OnEnter(int slot, QLineEdit*) override { CheckSlot(slot); }

  bool CheckAnswer(int slot) override {
    return RewrittenSentenceRight(Text1[slot]->text(), Item(slot, 1), Item(slot, 2));
  }

  void LockSlot(int slot) override {
    Text1[slot]->setText(Item(slot, 1));  // the model, whatever form was accepted
    ExerciseWindow::LockSlot(slot);
    Label2[slot]->setEnabled(false);
  }

  // A wrong try leaves the focus where it is, on the box or on "OK".
  // A wrong answer leaves the focus where the learner is correcting it.
  void FocusAfterMark(int slot) override {
    if (Run.IsFinished(slot)) ExerciseWindow::FocusAfterMark(slot);
  }
};
}  // namespace

QUORVANE_REGISTER_WINDOW(SentenceRewritingWindow, "Exercise10");
