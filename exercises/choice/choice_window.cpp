// Exercise3, Exercise8 and Exercise13: each question is answered by choosing one of two
// or three option buttons and pressing its "OK". A page lies on two half-pages, Page1
// over Page2, turned with ComLeft and ComRight.
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <array>

#include "exercises/choice/choice_exercise.h"
#include "exercises/framework/exercise_window.h"
#include "exercises/framework/half_pages_widget.h"
#include "ui/twips.h"

using namespace ExerciseUi;

namespace {
// Places in twips, inside a half-page.
constexpr int kFrameLeft = 240, kFrameWidth = 12870, kFrameMargin = 180;
constexpr int kStripHeight = 405;
constexpr int kPromptLeft = 540, kPromptWidth = kFrameWidth - kPromptLeft - 405 - 120;
constexpr int kOptionsLeft = 540, kOptionsTop = kStripHeight + 60;
constexpr int kOptionHeight = 330, kOptionWidth = 3300;  // side by side: one choice each

class ChoiceWindow : public ExerciseWindow {
 public:
  ChoiceWindow(QWidget* parent, int type) : ExerciseWindow(parent, PageSizeOf(type)), Type(type) {
    const bool stacked = Type == 3;  // type 3: Option1 above Option2
    const int perHalf = SlotsPerHalf(Type);
    const int choices = stacked ? 2 : 3;
    const int optionsWidth = stacked ? 5400 : choices * kOptionWidth + 120;
    const int optionsHeight = stacked ? 2 * kOptionHeight + 90 : kOptionHeight + 120;
    const int pitch = (HalfPages::kHeight - 2 * kFrameMargin) / perHalf;

    HalfPages* halves = AddHalfPages(perHalf);
    // Type 3 turns to a fresh second half: choices left there unconfirmed are dropped.
    if (Type == 3)
      connect(halves, &HalfPages::Turned, this, [this](int half) {
        if (half == 2) DropOpenChoicesOnSecondHalf();
      });

    QuestionFrame.resize(PageSize);
    Label2.resize(PageSize);
    Picture2.resize(PageSize);
    Option.resize(PageSize);
    RightOption.assign(PageSize, 1);
    for (int i = 0; i < PageSize; ++i) {
      QFrame* page = halves->PageOf(i);
      const int top = kFrameMargin + (i % perHalf) * pitch;
      QFrame* frame = Box(page, Numbered("QuestionFrame", i), kGrey,
                          TwipRect(kFrameLeft, top, kFrameWidth, kOptionsTop + optionsHeight));
      QuestionFrame[i] = frame;
      frame->hide();
      PlaceSlot(i, frame, 0, 0, kFrameWidth);
      QuestionBox[i]->show();
      Label2[i] =
          Line(QuestionBox[i], Numbered("Label2", i), TwipRect(kPromptLeft, 0, kPromptWidth, kStripHeight),
               9.75, Qt::AlignLeft | Qt::AlignVCenter);

      Picture2[i] = Box(frame, Numbered("Picture2", i), Qt::white,
                        TwipRect(kOptionsLeft, kOptionsTop, optionsWidth, optionsHeight));
      for (int k = 0; k < choices; ++k) {
        auto* option = new QRadioButton(Picture2[i]);  // one group per slot: its own box
        option->setObjectName(QStringLiteral("Option%1_%2").arg(k + 1).arg(i));
        option->setFont(Verdana(9.75));
        option->setGeometry(stacked
                                ? TwipRect(120, 45 + k * kOptionHeight, optionsWidth - 240, kOptionHeight)
                                : TwipRect(120 + k * kOptionWidth, 60, kOptionWidth - 120, kOptionHeight));
        connect(option, &QRadioButton::clicked, this, [this, i] { Choose(i); });
        option->installEventFilter(this);  // arrow keys choose, Enter confirms
        option->setProperty("slot", i);
        Option[i][k] = option;
      }
      AddOkButton(
          i, frame,
          QRect(kOptionsLeft + optionsWidth + 180, kOptionsTop + (optionsHeight - 375) / 2, 720, 375));
    }
  }

  const int Type;
  std::vector<QFrame*> QuestionFrame;
  std::vector<QLabel*> Label2;                       // the question line
  std::vector<QFrame*> Picture2;                     // the slot's option buttons
  std::vector<std::array<QRadioButton*, 3>> Option;  // Option1..3; type 3 has no third
  std::vector<int> RightOption;

 protected:
  bool ShowsHelpBox() const override { return Type != 13; }

  void OnRunStart() override {
    if (Type == 8) PlaceInstructionBeforeScore(kChoiceInstructionMaxLeft, 360);
  }

