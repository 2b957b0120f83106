// SentenceGapWindow: a sentence with one gap per item; a right answer leaves the whole sentence.
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "exercises/framework/exercise_window.h"
#include "exercises/typed/sentence_gap.h"
#include "ui/twips.h"

namespace {
// Places in twips inside the strip. The strips run almost the width of the window: a
// sentence, its box and its hint share one line.
constexpr int kStripLeft = 240, kStripWidth = 13350;
// The OK button starts at 13350 - 405 - 660 = 12285 twips inside the strip.
constexpr int kTextLeft = kGapTextLeft, kOkLeft = kStripWidth - 405 - 660;
constexpr int kInstructionMaxLeft = kGapInstructionMaxLeft;

class SentenceGapWindow : public ExerciseWindow {
 public:
  explicit SentenceGapWindow(QWidget* parent) : ExerciseWindow(parent, PageSizeOf(7)) {
    // These vectors are sized before the loop because it fills them by index.
    Label2.resize(PageSize);
    Label6.resize(PageSize);
    Label7.resize(PageSize);
    expected_.resize(PageSize);
    for (int i = 0; i < PageSize; ++i) {
      // The strip keeps the vertical place QuestionBox[i] already has, turned into twips for
      // PlaceSlot.
      const QRect strip = QuestionBox[i]->geometry();
      PlaceSlot(i, Background, kStripLeft, Twips(strip.y()), kStripWidth);
      Label2[i] = TextLabel(i, "Label2");
      // A width of 1000 is only a start: FillSlot sets each box's left and width per item.
      AddAnswerBox(i, kTextLeft, 1000);
      Label6[i] = TextLabel(i, "Label6");
      Label7[i] = TextLabel(i, "Label7");
      Label7[i]->setPalette(HintPalette(Label7[i]));
      AddOkButton(i, kOkLeft);
    }
  }

  std::vector<QLabel*> Label2;  // text before the gap; the whole sentence once finished
  std::vector<QLabel*> Label6;  // text after the gap
  std::vector<QLabel*> Label7;  // the hint

 protected:
  // Every label starts at kTextLeft with zero width and a height of 405 twips. FitWidth then gives
  // it its width and place.
  QLabel* TextLabel(int slot, const char* name) {
    return ExerciseUi::Line(QuestionBox[slot], ExerciseUi::Numbered(name, slot),
                            TwipRect(kTextLeft, 0, 0, 405), 9.75, Qt::AlignLeft | Qt::AlignVCenter);
  }
  static QPalette HintPalette(QLabel* label) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(0x60, 0x60, 0x60));
    return pal;
  }
  static void FitWidth(QLabel* label, int left) {
    // Empty text gets zero width, otherwise its advance plus 2 px. The top stays at 0 and the
    // height is kept.
    const int width = label->text().isEmpty() ? 0 : label->fontMetrics().horizontalAdvance(label->text()) + 2;
    label->setGeometry(left, 0, width, label->height());
  }

  // The row comes from Run.SlotItem. Columns 1 to 3 become before, answer and after; the hint is
  // not needed for judging.
  GapItem ItemOf(int slot) const { return {Run.SlotItem[slot], Item(slot, 1), Item(slot, 2), Item(slot, 3)}; }
  bool EmptyAllowed() const { return EmptyAnswerChecked(RunTitle()); }

  bool ShowsHelpBox() const override { return Exercise().Header.HelpKind != 0; }

  // The instruction stands just left of the score line, never further right than 1860.
  void OnRunStart() override { PlaceInstructionBeforeScore(kInstructionMaxLeft, 120); }

  // The slot is laid out left to right. The text before the gap sits at kTextLeft. The box comes
  // 60 twips after it, or at kTextLeft when there is no text before. The text after the gap starts
  // 45 twips past the box, and the hint 60 twips past that.
  void FillSlot(int slot, int item) override {
    Q_UNUSED(item);
    Label2[slot]->setText(Item(slot, 1));
    FitWidth(Label2[slot], Px(kTextLeft));
    QLineEdit* box = Text1[slot];
    box->setMaxLength(32767);
    // The box is sized from the width of the model answer. Through GapBoxWidth it is at least 1000
    // twips, and a fixed 1050 in Present Simple.
    const int answer = box->fontMetrics().horizontalAdvance(Item(slot, 2)) + 8;  // the box's own margins
    const int width = Px(GapBoxWidth(RunTitle(), Twips(answer)));
    const int left =
        Item(slot, 1).isEmpty() ? Px(kTextLeft) : Label2[slot]->geometry().right() + 1 + Px(kGapAfterText);
    box->setGeometry(left, box->y(), width, box->height());
    Label6[slot]->setText(Item(slot, 3));
    FitWidth(Label6[slot], box->geometry().right() + 1 + Px(45));
    Label7[slot]->setText(Item(slot, 4));
    FitWidth(Label7[slot], Label6[slot]->geometry().right() + 1 + Px(60));
    Label7[slot]->setVisible(ShowsHint(RunTitle()));
    box->show();
    Label6[slot]->show();
    // OK starts enabled only where an empty box may be checked. Clearing expected_ stops the last
    // item's form from reaching a new sentence.
    ComOK[slot]->setEnabled(EmptyAllowed());
    expected_[slot].clear();
  }

  bool AnswerGiven(int slot) const override { return EmptyAllowed() || !Text1[slot]->text().isEmpty(); }

  void OnAnswerChanged(int slot) override {
    // A finished slot keeps its OK button as it was left.
    if (Run.IsFinished(slot)) return;
    ComOK[slot]->setEnabled(EmptyAllowed() || !Text1[slot]->text().isEmpty());
  }

  void OnEnter(int slot, QLineEdit* /*box*/) override {
    if (ComOK[slot]->isEnabled()) CheckSlot(slot);
  }

  bool CheckAnswer(int slot) override {
    const GapVerdict verdict = CheckGapAnswer(RunTitle(), ItemOf(slot), Text1[slot]->text());
    // The box takes the repaired form (capital, no outer blanks), so the learner sees what was
    // judged.
    if (Text1[slot]->text() != verdict.shown) Text1[slot]->setText(verdict.shown);
    // The form is kept for OnMarked. A right "'d" answer then shows as "'d" in the sentence, not
    // as "had".
    expected_[slot] = verdict.expected;
    return verdict.right;
  }

  // The gap closes: the slot shows one sentence.
  void CloseGap(int slot, const QString& sentence) {
    Text1[slot]->hide();
    Label6[slot]->hide();
    Label7[slot]->hide();
    Label2[slot]->setText(sentence);
    FitWidth(Label2[slot], Px(kTextLeft));
  }

  void OnMarked(int slot, bool right) override {
    if (right) CloseGap(slot, FinishedSentence(ItemOf(slot), expected_[slot]));
  }

  // A revealed slot shows column 2, the course's own answer, whatever was typed.
  void OnRevealed(int slot) override { CloseGap(slot, FinishedSentence(ItemOf(slot), Item(slot, 2))); }

 private:
  std::vector<QString> expected_;
};
}  // namespace

QUORVANE_REGISTER_WINDOW(SentenceGapWindow, "Exercise7");
