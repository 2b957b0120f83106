// Exercise9: the learner writes a whole sentence (a question, a negative sentence, reported
// speech, the passive), sometimes after a given opening.
#include "exercises/typed/sentence_writing_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "content/program_state.h"
#include "exercises/framework/half_pages_widget.h"
#include "exercises/typed/sentence_writing.h"
#include "ui/twips.h"

using namespace ExerciseUi;

SentenceHalvesWindow::SentenceHalvesWindow(QWidget* parent, int type)
    : ExerciseWindow(parent, PageSizeOf(type)) {
  constexpr int kMargin = 180;
  const int perHalf = PageSize / 2;
  const int pitch = (HalfPages::kHeight - 2 * kMargin) / perHalf;
  HalfPages* halves = AddHalfPages(perHalf);
  connect(halves, &HalfPages::Turned, this, [this](int half) { FocusFirstOpenSlotOf(half); });
  QuestionFrame.resize(PageSize);
  Picture2.resize(PageSize);
  for (int i = 0; i < PageSize; ++i) {
    QFrame* frame =
        Box(halves->PageOf(i), Numbered("QuestionFrame", i), kGrey,
            TwipRect(240, kMargin + (i % perHalf) * pitch, kFrameWidth, kSecondLineTop + kLineHeight));
    QuestionFrame[i] = frame;
    frame->hide();
    PlaceSlot(i, frame, 0, 0, kFrameWidth);
    QuestionBox[i]->show();
    Picture2[i] = Box(frame, Numbered("Picture2", i), Qt::white,
                      TwipRect(kTextLeft, kSecondLineTop, kOkLeft - 120 - kTextLeft, kLineHeight));
    AddOkButton(i, frame, QRect(kOkLeft, kSecondLineTop, kOkWidth, kLineHeight));
  }
}

void SentenceHalvesWindow::FocusSlot(int slot) {
  if (Halves->HalfOf(slot) == Halves->Shown()) {
    ExerciseWindow::FocusSlot(slot);
    return;
  }
  QPushButton* turn = Halves->Shown() == 1 ? Halves->ComRight : Halves->ComLeft;
  if (turn->isEnabled()) turn->setFocus();
}

void SentenceHalvesWindow::FocusFirstOpenSlotOf(int half) {
  const int first = half == 1 ? 0 : Halves->PerHalf;
  const int end = std::min<int>(first + Halves->PerHalf, Run.PageCount);
  for (int i = first; i < end; ++i)
    if (!Run.IsFinished(i)) {
      ExerciseWindow::FocusSlot(i);
      return;
    }
}

namespace {
class Exercise9 : public SentenceHalvesWindow {
 public:
  explicit Exercise9(QWidget* parent) : SentenceHalvesWindow(parent, 9) {
    Label2.resize(PageSize);
    Label8.resize(PageSize);
    for (int i = 0; i < PageSize; ++i) {
      Label2[i] = Line(QuestionBox[i], Numbered("Label2", i),
                       TwipRect(kTextLeft, 0, kFrameWidth - kTextLeft - 525, kLineHeight), 9.75,
                       Qt::AlignLeft | Qt::AlignVCenter);
      Label8[i] = Line(Picture2[i], Numbered("Label8", i), TwipRect(0, 0, 0, kLineHeight), 9.75,
                       Qt::AlignLeft | Qt::AlignVCenter);
      QLineEdit* box = AddAnswerBox(i, 0, 0);
      box->setParent(Picture2[i]);
    }
  }

  std::vector<QLabel*> Label2;  // the prompt
  std::vector<QLabel*> Label8;  // the opening; the finished sentence

 protected:
  void FillSlot(int slot, int item) override {
    Label2[slot]->setText(ItemText(item, 1));
    const QString opening = SentenceOpening(RunTitle(), ItemText(item, 2));
    QLabel* label = Label8[slot];
    label->setText(opening.isEmpty() ? QString() : opening + u' ');
    const int width = opening.isEmpty() ? 0 : label->fontMetrics().horizontalAdvance(label->text());
    label->setGeometry(0, 0, width, Px(kLineHeight));
    QLineEdit* box = Text1[slot];
    box->clear();
    const int left = width + Px(opening.isEmpty() ? 30 : 105);
    box->setGeometry(left, Px(45), Picture2[slot]->width() - left - Px(60), Px(kLineHeight - 90));
    box->setEnabled(true);
    box->show();
    ComOK[slot]->setEnabled(false);
  }

  void OnEnter(int slot, QLineEdit* box) override {
    if (!box->text().isEmpty()) caret_ = box->cursorPosition();
    ExerciseWindow::OnEnter(slot, box);
  }

  bool CheckAnswer(int slot) override {
    QString& answer = State().Exercise.ItemTable[Run.SlotItem[slot]][3];
    const SentenceVerdict v = CheckSentence(RunTitle(), Text1[slot]->text(), Item(slot, 2), answer);
    Text1[slot]->setText(v.box);
    answer = v.expected;  // the learner's forms count for this item from now on
    return v.right;
  }

  void OnMarked(int slot, bool right) override {
    ExerciseWindow::OnMarked(slot, right);
    if (right)
      ShowSentence(slot, Text1[slot]->text());
    else
      Text1[slot]->setCursorPosition(caret_);
  }

  void ShowAnswer(int slot) override {
    LockSlot(slot);
    ShowSentence(slot, Item(slot, 3));
  }

 private:
  void ShowSentence(int slot, const QString& sentence) {
    Text1[slot]->hide();
    Label8[slot]->setText(FinishedSentence(RunTitle(), Item(slot, 2), sentence));
    Label8[slot]->setGeometry(0, 0, Picture2[slot]->width(), Px(kLineHeight));
  }

  int caret_ = 0;  // where the caret stood at the last Enter
};
}  // namespace

QUORVANE_REGISTER_WINDOW(Exercise9, "Exercise9");
