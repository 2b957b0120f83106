// Exercise20: a reading text and up to eight statements about it, each to be marked
// "True" or "False" and confirmed with its "OK" (or Enter anywhere in the window).
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "exercises/framework/text_window.h"
#include "exercises/reading/reading_text_widget.h"
#include "exercises/reading/true_or_false.h"
#include "ui/twips.h"

using namespace ExerciseUi;

namespace {
constexpr int kStrips = 8;
// Places in twips inside Background (window tops less kBackgroundTop).
constexpr int kLeft = 120, kStripWidth = 13575, kStripHeight = 405, kMarkLeft = kStripWidth - 405;
// The first strip's window top of 7320 twips, moved into Background; strip i stands kPitch lower,
// so strip 2 starts at kFirstTop + 780.
constexpr int kFirstTop = 7320 - ExerciseFrame::kBackgroundTop, kPitch = 390;

class TrueOrFalseWindow : public TextExerciseWindow {
 public:
  explicit TrueOrFalseWindow(QWidget* parent) : TextExerciseWindow(parent, 20, kStrips) {
    TextPanel = new ReadingTextPanel(Background, QRect(kLeft, 120, kStripWidth, 6135), true);
    SetTextPanel(TextPanel);
    for (int i = 0; i < kStrips; ++i) {
      // The empty rect means a strip has no answer box: the two options stand where a box would
      // be.
      const StripPlace place{QRect(kLeft, kFirstTop + kPitch * i, kStripWidth, kStripHeight), QRect(),
                             QRect(12540, 15, 615, 375), kMarkLeft, 375};
      AddStrip(i, Background, place, [&](QFrame* strip) {
        Label2.push_back(Line(strip, Numbered("Label2", i), TwipRect(480, 0, 9840, kStripHeight), 9.75,
                              Qt::AlignLeft | Qt::AlignVCenter));
        // Each strip is its own group of two.
        Option1.push_back(Choice(strip, Numbered("Option1", i), "True", 10440, i));
        Option2.push_back(Choice(strip, Numbered("Option2", i), "False", 11460, i));
      });
      QuestionBox[i]->hide();
    }
    PlaceResultPanels(5100, 7320);
  }

  ReadingTextPanel* TextPanel;
  std::vector<QLabel*> Label2;
  std::vector<QRadioButton*> Option1;  // "True"
  std::vector<QRadioButton*> Option2;  // "False"

 protected:
  void OnRunStart() override { TextPanel->ShowText(ReadingText(Lines)); }

  int SetUpQuestions() override {
    const int count = ShowQuestions(AskedCount(kStrips));
    // Only the asked statements get a text; statement q is column 2 of row q, so slot i shows row
    // i + 1.
    for (int i = 0; i < count; ++i) Label2[i]->setText(ItemText(i + 1, 2));
    return count;
  }

  void ResetSlot(int slot) override {
    TextExerciseWindow::ResetSlot(slot);
    // Clears both options through Select, since an auto-exclusive radio button cannot be unchecked
    // by a plain setChecked(false); they are enabled again because LockSlot disabled them.
    Select(slot, TrueFalse::None);
    Option1[slot]->setEnabled(true);
    Option2[slot]->setEnabled(true);
  }

  QString SlotLabel(int slot) const override { return QStringLiteral("statement %1").arg(slot + 1); }

  bool AnswerGiven(int slot) const override { return Chosen(slot) != TrueFalse::None; }
  // A flag other than 1 or 0 makes every choice wrong, so such a statement can end only by being
  // revealed.
  bool CheckAnswer(int slot) override { return StatementRight(Flag(slot), Chosen(slot)); }

  // A right answer leaves the right option selected; a reveal selects it.
  void OnMarked(int slot, bool /*right*/) override {
    // A wrong answer that leaves the slot open keeps the learner's pick as it was.
    if (Run.IsFinished(slot)) Select(slot, RightChoice(Flag(slot)));
  }
  void OnRevealed(int slot) override { Select(slot, RightChoice(Flag(slot))); }
  void LockSlot(int slot) override {
    TextExerciseWindow::LockSlot(slot);
    Option1[slot]->setEnabled(false);
    Option2[slot]->setEnabled(false);
  }
  void FocusSlot(int slot) override {
    // A slot out of range or with locked options takes no focus, so a finished strip is never
    // focused.
    if (slot >= 0 && slot < kStrips && Option1[slot]->isEnabled()) Option1[slot]->setFocus();
  }

  // Enter anywhere judges the strip clicked last, when its "OK" is ready.
  void keyPressEvent(QKeyEvent* event) override {
    // CurrentSlot is the strip whose option was clicked last, set in Choice's click handler.
    const int slot = Run.CurrentSlot;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && slot >= 0 && slot < kStrips &&
        ComOK[slot]->isEnabled()) {
      ComOK[slot]->click();
      return;
    }
    TextExerciseWindow::keyPressEvent(event);
  }

 private:
  QRadioButton* Choice(QWidget* strip, const QString& name, const char* caption, int left, int slot) {
    auto* option = new QRadioButton(QString::fromLatin1(caption), strip);
    option->setObjectName(name);
    option->setFont(Verdana(9.75));
    option->setGeometry(TwipRect(left, 30, 975, kStripHeight - 60));
    // A click records the strip for Enter and readies its "OK"; a finished strip's "OK" stays
    // disabled.
    connect(option, &QRadioButton::clicked, this, [this, slot] {
      Run.CurrentSlot = static_cast<std::int16_t>(slot);
      if (!Run.IsFinished(slot)) ComOK[slot]->setEnabled(true);
    });
    return option;
  }

  // AnswerFlags is read from index 1, like the item rows, so slot 0 uses AnswerFlags[1].
  int Flag(int slot) const { return Exercise().AnswerFlags[slot + 1]; }  // slot < kStrips

  TrueFalse Chosen(int slot) const {
    if (Option1[slot]->isChecked()) return TrueFalse::True;
    if (Option2[slot]->isChecked()) return TrueFalse::False;
    return TrueFalse::None;
  }

  // Selects an option from here, without counting as the learner's click.
  void Select(int slot, TrueFalse choice) {
    // Auto-exclusion is off while both states are set so that None can uncheck both; setChecked
    // sends no clicked signal, so the click handler does not run.
    Option1[slot]->setAutoExclusive(false);
    Option2[slot]->setAutoExclusive(false);
    Option1[slot]->setChecked(choice == TrueFalse::True);
    Option2[slot]->setChecked(choice == TrueFalse::False);
    Option1[slot]->setAutoExclusive(true);
    Option2[slot]->setAutoExclusive(true);
  }
};
}  // namespace

QUORVANE_REGISTER_WINDOW(TrueOrFalseWindow, "Exercise20");
