// ChoiceClozeWindow: the multiple-choice cloze text. Each numbered gap has a strip with four words
// under the text, eight strips to a board; "Back" and "Next" turn between the two boards.
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <string>

#include "exercises/framework/half_pages_widget.h"
#include "exercises/framework/text_run.h"
#include "exercises/framework/text_window.h"
#include "exercises/reading/choice_cloze.h"
#include "exercises/reading/text_label_widget.h"
#include "ui/twips.h"

using namespace ExerciseUi;

namespace {
// Places in twips on Background.
constexpr int kTextTop = 120, kTextWidth = 13575, kTextHeight = 5355, kTextInset = 120;
// The boards start 90 twips under the text box: 120 + 5355 + 90 = 5565.
constexpr int kBoardTop = kTextTop + kTextHeight + 90, kBoardLeft = 120;
constexpr int kStripPitch = 435, kStripHeight = 405, kStripWidth = 12135;
// Eight strips of 435 twips give a board 3480 twips.
constexpr int kBoardHeight = kStripPitch * kClozeStripsPerBoard;
constexpr int kOptionLeft = 480, kOptionWidth = 2640;
// Measured in the window, not on Background as the other places are.
constexpr int kPanelLeft = 5100, kPanelTop = 975 + kBoardTop + 300;  // in the window

class ChoiceClozeWindow : public TextExerciseWindow {
 public:
  explicit ChoiceClozeWindow(QWidget* parent) : TextExerciseWindow(parent, 21, kClozeStrips) {
    Text = new TextLabelPanel(Background, QRect(120, kTextTop, kTextWidth, kTextHeight), kTextInset);
    SetTextPanel(Text);

    // The two boards share one place under the text; "Back" and "Next" stand beside them.
    Boards = new HalfPages(Background, kClozeStripsPerBoard);
    // Both pages get one rectangle, so the two boards take turns in one place.
    const QRect boards = TwipRect(kBoardLeft, kBoardTop, kStripWidth, kBoardHeight);
    Boards->Page1->setGeometry(boards);
    Boards->Page2->setGeometry(boards);
    // The frame holding both turn buttons is moved to the right of the boards.
    QWidget* turns = Boards->ComLeft->parentWidget();
    turns->setGeometry(TwipRect(kBoardLeft + kStripWidth + 120, kBoardTop, 1320, 2 * 525));
    ComBack = Boards->ComLeft;
    ComNext = Boards->ComRight;
    ComBack->setObjectName(QStringLiteral("ComBack"));
    ComNext->setObjectName(QStringLiteral("ComNext"));
    ComBack->setText(QStringLiteral("Back"));
    ComNext->setText(QStringLiteral("Next"));
    ComBack->setAccessibleName(QStringLiteral("Back: gaps 1 to 8"));
    ComNext->setAccessibleName(QStringLiteral("Next: gaps 9 to 16"));
    // Inside that frame, Next stands above Back.
    ComNext->setGeometry(TwipRect(60, 60, 1200, 405));
    ComBack->setGeometry(TwipRect(60, 585, 1200, 405));

    Option.resize(kClozeStrips);
    // Every strip starts with place 1 until SetUpQuestions draws the real places.
    RightPlace.assign(kClozeStrips, 1);
    for (int i = 0; i < kClozeStrips; ++i) {
      // The top within its own board: strips 0 and 8 both start at 0, strip 9 at 435.
      const int top = kStripPitch * (i % kClozeStripsPerBoard);
      // The third rectangle starts at 480 + 4 × 2640 = 11040 twips, just past the fourth option.
      const StripPlace place{QRect(0, top, kStripWidth, kStripHeight), QRect(),
                             QRect(kOptionLeft + 4 * kOptionWidth, 15, 615, 375), kStripWidth - 405, 435};
      // Buttons of one strip share their parent, so each strip is a group of its own.
      AddStrip(i, Boards->PageOf(i), place, [&](QFrame* strip) {
        for (int k = 0; k < 4; ++k) {
          auto* option = new QRadioButton(strip);
          option->setObjectName(Numbered(("Option" + std::to_string(k + 1)).c_str(), i));
          option->setGeometry(TwipRect(kOptionLeft + k * kOptionWidth, 15, kOptionWidth - 90, 375));
          option->setFont(Verdana(9.75));
          connect(option, &QRadioButton::clicked, this, [this, i] { OptionChosen(i); });
          // The event filter reads this property to find the strip of the button that has the
          // focus.
          option->setProperty("slot", i);
          option->installEventFilter(this);
          Option[i][k] = option;
        }
      });
    }
    PlaceResultPanels(kPanelLeft, kPanelTop);
  }

