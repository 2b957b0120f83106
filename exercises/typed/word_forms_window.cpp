// Exercise1: a word or phrase per item, one typed answer (a past form, a plural, a word
// formed from another, or the letter missing from a word).
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "exercises/framework/exercise_window.h"
#include "exercises/typed/word_forms.h"
#include "ui/twips.h"

namespace {
class Exercise1 : public ExerciseWindow {
 public:
  explicit Exercise1(QWidget* parent) : ExerciseWindow(parent, PageSizeOf(1)) {
    Label2.resize(PageSize);
    for (int i = 0; i < PageSize; ++i) {
      auto* prompt = new QLabel(QuestionBox[i]);
      prompt->setObjectName(QStringLiteral("Label2_%1").arg(i));
      prompt->setGeometry(TwipRect(540, 0, 2760, 405));
      prompt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      QFont f(QStringLiteral("Verdana"));
      f.setPointSizeF(9.75);
      prompt->setFont(f);
      Label2[i] = prompt;
      AddAnswerBox(i, 3360, 2040);
      AddOkButton(i, 5460);
    }
  }

  std::vector<QLabel*> Label2;  // the prompts

 protected:
  bool FindLetter() const { return IsFindTheLetter(RunTitle()); }

  QString InstructionText() const override {
    return WordFormsInstruction(RunTitle(), ExerciseWindow::InstructionText());
  }

  void StartRunExtras() override { Picture1->setVisible(!FindLetter()); }

  void FillSlot(int slot, int item) override {
    Label2[slot]->setText(ItemText(item, 1));
    QLineEdit* box = Text1[slot];
    box->clear();
    box->setAlignment(FindLetter() ? Qt::AlignCenter : Qt::AlignLeft);
    box->setMaxLength(FindLetter() ? 1 : 32767);
    box->setEnabled(true);
    ComOK[slot]->setEnabled(false);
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
    ExerciseWindow::OnMarked(slot, right);
    if (right && FindLetter()) Label2[slot]->setText(FoundWord(Item(slot, 2), Text1[slot]->text()));
  }

  void ShowAnswer(int slot) override {
    if (FindLetter()) {
      Label2[slot]->setText(Item(slot, 2));
      Text1[slot]->setText(Item(slot, 3));
    } else {
      Text1[slot]->setText(Item(slot, 2));
    }
    ExerciseWindow::ShowAnswer(slot);
  }

  bool ShowsThirdNotesColumn() const override { return WordFormsNotesShowThirdColumn(RunTitle()); }
};
}  // namespace

QUORVANE_REGISTER_WINDOW(Exercise1, "Exercise1");
