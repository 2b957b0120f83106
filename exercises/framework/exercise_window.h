#pragma once
// The window every paged exercise engine stands on.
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
//  - It overrides FillSlot (show an item, reset the slot) and, for its way of answering,
//    CheckAnswer (with "OK"), or calls MarkAnswer(slot, right) itself (a dropped tile), or
//    MarkSlot for each slot and then ShowPageResult when Run.PageFinished() (a whole page
//    marked at once). ShowAnswer says what a reveal shows. Optional: StartRunExtras,
//    InstructionText, Order (file order), AfterDrawPage (page set-up, first focus),
//    ShowSlot (a slot that is more than its strip), AnswerGiven (default: the answer box
//    is not empty), OnAnswerChanged, OnEnter, OnMarked (the look of a marked slot),
//    AfterMark (focus after a mark or a reveal), FocusSlot, LockSlot, OpensNotes and
//    PrepareNotes (the Help link). A panel of the engine's own made after the frame lies
//    over the result panels until ShowPageResult raises them.
//  - It gets Run (items, slot states and counters of the page logic), RunTitle() (the
//    title its run was started for), Item(slot, column), the operations below, and SetMark.
//    The counting, scores, heading, score lines, result panels and the hand-over of the
//    score stay here: an engine never repeats them.
//  - ExerciseUi holds the frame's colours and control makers for the engine's own controls.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>
#include <vector>

#include "exercises/framework/exercise_run.h"
#include "ui/child_window_widget.h"
#include "ui/timer.h"
#include "ui/look_widget.h"

class HalfPages;
class QFrame;
class QLineEdit;
class QPushButton;

// Building blocks the engines' windows share with the frame; places in pixels (TwipRect).
namespace ExerciseUi {
inline const QColor kNavy{0x3D, 0x4D, 0x7F};  // title band, Help box
inline const QColor kGrey{0xE0, 0xE0, 0xE0};  // Background
inline const QColor kCyan{0xC0, 0xFF, 0xFF};  // result panels
QFrame* Box(QWidget* parent, const QString& name, const QColor& colour, QRect geometry);
QLabel* Line(QWidget* parent, const QString& name, QRect geometry, double points, Qt::Alignment align,
             const QColor& colour = Qt::black);
QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, QRect geometry);
QString Numbered(const char* control, int i);  // "QuestionBox_3": control arrays by index
}  // namespace ExerciseUi

// A label that reports a click (the marks and the Help link).
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickLabel(QWidget* parent);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};


class ExerciseWindow : public ChildWindow {
  Q_OBJECT
 public:
  ExerciseWindow(QWidget* parent, int pageSize);

  const int PageSize;
  ExerciseRun Run;
  Timer TimerStart{20};

  QFrame* TitleBox;
  QLabel* Label3;  // heading
  QFrame* InstructionBox;
  QLabel* Label4;  // instruction
  QLabel* Label5;  // page score line
  QFrame* Picture1;
  ClickLabel* HelpLabel;
  QFrame* Background;
  std::vector<QFrame*> QuestionBox;
  std::vector<QLabel*> Label1;
  std::vector<QFrame*> Line1;
  std::vector<ClickLabel*> IconBox;
  std::vector<QLineEdit*> Text1;    // null unless the engine adds answer boxes
  std::vector<QPushButton*> ComOK;  // null unless the engine adds "OK" buttons
  HalfPages* Halves = nullptr;      // null unless the engine lays its slots on two halves
  QFrame* PagePanel;
  QLabel* PageScoreLine;
  QLabel* TotalLine;
  QPushButton* Command1;  // "More"
  QPushButton* Command3;  // "Finish"
  QFrame* FinalPanel;
  QLabel* FinalScoreLine;
  QPushButton* Command2;  // "OK"

  // The framework's operations.
  void StartRun();
  void DrawPage();
  void CheckSlot(int slot);                // "OK" of a slot, or Enter in its box
  void MarkAnswer(int slot, bool right);   // MarkSlot, then AfterMark
  bool MarkSlot(int slot, bool right);     // counts and marks only; false on a finished slot
  void RevealAnswer(int slot);
  void MoveToNextOpenSlot(int slot);
  void ShowPageResult();
  void NextPage();
  void FinishExercise();
  void OpenNotes();

  void SetMark(int slot, const QString& picture);
  QString MarkOf(int slot) const;  // the picture's file name
  void WriteScoreLine();
  bool PageReady() const { return pageReady_; }
  const QString& RunTitle() const { return runTitle_; }

 protected:
  void OnTimer1() override { StartRun(); }
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Row `item`, column 1..5 of the loaded exercise; the item of a slot with Item(slot, c).
  static const QString& ItemText(int item, int column);
  const QString& Item(int slot, int column) const;

  // Slot controls; places in twips inside the strip unless a parent is given.
  QLineEdit* AddAnswerBox(int slot, int left, int width);
  QPushButton* AddOkButton(int slot, int left);
  QPushButton* AddOkButton(int slot, QWidget* parent, QRect twips);
  // Enter and change handling for a further answer box of a slot (Text1 has it already).
  void WireAnswerBox(QLineEdit* box, int slot);
  void PlaceSlot(int slot, QWidget* parent, int left, int top, int width);  // twips
  // Page1 and Page2 on Background with their arrow buttons; each page drawn starts on
  // Page1, and a finished slot may send the focus on to ComRight (see HalfPages).
  HalfPages* AddHalfPages(int perHalf);

  virtual QString InstructionText() const;
  virtual void StartRunExtras() {}
  virtual DrawOrder Order() const { return DrawOrder::Random; }
  virtual void FillSlot(int slot, int item) = 0;
  // Shows or hides everything of a slot: its strip, or the engine's frame around it.
  virtual void ShowSlot(int slot, bool shown);
  virtual void AfterDrawPage() { FocusSlot(0); }
  virtual bool AnswerGiven(int slot) const;
  virtual void OnAnswerChanged(int slot);
  virtual void OnEnter(int slot, QLineEdit* box);  // Enter in a wired box; it is swallowed
  virtual bool CheckAnswer(int /*slot*/) { return false; }
  virtual void OnMarked(int slot, bool right);
  virtual void ShowAnswer(int slot) { LockSlot(slot); }
  virtual void AfterMark(int slot);
  virtual void FocusSlot(int slot);
  virtual void LockSlot(int slot);
  virtual bool OpensNotes(int helpKind) const { return helpKind == 1 || helpKind == 2; }
  virtual void PrepareNotes(int helpKind, ChildWindow* page);
  virtual bool ShowsThirdNotesColumn() const { return false; }

 private:
  bool pageReady_ = false;
  QString runTitle_;
  std::vector<QString> marks_;
};
