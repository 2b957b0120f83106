#pragma once
// The window every paged exercise engine stands on (the frame under it: frame_window.h).
//
// How an engine plugs in
//  - Derive from ExerciseWindow, pass the engine's PageSize to its constructor and register
//    the class by form name in the .cpp: QUORVANE_REGISTER_WINDOW(Exercise3, "Exercise3").
//  - The base builds the frame and wires it: TitleBox/Label3, InstructionBox with Label4,
//    Label5 and the Help box Picture1/HelpLabel, Background, PagePanel, FinalPanel, Timer1
//    (StartRun) and TimerStart (DrawPage), and per slot the strip QuestionBox(i) on
//    Background with its number Label1(i), rule Line1(i) and mark IconBox(i) (a click
//    reveals). Strips start in one column (two for more than ten slots); PlaceSlot moves
//    one, also onto a panel of the engine's own; AddHalfPages lays the slots on two
//    half-pages (Halves->PageOf(i)) turned with ComLeft and ComRight.
//  - In its constructor the engine adds its slot controls: AddAnswerBox(i, ...) gives a typed
//    answer box Text1(i) (Enter with text checks; a change enables "OK"), AddOkButton(i, ...)
//    the slot's "OK" ComOK(i) (a click checks), WireAnswerBox a second box the same
//    handling. Engines without them leave the entries null.
//  - It overrides FillSlot (show an item; the frame has reset the slot with ResetSlot
//    just before; a run's first page is filled out of sight, in the wait before
//    TimerStart's tick, so FillSlot sets what is shown and leaves the focus to
//    OnPageShown and the showing to ShowSlot) and, for its way of answering,
//    CheckAnswer (with "OK"), or calls MarkAnswer(slot, right) itself (a dropped tile), or CountMark for each
//    slot and then ShowResult when Run.PageFinished() (a whole page marked at once). OnRevealed says what a
//    reveal shows; the frame locks the slot after it. The frame's hooks (frame_window.h) say when each is
//    called and what it does by default. Paged hooks besides: OnRunStart, Order (file order), ArrangePage
//    (the rest of the page, set up out of sight with the slots), OnPageShown (at the tick: page set-up,
//    first focus), ShowSlot (a slot that is more than its strip) and ScoreLine (Label5, for a type that
//    writes its own). A panel of the engine's own made after the frame lies over the result panels until
//    ShowResult raises them.
//  - It gets Run (items, slot states and counters of the page logic), RunTitle() (the
//    title its run was started for), Item(slot, column) and SetItem (a cell the check
//    rewrites for the rest of the run), the operations below, and SetMark.
//    The counting, scores, heading, score lines, result panels and the hand-over of the
//    score stay here: an engine never repeats them.
//  - ExerciseUi holds the frame's colours and control makers for the engine's own controls.

#include <QRect>
#include <vector>

#include "exercises/framework/exercise_run.h"
#include "exercises/framework/frame_window.h"

class HalfPages;

class ExerciseWindow : public ExerciseFrame {
  Q_OBJECT
 public:
  ExerciseWindow(QWidget* parent, int pageSize);

  const int PageSize;
  ExerciseRun Run;

  std::vector<QFrame*> QuestionBox;
  std::vector<QLabel*> Label1;
  std::vector<QFrame*> Line1;
  QFrame* PagePanel;
  QLabel* PageScoreLine;
  QLabel* TotalLine;
  QPushButton* Command1;  // "More"
  QPushButton* Command3;  // "Finish"
  QFrame* FinalPanel;
  QLabel* FinalScoreLine;
  QPushButton* Command2;  // "OK"

  // The framework's operations (CheckSlot, MarkAnswer, CountMark, RevealAnswer,
  // MoveToNextOpenSlot, WriteScoreLine, FinishExercise, OpenNotes, SetMark and MarkOf come
  // from the frame).
  void StartRun();
  void DrawPage();
  void ShowResult() override;  // the page box, or the final box after the last page
  void NextPage();

 protected:
  void OnTimer1() override { StartRun(); }
  void OnTimerStart() override { DrawPage(); }

  // The item of a slot's row, column 1..5; SetItem rewrites it for the rest of the run.
  const QString& Item(int slot, int column) const;
  void SetItem(int slot, int column, const QString& text);

  // Slot controls; places in twips inside the strip unless a parent is given.
  using ExerciseFrame::AddAnswerBox;
  using ExerciseFrame::AddOkButton;
  QLineEdit* AddAnswerBox(int slot, int left, int width);
  QPushButton* AddOkButton(int slot, int left);
  void PlaceSlot(int slot, QWidget* parent, int left, int top, int width);  // twips
  // Page1 and Page2 on Background with their arrow buttons; each page drawn starts on
  // Page1, and a finished slot may send the focus on to ComRight (see HalfPages).
  HalfPages* AddHalfPages(int perHalf);

  virtual DrawOrder Order() const { return DrawOrder::Random; }
  virtual void FillSlot(int slot, int item) = 0;
  // Shows or hides everything of a slot: its strip, or the engine's frame around it.
  virtual void ShowSlot(int slot, bool shown);
  // Sets up what the page has besides its slots (tiles dealt and shown), with the page out
  // of sight; it runs in the wait before the tick as the slots' filling does.
  virtual void ArrangePage() {}
  QString ScoreLine() const override { return Run.ScoreLine(); }  // Label5 during a page
  bool AllFinished() const override { return Run.PageFinished(); }

 private:
  // Draws the items, fills and shows the slots and arranges the page. A run's first page
  // is set up so in the wait before TimerStart's tick; later pages, whose strips stay on
  // screen until the tick, at the tick.
  void SetUpPage() override;

  QString heading_;  // the page's heading, drawn ahead with the page
};
