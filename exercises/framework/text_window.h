#pragma once
// The window every whole-text exercise engine stands on: one text with all its questions
// at once (the frame under it: frame_window.h).
//
// How an engine plugs in
//  - Derive from TextExerciseWindow, pass the exercise type (it picks the chain of texts)
//    and the number of question slots the window has, and register the class by form name
//    in the .cpp: QUORVANE_REGISTER_WINDOW(Exercise24, "Exercise24").
//  - In its constructor the engine builds its text panel and, per slot i, its controls.
//    AddStrip(i, parent, place, controls) gives the white strip QuestionBox(i) with, as
//    `place` asks, its number Label1(i), a typed answer box Text1(i), the engine's own
//    controls, "OK" ComOK(i) and the mark IconBox(i) (a click reveals). A slot of another
//    shape takes AddMark, AddAnswerBox, AddOkButton and WireAnswerBox one by one.
//    PlaceResultPanels puts AnotherPanel and DonePanel over its question area.
//  - Timer1 runs StartText: the run begins (instruction in Label4, heading "Prefix Title"
//    in Label3, panels hidden, strips hidden, Lines read from the text), then
//    OnRunStart (show the text). TimerStart runs SetUpText: every mark shows
//    "QuestionMark.bmp", the run starts (every slot open, PageScore 0, AnsweredCount 0),
//    SetUpQuestions fills the controls and returns how many questions it asks (in the
//    wait before the tick, out of sight, so it leaves the focus alone); OnPageShown
//    sets the first focus (default: Text1(0)). A text of numbered questions calls
//    ShowQuestions(AskedCount(most)): the first ones are reset and their strips shown, the
//    rest set aside; an engine that picks its slots calls ResetSlot or Run.SetAside per slot.
//  - The engine judges in CheckAnswer (run by "OK" or Enter, a typographic apostrophe made
//    plain first), or calls MarkAnswer(slot, right) itself (a dropped tile, a choice). The
//    frame's hooks (frame_window.h) say what it may change; by default a whole-text window
//    has no Help box.
//  - It gets Run (slot states, AnsweredCount, QuestionCount), RunTitle(), ItemText and
//    SetItemText. The marks, PageScore, the end panels, "Yes" (the next title of the chain,
//    which the main window loads 20 ms later), "No" and "OK" (FinishReading: the score is
//    stored when someone is logged in) stay here.

#include <QRect>
#include <QStringList>
#include <functional>
#include <vector>

#include "exercises/framework/frame_window.h"
#include "exercises/framework/text_run.h"

class TextExerciseWindow : public ExerciseFrame {
  Q_OBJECT
 public:
  TextExerciseWindow(QWidget* parent, int exerciseType, int slotCount);

  const int Type;
  TextRun Run;
  QStringList Lines;  // the text, as StartText read it; a found gap may be written in

  std::vector<QFrame*> QuestionBox;  // the strips; null for a slot without one
  QFrame* AnotherPanel;              // the score line, "Another one?", "Yes" and "No"
  QLabel* Label9;
  QPushButton* ComYes;
  QPushButton* ComNo;
  QFrame* DonePanel;  // "All done", the score line and "OK"
  QLabel* Label7;
  QPushButton* Command2;

  void StartText();
  void SetUpText();
  void ShowResult() override;
  void FinishReading();    // "No", "OK", and the first step of "Yes"
  void NextReadingText();  // "Yes"

 protected:
  void OnTimer1() override { StartText(); }
  void OnTimerStart() override { SetUpText(); }
  // Marks, the run's start, SetUpQuestions and the slots' names, in the wait before the tick.
  void SetUpPage() override;

  // Both result panels at (left, top) twips in the window.
  void PlaceResultPanels(int left, int top);

  // A strip's places in twips: the strip in its parent, the rest inside the strip. An
  // empty box: no answer box; numberWidth 0: no number.
  struct StripPlace {
    QRect strip;
    QRect box;
    QRect ok;
    int markLeft;
    int numberWidth = 0;
  };
  // controls(strip) adds the engine's own controls between the answer box and "OK", so
  // that Tab meets them in that order.
  QFrame* AddStrip(int slot, QWidget* parent, const StripPlace& place,
                   const std::function<void(QFrame* strip)>& controls = {});

  // The exercise's QuestionCount, kept to 0..most (the slots the window can show).
  int AskedCount(int most) const;
  // Slots 0..count-1 are reset with their strips shown; the others are set aside and their
  // strips hidden. Returns count, for SetUpQuestions to return.
  int ShowQuestions(int count);

  virtual int SetUpQuestions() = 0;
  // The panel of the text, which stands above the questions all the while: only the part
  // of Background below it is set up in the wait (SetUpArea), so that the text is not
  // painted twice. Without one, all of Background is.
  void SetTextPanel(const QWidget* panel) { textPanel_ = panel; }
  QRect SetUpArea() const override;
  bool ShowsHelpBox() const override { return false; }
  bool AllFinished() const override { return Run.AllAnswered(); }

 private:
  const QWidget* textPanel_ = nullptr;
};