  TextLabelPanel* Text;
  HalfPages* Boards;
  QPushButton* ComBack;
  QPushButton* ComNext;
  std::vector<std::array<QRadioButton*, 4>> Option;  // Option1(i) .. Option4(i)
  std::vector<int> RightPlace;                       // 1..4: the button with the right word

 protected:
  void OnRunStart() override {
    Text->SetText(ReadingText(Lines));
    const int count = QuestionsShown();
    Boards->Reset(count);
    // Strips past the asked count are hidden for this run.
    for (int i = 0; i < kClozeStrips; ++i) QuestionBox[i]->setVisible(i < count);
  }

  int SetUpQuestions() override {
    const int count = ShowQuestions(QuestionsShown());
    // One call draws every place, so the generator is reseeded once for the whole set-up.
    const std::vector<int> places = DrawRightPlaces(count);
    for (int i = 0; i < count; ++i) {
      RightPlace[i] = places[i];
      const ClozeWords captions = ButtonCaptions(Words(i), RightPlace[i]);
      for (int k = 0; k < 4; ++k) {
        QRadioButton* option = Option[i][k];
        option->setAutoExclusive(false);  // an exclusive button cannot be cleared
        option->setChecked(false);
        // Exclusivity comes back on, so the four buttons of a strip again act as one choice.
        option->setAutoExclusive(true);
        option->setText(captions[k]);
        option->setEnabled(true);
      }
    }
    return count;
  }

  bool AnswerGiven(int slot) const override { return Chosen(slot) > 0; }

  // Chosen gives 0 when nothing is checked, and 0 never equals a place of 1..4.
  bool CheckAnswer(int slot) override { return Chosen(slot) == RightPlace[slot]; }

  void OnMarked(int slot, bool right) override {
    // Only a right answer writes the word into the text; a wrong one leaves the gap open.
    if (right) WriteGap(slot);
  }

  void LockSlot(int slot) override {
    for (QRadioButton* option : Option[slot]) option->setEnabled(false);
    TextExerciseWindow::LockSlot(slot);
  }

  void OnRevealed(int slot) override {
    // RightPlace counts from 1, hence the -1 to index the button.
    Option[slot][RightPlace[slot] - 1]->setChecked(true);
    WriteGap(slot);
  }

  void FocusAfterMark(int slot) override {
    if (!Run.IsFinished(slot)) {
      TextExerciseWindow::FocusAfterMark(slot);
      return;
    }
    // The first board done: on to the second, while it still has open gaps.
    if (Boards->FocusOnSecondHalf(FinishedOnFirstBoard())) return;
    // When slot 7, the last strip of the first board, is finished and the second board still has
    // open gaps, the focus goes to Next.
    if (slot == kClozeStripsPerBoard - 1 && SecondBoardOpen() && ComNext->isEnabled()) {
      ComNext->setFocus();
      return;
    }
    // Otherwise the next open slot takes the focus only when it lies on the board in view.
    const int next = Run.NextOpenSlot(slot);
    if (next >= 0 && Boards->HalfOf(next) == Boards->Shown()) FocusSlot(next);
  }

