#include "exercises/framework/text_window.h"

#include <QFrame>
#include <QPushButton>

#include "content/program_state.h"
#include "exercises/framework/exercise_run.h"
#include "ui/frame_widget.h"
#include "ui/twips.h"

TextExerciseWindow::TextExerciseWindow(QWidget* parent, int exerciseType, int slotCount)
    : ExerciseFrame(parent, slotCount), Type(exerciseType) {
  // No page score line: the instruction has the band to itself.
  Label5->hide();
  Label4->setGeometry(TwipRect(360, 0, House::kWindowWidth - 720, kInstructionHeight));
  Label4->setAlignment(Qt::AlignCenter);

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

void TextExerciseWindow::StartText() {
  BeginRun();
  Label3->setText(State().Exercise.Header.TitlePrefix + QStringLiteral(" ") + RunTitle());
  StartTextExtras();
  TimerStart.setEnabled(true);
}

void TextExerciseWindow::SetUpText() {
  TimerStart.setEnabled(false);
  SetReady(false);
  for (int i = 0; i < static_cast<int>(IconBox.size()); ++i) SetMark(i, kNewMark);
  Run.Start(static_cast<int>(IconBox.size()), 0);
  Run.QuestionCount = SetUpQuestions();
  PlaceMarksInTabOrder();
  NameSlots();
  SetReady(true);
  AfterSetUp();
}

void TextExerciseWindow::MarkAnswer(int slot, bool right) {
  if (!PageReady() || !Run.Mark(slot, right)) return;
  SetMark(slot, MarkPicture(Run.SlotState[slot]));
  OnMarked(slot, right);
  NameSlots();  // a gap written into the text changes what stands around the others
  AfterMark(slot);
}

void TextExerciseWindow::RevealAnswer(int slot) {
  if (!PageReady() || !Run.Reveal(slot)) return;
  SetMark(slot, MarkPicture(SlotDone));
  ShowAnswer(slot);
  NameSlots();
  AfterMark(slot);
}

void TextExerciseWindow::AfterMark(int slot) {
  if (Run.AllAnswered())
    ShowReadingResult();
  else if (!Run.IsFinished(slot))
    FocusSlot(slot);  // wrong: the learner corrects the answer in place
  else
    MoveToNextOpenSlot(slot);
}

void TextExerciseWindow::ShowReadingResult() {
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
  const QString next = NextTitle(Type, RunTitle());
  FinishReading();  // the finished text's score is handed over first
  State().CurrentTitle = next;
  LoadExerciseLater();
}
