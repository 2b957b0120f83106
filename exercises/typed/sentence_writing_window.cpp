// SentenceWritingWindow: the learner writes a whole sentence (a question, a negative sentence, reported
// speech, the passive), sometimes after a given opening.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "exercises/typed/sentence_halves_window.h"
#include "exercises/typed/sentence_writing.h"
#include "ui/twips.h"

using namespace ExerciseUi;

namespace {
class SentenceWritingWindow : public SentenceHalvesWindow {
 public:
  // The prompt spans the first line up to 525 twips short of the frame's end. The opening label
  // and the answer box start with no size on the second line; FillSlot sizes them per item.
  explicit SentenceWritingWindow(QWidget* parent) : SentenceHalvesWindow(parent, 9) {
    Label2.resize(PageSize);
    Label8.resize(PageSize);
    for (int i = 0; i < PageSize; ++i) {
      Label2[i] = Line(QuestionBox[i], Numbered("Label2", i),
                       TwipRect(kTextLeft, 0, kFrameWidth - kTextLeft - 525, kLineHeight), 9.75,
                       Qt::AlignLeft | Qt::AlignVCenter);
      Label8[i] = Line(Picture2[i], Numbered("Label8", i), TwipRect(0, 0, 0, kLineHeight), 9.75,
                       Qt::AlignLeft | Qt::AlignVCenter);
      AddAnswerBox(i, Picture2[i], QRect(0, 0, 0, 0));
    }
  }

  std::vector<QLabel*> Label2;  // the prompt
  std::vector<QLabel*> Label8;  // the opening; the finished sentence

 protected:
  void FillSlot(int slot, int item) override {
    Label2[slot]->setText(ItemText(item, 1));
    const QString opening = SentenceOpening(RunTitle(), ItemText(item, 2));
    QLabel* label = Label8[slot];
    // The trailing blank is measured with the opening. The box starts 105 twips after it, or 30
    // twips from the line's left edge when there is no opening.
    label->setText(opening.isEmpty() ? QString() : opening + u' ');
    const int width = opening.isEmpty() ? 0 : label->fontMetrics().horizontalAdvance(label->text());
    label->setGeometry(0, 0, width, Px(kLineHeight));
    QLineEdit* box = Text1[slot];
    const int left = width + Px(opening.isEmpty() ? 30 : 105);
    // The box sits 45 twips below the line's top, 90 twips shorter than the line, and ends 60
    // twips before Picture2's right edge.
    box->setGeometry(left, Px(45), Picture2[slot]->width() - left - Px(60), Px(kLineHeight - 90));
    box->show();
  }

  void OnEnter(int slot, QLineEdit* box) override {
    // QLineEdit::setText moves the caret to the end. CheckAnswer calls it, so the caret is saved
    // here and put back after a wrong answer.
    if (!box->text().isEmpty()) caret_ = box->cursorPosition();
    ExerciseWindow::OnEnter(slot, box);
  }

  bool CheckAnswer(int slot) override {
    const SentenceVerdict v = CheckSentence(RunTitle(), Text1[slot]->text(), Item(slot, 2), Item(slot, 3));
    // The box shows the repaired text even when the answer is wrong.
    Text1[slot]->setText(v.box);
    // Column 3 is overwritten, so a later reveal shows this rewritten form.
    SetItem(slot, 3, v.expected);  // the learner's forms count for this item from now on
    return v.right;
  }

  void OnMarked(int slot, bool right) override {
    if (right)
      ShowSentence(slot, Text1[slot]->text());
    else
      Text1[slot]->setCursorPosition(caret_);
  }

  void OnRevealed(int slot) override { ShowSentence(slot, Item(slot, 3)); }

 private:
  void ShowSentence(int slot, const QString& sentence) {
    // The box is hidden and the opening label widens to the whole line to carry the finished
    // sentence.
    Text1[slot]->hide();
    Label8[slot]->setText(FinishedSentence(RunTitle(), Item(slot, 2), sentence));
    Label8[slot]->setGeometry(0, 0, Picture2[slot]->width(), Px(kLineHeight));
  }

  // The window keeps one caret_ for all slots; the slot just marked reads it back.
  int caret_ = 0;  // where the caret stood at the last Enter
};
}  // namespace

QUORVANE_REGISTER_WINDOW(SentenceWritingWindow, "Exercise9");
