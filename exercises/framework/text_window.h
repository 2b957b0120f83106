#pragma once
// The window every whole-text exercise engine stands on: one text with all its questions
// at once (the frame under it: frame_window.h).
//
// How an engine plugs in
//  - Derive from TextExerciseWindow, pass the exercise type (it picks the chain of texts)
//    and the number of question slots the window has, and register the class by form name
//    in the .cpp: QUORVANE_REGISTER_WINDOW(Exercise24, "Exercise24").
//  - In its constructor the engine builds its text panel and, per slot i, its controls:
//    AddMark(i, parent, twips) gives the mark IconBox(i) (a click reveals), AddAnswerBox
//    and AddOkButton a typed answer box Text1(i) and its "OK" ComOK(i) with the frame's
//    Enter and change handling, WireAnswerBox a further box. PlaceResultPanels puts
//    AnotherPanel and DonePanel over its question area.
//  - Timer1 runs StartText: the run begins (instruction in Label4, heading "Prefix Title"
//    in Label3, panels hidden), then StartTextExtras (build the text: ReadingLines and
//    ReadingText of text_run.h; hide the strips). TimerStart runs SetUpText: every mark
//    shows "QuestionMark.bmp", the run starts (every slot open, PageScore 0, AnsweredCount
//    0), SetUpQuestions fills the controls, calls Run.SetAside(i) for every slot that
//    holds no question in this text, and returns how many questions it asks; AfterSetUp
//    sets the first focus (default: Text1(0)).
//  - The engine judges in CheckAnswer (run by "OK" or Enter, a typographic apostrophe made
//    plain first), or calls MarkAnswer(slot, right) itself (a dropped tile, a choice).
//    OnMarked changes the look of a marked slot (a found gap: FillGap and show the text
//    again; the default locks a finished slot), ShowAnswer what a reveal shows. Optional:
//    AfterMark (focus after a mark; the default ends the run once every question is
//    finished, else moves to the next open slot after a finished one), FocusSlot, LockSlot,
//    AnswerGiven, OnAnswerChanged, OnEnter, ShowsHelpBox (default: no Help box).
//  - It gets Run (slot states, AnsweredCount, QuestionCount), RunTitle(), ItemText and
//    SetItemText. The marks, PageScore, the score line, the end panels, "Yes" (the next
//    title of the chain, which the main window loads 20 ms later), "No" and "OK"
//    (FinishReading: the score is stored when someone is logged in) stay here.

#include "exercises/framework/frame_window.h"
#include "exercises/framework/text_run.h"

class TextExerciseWindow : public ExerciseFrame {
  Q_OBJECT
 public:
  TextExerciseWindow(QWidget* parent, int exerciseType, int slotCount);

  const int Type;
  TextRun Run;

  QFrame* AnotherPanel;  // the score line, "Another one?", "Yes" and "No"
  QLabel* Label9;
  QPushButton* ComYes;
  QPushButton* ComNo;
  QFrame* DonePanel;  // "All done", the score line and "OK"
  QLabel* Label7;
  QPushButton* Command2;

  void StartText();
  void SetUpText();
  void MarkAnswer(int slot, bool right) override;
  void RevealAnswer(int slot) override;
  void ShowReadingResult();
  void FinishReading();    // "No", "OK", and the first step of "Yes"
  void NextReadingText();  // "Yes"

 protected:
  void OnTimer1() override { StartText(); }
  void OnTimerStart() override { SetUpText(); }

  // Both result panels at (left, top) twips in the window.
  void PlaceResultPanels(int left, int top);

  virtual void StartTextExtras() {}
  virtual int SetUpQuestions() = 0;
  virtual void AfterSetUp() { FocusSlot(0); }
  void AfterMark(int slot) override;
  bool ShowsHelpBox() const override { return false; }

  bool SlotFinished(int slot) const override { return Run.IsFinished(slot); }
  int NextOpenSlot(int from) const override { return Run.NextOpenSlot(from); }
};
