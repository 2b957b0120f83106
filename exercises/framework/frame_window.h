#pragma once
// The frame under every exercise window, whatever the shape of its run.
//
// It builds and wires what every exercise window has: the title band TitleBox with the
// heading Label3, the instruction band InstructionBox with Label4 (instruction), Label5
// (page score line) and the Help box Picture1/HelpLabel, the grey Background, the start
// timers Timer1 and TimerStart, the marks IconBox(i) (a click reveals), the answer boxes
// Text1(i) and "OK" buttons ComOK(i) with their Enter and change handling, the light cyan
// result panels, FinishExercise and OpenNotes.
//
// Two run shapes stand on it; an engine derives from one of them, never from the frame:
//  - ExerciseWindow (exercise_window.h): pages of slots drawn at random, PageScore and
//    TotalScore, "More"/"Finish" and "All done".
//  - TextExerciseWindow (text_window.h): one text with all its questions at once,
//    AnsweredCount, PageScore only, "Another one?" or "All done", and the chain of texts.
//
// The frame runs the marking cycle for both: a check ("OK", Enter) or a drop counts on the
// run's slots (SlotCore), sets the mark, locks a finished slot, renames the slots for
// listeners, rewrites the score line and then moves on; a reveal (a click on a mark, or
// the reveal key) does the same after OnRevealed. A run shape only says what differs: its
// slot core (given to the frame's constructor), ScoreLine() (Label5 during a run),
// AllFinished() and ShowResult() (what finishing the last question leads to).
//
// The hooks an engine may override, one name for each moment, when the frame calls them and
// what they do unless overridden:
//   hook             called                                  default
//   InstructionText  at the start of every run               the exercise's instruction
//   ShowsHelpBox     at the start of every run               true (whole text: false)
//   OnRunStart       at the start of every run, after both   nothing
//   ResetSlot        a slot is set up for a new question     wired boxes emptied and enabled, "OK" off
//   OnPageShown      the page (or text) is on screen         the focus to slot 0
//   AnswerGiven      before a check                          the answer box is not empty
//   OnAnswerChanged  the learner edits a wired box           "OK" on while the box holds text
//   OnEnter          Enter in a wired box                    checks when the box holds text
//   CheckAnswer      a check: is the answer right?           false
//   OnMarked         after a check was counted               nothing
//   OnRevealed       after a reveal was counted              nothing
//   LockSlot         a slot is finished (marked or revealed) answer box and "OK" disabled
//   FocusAfterMark   after a mark or a reveal, while a       the same slot after a wrong try, the
//                    question is still open (else the frame  next open one (or half-page) otherwise
//                    shows the result)
//   FocusSlot        the focus goes to a slot                its answer box, when enabled
//   RevealKeySlot    the reveal key (F2) is pressed          the focused control's slot; on a tile, the
//                                                            target a picked tile aims at, else the
//                                                            first open slot
//   SlotPrompt, SlotLabel, BoxName   naming a slot           see below
//   OpensNotes       the Help link                           kinds 1 and 2
// The paged shape adds Order, FillSlot, ShowSlot and ArrangePage (exercise_window.h), the
// whole-text shape SetUpQuestions (text_window.h).

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "content/run_state.h"
#include "exercises/framework/exercise_controls_widget.h"
#include "ui/child_window_widget.h"
#include "ui/house_style.h"
#include "ui/look_widget.h"
#include "ui/plain_label_widget.h"
#include "ui/timer.h"

class HalfPages;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

struct SlotCore;

