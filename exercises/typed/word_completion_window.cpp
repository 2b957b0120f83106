// WordCompletionWindow: a prompt and an answer box that already holds the start of the answer (or
// the word to change); the learner completes the word.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "exercises/framework/exercise_window.h"
#include "exercises/typed/word_completion.h"
#include "ui/twips.h"

namespace {
class WordCompletionWindow : public ExerciseWindow {
 public:
  explicit WordCompletionWindow(QWidget* parent) : ExerciseWindow(parent, PageSizeOf(11)) {
    Label2.resize(PageSize);
    for (int i = 0; i < PageSize; ++i) {
      Label2[i] = ExerciseUi::Line(QuestionBox[i], ExerciseUi::Numbered("Label2", i),
                                   TwipRect(540, 0, 5880, 405), 9.75, Qt::AlignLeft | Qt::AlignVCenter);
      QPalette pal = Label2[i]->palette();
      pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x90, 0x90, 0x90));  // a finished prompt
      Label2[i]->setPalette(pal);
      AddAnswerBox(i, 6540, 3300);
      AddOkButton(i, 9960);
    }
  }

  std::vector<QLabel*> Label2;  // the prompts

 protected:
  bool Association() const { return CaretAfterGivenStart(RunTitle()); }

  void OnRunStart() override { HelpLabel->setEnabled(Exercise().Header.HelpKind > 0); }

  void FillSlot(int slot, int item) override {
    Label2[slot]->setText(ItemText(item, 1));
    Label2[slot]->setEnabled(true);
    Text1[slot]->setText(ItemText(item, 3));
    Text1[slot]->setCursorPosition(0);
  }

  void OnPageShown() override {
    ExerciseWindow::FocusSlot(0);
    Text1[0]->setCursorPosition(Association() ? Text1[0]->text().size() : 0);
  }

  void OnAnswerChanged(int slot) override {
    ComOK[slot]->setEnabled(WordCompletionOkEnabled(Text1[slot]->text()));
  }

  // Enter checks whatever the box holds; "OK" only comes on with more than two characters.
  bool AnswerGiven(int /*slot*/) const override { return true; }
  void OnEnter(int slot, QLineEdit* /*box*/) override { CheckSlot(slot); }

  bool CheckAnswer(int slot) override {
    return WordCompletionRight(RunTitle(), Item(slot, 2), Text1[slot]->text());
  }

  void OnMarked(int slot, bool /*right*/) override {
    if (Run.IsFinished(slot)) Label2[slot]->setEnabled(false);
  }

  void OnRevealed(int slot) override {
    Text1[slot]->setText(Item(slot, 2));
    Label2[slot]->setEnabled(false);
  }

  // After a wrong answer the focus stays where it is (on "OK" after a click).
  // A wrong answer leaves the focus where the learner is correcting it.
  void FocusAfterMark(int slot) override {
    if (Run.IsFinished(slot)) ExerciseWindow::FocusAfterMark(slot);
  }

  void FocusSlot(int slot) override {
    ExerciseWindow::FocusSlot(slot);
    if (Association() && Text1[slot]->isEnabled()) Text1[slot]->setCursorPosition(1);
  }

  bool OpensNotes(int helpKind) const override { return helpKind == 2; }
};
}  // namespace

QUORVANE_REGISTER_WINDOW(WordCompletionWindow, "Exercise11");
