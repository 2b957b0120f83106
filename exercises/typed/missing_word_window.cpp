// MissingWordWindow: a short clue and a sentence that runs up to the answer box; the learner types
// the missing word. A finished slot shows the stored word where the box was.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "exercises/framework/exercise_window.h"
#include "exercises/typed/missing_word.h"
#include "ui/twips.h"

using namespace ExerciseUi;

namespace {
// Places in twips; the strips run across the whole window to make room for the sentence.
constexpr int kStripLeft = 240, kStripWidth = 13350;
constexpr int kClueLeft = 540, kClueWidth = 1560;
constexpr int kTextLeft = 2160, kTextWidth = 7440;
constexpr int kBoxLeft = 9660, kBoxWidth = 2100;

class MissingWordWindow : public ExerciseWindow {
 public:
  explicit MissingWordWindow(QWidget* parent) : ExerciseWindow(parent, PageSizeOf(16)) {
    Label0.resize(PageSize);
    Clue.resize(PageSize);
    Label2.resize(PageSize);
    Label6.resize(PageSize);
    for (int i = 0; i < PageSize; ++i) {
      PlaceSlot(i, Background, kStripLeft, Twips(QuestionBox[i]->y()), kStripWidth);
      Label0[i] = ExerciseWindow::Label1[i];  // here the slot number is Label0
      Label0[i]->setObjectName(Numbered("Label0", i));
      Clue[i] = Line(QuestionBox[i], Numbered("Label1", i), TwipRect(kClueLeft, 0, kClueWidth, 405), 9.75,
                     Qt::AlignLeft | Qt::AlignVCenter, kNavy);
      Label2[i] = Line(QuestionBox[i], Numbered("Label2", i), TwipRect(kTextLeft, 0, kTextWidth, 405), 9.75,
                       Qt::AlignRight | Qt::AlignVCenter);
      AddAnswerBox(i, kBoxLeft, kBoxWidth);
      Label6[i] = Line(QuestionBox[i], Numbered("Label6", i), Text1[i]->geometry(), 9.75,
                       Qt::AlignLeft | Qt::AlignVCenter);
      Label6[i]->hide();
      AddOkButton(i, kBoxLeft + kBoxWidth + 120);
    }
  }

  std::vector<QLabel*> Label0;  // slot numbers
  std::vector<QLabel*> Clue;    // Label1 in this window: the clues
  std::vector<QLabel*> Label2;  // sentences
  std::vector<QLabel*> Label6;  // the stored answer of a finished slot

 protected:
  bool ShowsHelpBox() const override { return false; }  // no notes for the quizzes

  void FillSlot(int slot, int item) override {
    Clue[slot]->setText(QStringLiteral(" ") + ItemText(item, 1));
    Label2[slot]->setText(ItemText(item, 2));
    Label6[slot]->setText(ItemText(item, 3));
    Label6[slot]->hide();
    Text1[slot]->show();
  }

  // The clue, then the sentence that runs up to the box.
  QString SlotPrompt(int slot) const override {
    return WithPrompt(Clue[slot]->text().trimmed(), Label2[slot]->text());
  }

  bool CheckAnswer(int slot) override { return MissingWordRight(Item(slot, 3), Text1[slot]->text()); }

  void OnMarked(int slot, bool /*right*/) override {
    if (Run.IsFinished(slot)) ShowStoredAnswer(slot);
  }

  void OnRevealed(int slot) override { ShowStoredAnswer(slot); }

 private:
  void ShowStoredAnswer(int slot) {
    Text1[slot]->hide();
    Label6[slot]->show();
  }
};
}  // namespace

QUORVANE_REGISTER_WINDOW(MissingWordWindow, "Exercise16");