  // Every page starts at the first choice of its first question.
  // The page's own focus step (an answer box) has nothing to act on here; but the focus
  // must not stay on the hidden "More", or the keyboard would go nowhere: it goes to the
  // first question's first option, selecting nothing.
  void OnPageShown() override {
    if (QRadioButton* first = Option[0][0]; first->isEnabled()) first->setFocus();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* option = qobject_cast<QRadioButton*>(watched);
    if (option && event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      const int slot = option->property("slot").toInt();
      switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
          MoveChoice(slot, option, -1);
          return true;
        case Qt::Key_Down:
        case Qt::Key_Right:
          MoveChoice(slot, option, +1);
          return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
          if (option->isChecked()) CheckSlot(slot);
          return true;
        default:
          break;
      }
    }
    return ExerciseWindow::eventFilter(watched, event);
  }

  void FillSlot(int slot, int item) override {
    const ChoiceSlot choice = DrawChoiceSlot(Type, RunTitle(), Exercise().ItemTable[item]);
    Label2[slot]->setText(choice.question);
    RightOption[slot] = choice.rightOption;
    ClearChoice(slot);
    for (int k = 0; k < 3; ++k) {
      if (!Option[slot][k]) continue;
      Option[slot][k]->setText(QString(choice.options[k]).replace('&', QLatin1String("&&")));  // no shortcut
      Option[slot][k]->setEnabled(true);
      Option[slot][k]->setVisible(k < choice.choiceCount);
    }
  }

  void ShowSlot(int slot, bool shown) override { QuestionFrame[slot]->setVisible(shown); }

  bool AnswerGiven(int slot) const override { return SelectedOption(slot) != 0; }

  bool CheckAnswer(int slot) override { return SelectedOption(slot) == RightOption[slot]; }

  void LockSlot(int slot) override {
    ExerciseWindow::LockSlot(slot);
    for (QRadioButton* option : Option[slot])
      if (option) option->setEnabled(false);
  }

  void OnMarked(int slot, bool right) override {
    if (right) Complete(slot, false);
  }

  void OnRevealed(int slot) override {
    Option[slot][RightOption[slot] - 1]->setChecked(true);
    Complete(slot, true);
  }

  // A wrong try leaves the focus where it is; a finished slot may send it to the second half.
  void FocusAfterMark(int slot) override {
    if (Run.IsFinished(slot)) Halves->FocusOnSecondHalf(Run.FinishedOnPage);
  }

  bool OpensNotes(int helpKind) const override { return Type != 13 && ExerciseWindow::OpensNotes(helpKind); }

 private:
  int SelectedOption(int slot) const {
    for (int k = 0; k < 3; ++k)
      if (Option[slot][k] && Option[slot][k]->isChecked()) return k + 1;
    return 0;
  }

  void ClearChoice(int slot) {
    for (QRadioButton* option : Option[slot]) {
      if (!option) continue;
      option->setAutoExclusive(false);  // an exclusive button cannot be unchecked
      option->setChecked(false);
      option->setAutoExclusive(true);
    }
  }

  // A click on an option button: the choice waits for its "OK", which takes the focus. A
  // choice made with the arrow keys leaves the focus on the options, so they go on choosing.
  void Choose(int slot, bool focusOk = true) {
    if (!PageReady() || Run.IsFinished(slot)) return;
    ComOK[slot]->setEnabled(true);
    if (focusOk) ComOK[slot]->setFocus();
  }

  // As radio buttons do: the next shown choice of the slot, round from the last to the
  // first, is selected and takes the focus.
  void MoveChoice(int slot, QRadioButton* from, int step) {
    if (StepOption({Option[slot].begin(), Option[slot].end()}, from, step)) Choose(slot, false);
  }

  void Complete(int slot, bool revealed) {
    const auto line = FinishedQuestion(Type, RunTitle(), Exercise().ItemTable[Run.SlotItem[slot]], revealed);
    if (line) Label2[slot]->setText(*line);
  }

  void DropOpenChoicesOnSecondHalf() {
    for (int i = Halves->PerHalf; i < Run.PageCount; ++i) {
      if (Run.SlotState[i] != SlotOpen) continue;
      ClearChoice(i);
      ComOK[i]->setEnabled(false);
    }
  }
};
}  // namespace

QUORVANE_REGISTER_ENGINE(ChoiceWindow, 3);
QUORVANE_REGISTER_ENGINE(ChoiceWindow, 8);
QUORVANE_REGISTER_ENGINE(ChoiceWindow, 13);
