/*
 * Builds the window shared by whole-text engines and runs its text through Timer1 and TimerStart.
 * The constructor lays out the instruction band and both end panels; StartText begins the run and
 * reads Lines; SetUpPage, in the wait, resets the marks, starts Run on the loaded score and takes
 * the question count from the engine's SetUpQuestions; SetUpText then shows the page. ShowResult
 * picks a panel by EndPanelOf, and "Yes", "No" and "OK" all end in FinishExercise.
 */
#include "exercises/framework/text_window.h"

#include <QFrame>
#include <QPushButton>
#include <algorithm>

#include "exercises/framework/exercise_run.h"
#include "ui/frame_widget.h"
#include "ui/look_widget.h"
#include "ui/twips.h"

TextExerciseWindow::TextExerciseWindow(QWidget* parent, int exerciseType, int slotCount)
    : ExerciseFrame(parent, slotCount, &Run), Type(exerciseType) {
  // One entry per slot, null until AddStrip fills it; StartText and ShowQuestions pass over nulls.
  QuestionBox.assign(std::max(0, slotCount), nullptr);
  // No page score line: the instruction has the band to itself.
  Label5->hide();
  Label4->setGeometry(TwipRect(360, 0, House::kWindowWidth - 720, kInstructionHeight));
  Label4->setAlignment(Qt::AlignCenter);

  // Both panels are centred at the same place in the window.
  const int left = (House::kWindowWidth - kPanelWidth) / 2, top = 6480;
  const ResultPanel another = AddResultPanel(this, "AnotherPanel", left, top, "Label9", "AnotherLine",
                                             {{"ComYes", "Yes"}, {"ComNo", "No"}});
  AnotherPanel = another.Box;
  Label9 = another.Upper;
  another.Lower->setText("Another one?");
  ComYes = another.Left;
  ComNo = another.Right;
  connect(ComYes, &QPushButton::clicked, this, &TextExerciseWindow::NextReadingText);
  connect(ComNo, &QPushButton::clicked, this, &TextExerciseWindow::FinishReading);

  const ResultPanel done =
      AddResultPanel(this, "DonePanel", left, top, "AllDoneLine", "Label7", {{"Command2", "OK"}});
  DonePanel = done.Box;
  done.Upper->setText("All done");
  Label7 = done.Lower;
  Command2 = done.Left;
  connect(Command2, &QPushButton::clicked, this, &TextExerciseWindow::FinishReading);
}

void TextExerciseWindow::PlaceResultPanels(int left, int top) {
  for (QFrame* panel : {AnotherPanel, DonePanel})
    panel->setGeometry(TwipRect(left, top, kPanelWidth, kPanelHeight));
}

QFrame* TextExerciseWindow::AddStrip(int slot, QWidget* parent, const StripPlace& place,
                                     const std::function<void(QFrame* strip)>& controls) {
  using namespace ExerciseUi;
  const QRect& at = place.strip;
  QFrame* strip = Box(parent, Numbered("QuestionBox", slot), Qt::white,
                      TwipRect(at.x(), at.y(), at.width(), at.height()));
  // `slot` indexes QuestionBox unchecked, so it must be below the window's slotCount.
  QuestionBox[slot] = strip;
  if (place.numberWidth > 0)
    Line(strip, Numbered("Label1", slot), TwipRect(0, 0, place.numberWidth, at.height()), 9.75,
         Qt::AlignCenter)
        ->setText(QString::number(slot + 1));
  if (!place.box.isEmpty()) AddAnswerBox(slot, strip, place.box);
  // The order of creation (number, answer box, engine controls, "OK", mark) is the order Tab meets
  // them.
  if (controls) controls(strip);
  AddOkButton(slot, strip, place.ok);
  AddMark(slot, strip, QRect(place.markLeft, 0, 405, 405));
  return strip;
}

int TextExerciseWindow::AskedCount(int most) const {
  // QuestionCount 12 with most 10 gives 10; a negative count or most gives 0.
  return std::clamp(Exercise().QuestionCount, 0, std::max(0, most));
}

int TextExerciseWindow::ShowQuestions(int count) {
  for (int i = 0; i < static_cast<int>(QuestionBox.size()); ++i) {
    const bool asked = i < count;
    if (asked)
      ResetSlot(i);
    else
      Run.SetAside(i);
    if (QuestionBox[i]) QuestionBox[i]->setVisible(asked);
  }
  return count;
}

void TextExerciseWindow::StartText() {
  BeginRun();
  Label3->setText(Exercise().Header.TitlePrefix + QStringLiteral(" ") + RunTitle());
  Lines = ReadingLines(Exercise());
  for (QFrame* strip : QuestionBox)
    if (strip) strip->hide();  // no glimpse of the last text's questions
  OnRunStart();
  EnableTimerStartOnTime();
  StartPageFill();
}

QRect TextExerciseWindow::SetUpArea() const {
  if (!textPanel_) return QRect();
  // QRect's bottom is inclusive, so the area starts one pixel below the text panel.
  const int top = textPanel_->geometry().bottom() + 1;
  return QRect(0, top, Background->width(), Background->height() - top);
}

void TextExerciseWindow::SetUpPage() {
  for (int i = 0; i < static_cast<int>(IconBox.size()); ++i) SetMark(i, kNewMark);
  // Start comes first because it clears QuestionCount and every slot state, which SetUpQuestions
  // then sets (ResetSlot, SetAside); the count it returns replaces the 0 given here.
  Run.Start(static_cast<int>(IconBox.size()), 0, &Loaded().Score);
  Run.QuestionCount = SetUpQuestions();
  NameSlots();
}

void TextExerciseWindow::SetUpText() {
  // TimerStart is turned off so that the set-up runs once per text.
  TimerStart.setEnabled(false);
  SetReady(false);
  ShowPage();
  PlaceMarksInTabOrder();
  SetReady(true);
  OnPageShown();
}

void TextExerciseWindow::ShowResult() {
  if (EndPanelOf(Type, RunTitle()) == EndPanel::Done) {
    Label7->setText(Run.ScoreLine());
    ShowResultPanel(DonePanel, Command2);
  } else {
    Label9->setText(Run.ScoreLine());
    ShowResultPanel(AnotherPanel, ComYes);
  }
}

void TextExerciseWindow::FinishReading() {
  FinishExercise();
}

void TextExerciseWindow::NextReadingText() {
  // The next title is read while RunTitle still names the text just finished.
  const QString next = NextTitle(Type, RunTitle());
  FinishReading();  // the finished text's score is handed over first
  LoadExerciseLater(next);
}
