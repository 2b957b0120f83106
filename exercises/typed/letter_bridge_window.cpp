// LetterBridgeWindow: the start of one word and the end of another with a two-letter box between
// them; the learner types the letters that end the first word and begin the second.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "exercises/framework/exercise_window.h"
#include "exercises/typed/letter_bridge.h"
#include "ui/twips.h"

using namespace ExerciseUi;

namespace {
// Places in twips inside the strip: the first word ends at the box, the second starts after it.
constexpr int kFirstLeft = 540, kFirstWidth = 2400;
constexpr int kBoxLeft = 3000, kBoxWidth = 480;
constexpr int kSecondLeft = 3540, kSecondWidth = 1800;

class LetterBridgeWindow : public ExerciseWindow {
 public:
  explicit LetterBridgeWindow(QWidget* parent) : ExerciseWindow(parent, PageSizeOf(17)) {
    Label2.resize(PageSize);
    Label8.resize(PageSize);
    for (int i = 0; i < PageSize; ++i) {
      Label2[i] = Line(QuestionBox[i], Numbered("Label2", i), TwipRect(kFirstLeft, 0, kFirstWidth, 405), 9.75,
                       Qt::AlignRight | Qt::AlignVCenter);
      QLineEdit* box = AddAnswerBox(i, kBoxLeft, kBoxWidth);
      box->setAlignment(Qt::AlignCenter);
      Label8[i] = Line(QuestionBox[i], Numbered("Label8", i), TwipRect(kSecondLeft, 0, kSecondWidth, 405),
                       9.75, Qt::AlignLeft | Qt::AlignVCenter);
      AddOkButton(i, kSecondLeft + kSecondWidth + 60);
    }
  }

  std::vector<QLabel*> Label2;  // start of the first word, then the whole word
  std::vector<QLabel*> Label8;  // end of the second word, then the whole word

 protected:
  bool ShowsHelpBox() const override { return false; }  // no notes for this puzzle

  void FillSlot(int slot, int item) override {
    Label2[slot]->setText(ItemText(item, 1));
    Label8[slot]->setText(ItemText(item, 3));
    Text1[slot]->setMaxLength(2);
  }

  // Enter takes capitals as small letters; a click on "OK" checks the box as typed.
  void OnEnter(int slot, QLineEdit* box) override {
    if (box->text().isEmpty()) return;
    const QString lowered = LowerForEnter(box->text());
    if (lowered != box->text()) box->setText(lowered);
    CheckSlot(slot);
  }

  bool CheckAnswer(int slot) override {
    // Other letters that also bridge make other words, which the finished slot shows.
    QString first = Item(slot, 4), second = Item(slot, 5);
    const bool right = LetterBridgeRight(Item(slot, 2), first, second, Text1[slot]->text());
    SetItem(slot, 4, first);
    SetItem(slot, 5, second);
    return right;
  }

  void OnMarked(int slot, bool right) override {
    if (right) ShowWholeWords(slot);
  }

  void OnRevealed(int slot) override {
    ShowWholeWords(slot);
    Text1[slot]->setText(Item(slot, 2));
  }

 private:
  void ShowWholeWords(int slot) {
    Label2[slot]->setText(Item(slot, 4));
    Label8[slot]->setText(Item(slot, 5));
  }
};
}  // namespace

QUORVANE_REGISTER_WINDOW(LetterBridgeWindow, "Exercise17");
