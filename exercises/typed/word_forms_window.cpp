// WordFormsWindow: a word or phrase per item, one typed answer (a past form, a plural, a word
// formed from another, or the letter missing from a word).
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "exercises/framework/answer_check.h"
#include "exercises/framework/exercise_window.h"
#include "exercises/typed/word_forms.h"
#include "ui/twips.h"

namespace {
// Answer boxes, in twips inside the strip: a word, or one letter centred in the same place.
constexpr int kBoxLeft = 3360, kBoxWidth = 2040, kLetterWidth = 600;

class WordFormsWindow : public ExerciseWindow {
 public:
  explicit WordFormsWindow(QWidget* parent) : ExerciseWindow(parent, PageSizeOf(1)) {
    Label2.resize(PageSize);
    for (int i = 0; i < PageSize; ++i) {
      Label2[i] = ExerciseUi::Line(QuestionBox[i], ExerciseUi::Numbered("Label2", i),
                                   TwipRect(540, 0, 2760, 405), 9.75, Qt::AlignLeft | Qt::AlignVCenter);
      AddAnswerBox(i, kBoxLeft, kBoxWidth);
      AddOkButton(i, 5460);
    }
  }

  std::vector<QLabel*> Label2;  // the prompts

 protected:
  bool FindLetter() const { return IsFindTheLetter(RunTitle()); }

  QString InstructionText() const override {
    return WordFormsInstruction(RunTitle(), ExerciseWindow::InstructionText());
  }

  bool ShowsHelpBox() const override { return !FindLetter(); }

  void FillSlot(int slot, int item) override {
    Label2[slot]->setText(ItemText(item, 1));
    QLineEdit* box = Text1[slot];
    const QRect place = box->geometry();
    const int width = Px(FindLetter() ? kLetterWidth : kBoxWidth);
    box->setGeometry(Px(kBoxLeft) + (Px(kBoxWidth) - width) / 2, place.y(), width, place.height());
    box->setAlignment(FindLetter() ? Qt::AlignCenter : Qt::AlignLeft);
    box->setMaxLength(FindLetter() ? 1 : 32767);
  }

  void OnAnswerChanged(int slot) override {
    QLineEdit* box = Text1[slot];
    if (FindLetter()) {
      const QString lowered = LowerFoundLetter(box->text());
      if (lowered != box->text()) {
        box->setText(lowered);  // a change of its own, handled again
        return;
      }
    }
    ExerciseWindow::OnAnswerChanged(slot);
  }

  bool CheckAnswer(int slot) override {
    return WordFormsAnswerRight(RunTitle(), Item(slot, 1), Item(slot, 2), Item(slot, 3), Text1[slot]->text());
  }

  void OnMarked(int slot, bool right) override {
    // An answer accepted with blanks round it is shown as it was accepted.
    if (right && !FindLetter()) Text1[slot]->setText(TrimBlanks(Text1[slot]->text()));
    if (right && FindLetter()) Label2[slot]->setText(FoundWord(Item(slot, 2), Text1[slot]->text()));
  }

  void OnRevealed(int slot) override {
    if (FindLetter()) {
      Label2[slot]->setText(Item(slot, 2));
      Text1[slot]->setText(Item(slot, 3));
    } else {
      Text1[slot]->setText(Item(slot, 2));
    }
  }

  void FocusSlot(int slot) override {
    ExerciseWindow::FocusSlot(slot);
    // The one-letter box is full after a wrong try: the next letter typed replaces it.
    if (FindLetter()) Text1[slot]->selectAll();
  }
};
}  // namespace

QUORVANE_REGISTER_WINDOW(WordFormsWindow, "Exercise1");