// Registers an engine window that serves several exercise types: the form "Exercise<Type>"
// is Class built with that type.
#define QUORVANE_REGISTER_ENGINE(Class, Type)              \
  static const WindowRegistrar registrar_##Class##_##Type( \
      QStringLiteral("Exercise" #Type), [](QWidget* p) -> ChildWindow* { return new Class(p, Type); })

class ExerciseFrame : public ChildWindow {
  Q_OBJECT
 public:
  static constexpr int kScoreGap = 240;  // twips between the instruction and the score line
  // slotCount: how many marks, answer boxes and "OK" buttons the window may have; core:
  // the run shape's slot core (a member not yet built: only its place is kept here).
  ExerciseFrame(QWidget* parent, int slotCount, SlotCore* core);

  // Places in twips: the bands, Background under them (window coordinates) and the size
  // of a result panel.
  static constexpr int kTitleHeight = 375, kInstructionHeight = 600;
  static constexpr int kBackgroundTop = kTitleHeight + kInstructionHeight;
  static constexpr int kBackgroundHeight = House::kWindowHeight - kBackgroundTop;
  static constexpr int kPanelWidth = 3615, kPanelHeight = 2295;

  Timer TimerStart{20};
  // A step inside TimerStart's wait, enabled by the run's start where its shape wants it:
  // the page or the questions are set up there with Background held unseen, so that the
  // tick only has them painted.
  Timer TimerFill{0};
  Timer TimerNews{0};  // tells a listener what the last check, drop or reveal did

  QFrame* TitleBox;
  PlainLabel* Label3;  // heading
  QFrame* InstructionBox;
  QLabel* Label4;      // instruction
  PlainLabel* Label5;  // page score line
  QFrame* Picture1;
  ClickLabel* HelpLabel;
  QFrame* Background;
  std::vector<ClickLabel*> IconBox;  // null until made
  std::vector<QLineEdit*> Text1;     // null unless the engine adds answer boxes
  std::vector<QPushButton*> ComOK;   // null unless the engine adds "OK" buttons

  HalfPages* Halves = nullptr;  // null unless the slots lie on two half-pages

  void CheckSlot(int slot);               // "OK" of a slot, or Enter in its box
  void MarkAnswer(int slot, bool right);  // CountMark, then AfterMark
  bool CountMark(int slot, bool right);   // counts and shows a check only; false on a finished slot
  void RevealAnswer(int slot);            // a click on the slot's mark, or the reveal key
  void MoveToNextOpenSlot(int slot);
  // After a counted mark or reveal: the result once every question is finished, else the
  // focus where FocusAfterMark puts it. Engines never repeat the result branch.
  void AfterMark(int slot);
  void WriteScoreLine();  // Label5 from ScoreLine()
  void FinishExercise();  // stores the score when someone is logged in, closes
  void OpenNotes();

  // Names what a listener acts on in a slot, from what the slot shows now: its answer
  // boxes by slot number and prompt ("Answer 3: quick (adverb)"), its option buttons by
  // their text and the question, its "OK" by the slot ("OK, question 3").
  void NameSlot(int slot);
  void NameSlots();
  void NameSlotsInPlay();  // the slots of the run's page (a whole text is one page)

  void SetMark(int slot, const QString& picture);
  QString MarkOf(int slot) const;  // the picture's file name
  bool PageReady() const { return ready_; }
  const QString& RunTitle() const { return runTitle_; }

  // The exercise this window runs, as its opener handed it over (HandExercise; an empty one
  // until then), and the score its run counts into.
  LoadedExercise& Loaded();
  const LoadedExercise& Loaded() const;
  const ExerciseFile& Exercise() const { return Loaded().File; }
  const RunScore& Score() const { return Loaded().Score; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;  // the reveal key
  void hideEvent(QHideEvent* event) override;     // a wait cut short leaves nothing held

  // The slot a control belongs to: that of the one mark shown in the smallest box around
  // it (its strip or frame); -1 for a control of no single slot.
  int SlotOf(const QWidget* control) const;
  // The slot the reveal key shows with the focus on `focus` (see the hook table).
  virtual int RevealKeySlot(const QWidget* focus) const;
  // Tab reaches each mark right after its slot's last control ("OK", else its last answer
  // box); run once the slots are set up, as an engine may have reordered them.
  void PlaceMarksInTabOrder();

  // The start of every run: Timer1 off, the title kept for the run (opening a top-level
  // menu renames CurrentTitle while the exercise stays on screen), the result panels
  // hidden, the instruction written and the Help box shown or not.
  void BeginRun();
  // From the start tick: TimerStart counts its 20 ms from when that tick was due, so that
  // the first page stands 40 ms after the learner's choice however busy the start was.
  void EnableTimerStartOnTime();
  void SetReady(bool ready) { ready_ = ready; }
  virtual void OnTimerStart() {}
  // The run's page (or a whole text's questions) is set up by SetUpPage once per tick:
  // in the wait, when StartPageFill has enabled TimerFill, with SetUpArea() of Background
  // held unseen and drawn ahead; else at the tick itself, inside ShowPage. ShowPage, at
  // the tick, then has it painted at once.
  virtual void SetUpPage() {}
  // The part of Background, in its pixels, that SetUpPage changes (all of it by default).
  virtual QRect SetUpArea() const { return QRect(); }
  void StartPageFill();
  void ShowPage();

  // Row `item`, column 1..5 of the loaded exercise, and a cell rewritten for the rest of
  // the run (out-of-range cells read empty and are not written).
  const QString& ItemText(int item, int column) const;
  void SetItemText(int item, int column, const QString& text);

  // Controls of a slot, places in twips inside `parent`.
  ClickLabel* AddMark(int slot, QWidget* parent, QRect twips);
  QLineEdit* AddAnswerBox(int slot, QWidget* parent, QRect twips);
  QPushButton* AddOkButton(int slot, QWidget* parent, QRect twips);
  // Enter and change handling for a further answer box of a slot (Text1 has it already).
  void WireAnswerBox(QLineEdit* box, int slot);

  // A result panel of the frame's look at (left, top) twips in `parent`; hidden until
  // ShowResultPanel, and hidden again by BeginRun and FinishExercise.
  ResultPanel AddResultPanel(QWidget* parent, const char* name, int left, int top, const char* upperName,
                             const char* lowerName,
                             std::initializer_list<std::pair<const char*, const char*>> buttons);
  void ShowResultPanel(QFrame* panel, QWidget* focus);

  // What NameSlot says. SlotPrompt: by default the shown text of the slot's controls'
  // nearest common holder, "..." where the answer box stands; SlotLabel: "question 3";
  // BoxName: "Answer 3: " and the prompt.
  virtual QString SlotPrompt(int slot) const;
  virtual QString SlotLabel(int slot) const;
  virtual QString BoxName(int slot, const QLineEdit* box, const QString& prompt) const;
  QWidget* SlotArea(int slot) const;  // null for a slot without controls
  // "Answer 3: prompt", or just "Answer 3" without a prompt.
  static QString WithPrompt(const QString& head, const QString& prompt);
  // The page score line, written so that a screen reader is told of a change.
  void SetScoreLine(const QString& line);
  // The instruction as wide as its text, ending kScoreGap left of the score line, starting
  // no further right than maxLeft and no further left than minLeft; a longer one wraps.
  void PlaceInstructionBeforeScore(int maxLeft, int minLeft);

  // What the run shape gives (see the top of this file).
  SlotCore& Slots() { return *core_; }
  const SlotCore& Slots() const { return *core_; }
  virtual QString ScoreLine() const { return QString(); }
  virtual bool AllFinished() const = 0;
  virtual void ShowResult() = 0;

  // The hooks of the table at the top of this file.
  virtual QString InstructionText() const;
  virtual bool ShowsHelpBox() const { return true; }
  virtual void ResetSlot(int slot);
  virtual bool AnswerGiven(int slot) const;
  virtual void OnAnswerChanged(int slot);
  virtual void OnEnter(int slot, QLineEdit* box);  // the Enter key is swallowed
  virtual bool CheckAnswer(int /*slot*/) { return false; }
  virtual void OnMarked(int /*slot*/, bool /*right*/) {}
  virtual void OnRevealed(int /*slot*/) {}
  virtual void LockSlot(int slot);
  virtual void FocusAfterMark(int slot);
  virtual void FocusSlot(int slot);
  virtual bool OpensNotes(int helpKind) const { return helpKind == 1 || helpKind == 2; }
  virtual void OnRunStart() {}
  virtual void OnPageShown() { FocusSlot(0); }

 private:
  // Every check, drop and reveal ends here: the slots renamed, the score line rewritten and
  // the verdict (with a revealed answer and a new score) queued for a listener.
  void Counted(int slot, const QString& verdict);
  void TellNews();

  SlotCore* core_;
  LoadedExercise unhanded_;  // what a window opened without an exercise runs
  bool ready_ = false;
  QStringList news_;
  QString scoreNews_;
  QPointer<QWidget> focusBeforeNews_;
  QString runTitle_;
  bool pageSetUp_ = false;  // SetUpPage ran in the wait
  std::vector<QString> marks_;
  std::vector<QFrame*> panels_;
  std::vector<std::pair<int, QLineEdit*>> wired_;  // every answer box with its slot
};