  QString SlotPrompt(int slot) const override { return TextAroundGap(Lines, GapMarker::Word, slot + 1); }
  QString SlotLabel(int slot) const override { return QStringLiteral("gap %1").arg(slot + 1); }

  void FocusSlot(int slot) override {
    if (slot < 0 || slot >= kClozeStrips || Run.IsFinished(slot)) return;
    const int chosen = Chosen(slot);
    // The checked button takes the focus, or the first button when none is checked.
    Option[slot][chosen > 0 ? chosen - 1 : 0]->setFocus();
  }

 private:
  int QuestionsShown() const { return AskedCount(kClozeStrips); }

  ClozeWords Words(int slot) const {
    // OptionTable rows and columns count from 1: gap 0 is row 1, and its words are in columns 1..4
    // with the right word first.
    const auto& row = Exercise().OptionTable[slot + 1];
    return {row[1], row[2], row[3], row[4]};
  }

  int Chosen(int slot) const {  // 1..4, or 0 when no button is selected
    for (int k = 0; k < 4; ++k)
      if (Option[slot][k]->isChecked()) return k + 1;
    return 0;
  }

  int FinishedOnFirstBoard() const {
    int finished = 0;
    for (int i = 0; i < kClozeStripsPerBoard; ++i) finished += Run.IsFinished(i) ? 1 : 0;
    return finished;
  }

  bool SecondBoardOpen() const {
    // Only strips within the asked count are checked; with eight or fewer asked, the loop never
    // runs and the result is false.
    for (int i = kClozeStripsPerBoard; i < QuestionsShown(); ++i)
      if (!Run.IsFinished(i)) return true;
    return false;
  }

  // The arrow keys select the next word of the gap, as "True" and "False" are selected in
  // their strips, and leave the focus on it; Enter then checks it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* option = qobject_cast<QRadioButton*>(watched);
    if (option && event->type() == QEvent::KeyPress && option->property("slot").isValid()) {
      const int slot = option->property("slot").toInt();
      const int key = static_cast<QKeyEvent*>(event)->key();
      // Up and Left step back, Down and Right step forward; any other key gives 0 and is not
      // handled as a step.
      const int step = key == Qt::Key_Up || key == Qt::Key_Left      ? -1
                       : key == Qt::Key_Down || key == Qt::Key_Right ? +1
                                                                     : 0;
      if (step != 0) {
        // After a real step on an open strip of a ready page, OK is enabled as a click would
        // enable it, but the focus stays on the option.
        if (StepOption({Option[slot].begin(), Option[slot].end()}, option, step) && PageReady() &&
            !Run.IsFinished(slot)) {
          Run.CurrentSlot = static_cast<std::int16_t>(slot);
          ComOK[slot]->setEnabled(true);
        }
        // Arrow keys are consumed even when no step was taken.
        return true;
      }
      // Enter checks the strip only on a checked button; otherwise the key passes to the base
      // filter.
      if ((key == Qt::Key_Return || key == Qt::Key_Enter) && option->isChecked()) {
        CheckSlot(slot);
        return true;
      }
    }
    return TextExerciseWindow::eventFilter(watched, event);
  }

  void OptionChosen(int slot) {
    // A click before the page is ready, or on a finished strip, leaves OK as it was.
    if (!PageReady() || Run.IsFinished(slot)) return;
    Run.CurrentSlot = static_cast<std::int16_t>(slot);
    ComOK[slot]->setEnabled(true);
    ComOK[slot]->setFocus();
  }

  void WriteGap(int slot) {
    // The text gets the right word from the file's first column, whatever button it stood on, and
    // is redrawn only when FillGap returns true.
    if (FillGap(Lines, GapMarker::Word, slot + 1, Words(slot)[0])) Text->SetText(ReadingText(Lines));
  }
};

}  // namespace

QUORVANE_REGISTER_WINDOW(ChoiceClozeWindow, "Exercise21");
