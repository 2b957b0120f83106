/*
 * Builds the frame every exercise window shares and drives the marking of its slots. The
 * constructor makes the bands, the Help box and one entry per slot in IconBox, Text1, ComOK and
 * the remembered marks. It also wires TimerFill, which sets up the next page unseen before
 * TimerStart's tick, and TimerNews, which tells a listener what a check did once marking is over.
 * A check runs from Enter or "OK" through CheckSlot, CheckAnswer and MarkAnswer to CountMark, and
 * AfterMark then shows the result or moves the focus. ready_ keeps checks and reveals out while a
 * page is set up.
 */
#include "exercises/framework/frame_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFrame>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

#include "content/program_state.h"
#include "exercises/framework/answer_check.h"
#include "exercises/framework/exercise_run.h"
#include "exercises/framework/half_pages_widget.h"
#include "exercises/framework/slot_core.h"
#include "exercises/framework/tile_widget.h"
#include "ui/accessible_widget.h"
#include "ui/frame_widget.h"
#include "ui/plain_label_widget.h"
#include "ui/result_panel_widget.h"
#include "ui/twips.h"
#include "ui/warm_up_widget.h"
#include "ui/window_bands_widget.h"
#include "ui/zoom_widget.h"

using namespace ExerciseUi;

namespace {
// How long before the page's tick drawing ahead stops: a band takes up to a millisecond.
constexpr int kFillMarginMs = 3;
constexpr int kPanelButtonWidth = 1215, kPanelButtonHeight = 495;

}  // namespace

namespace {
// What a screen reader says for a mark, by its picture.
QString MarkName(const QString& picture) {
  // Pictures are compared by name, so any picture other than the three faces, kNewMark included,
  // is heard as not answered.
  if (picture == MarkPicture(SlotRight)) return QStringLiteral("right first time");
  if (picture == MarkPicture(SlotWrong)) return QStringLiteral("wrong");
  if (picture == MarkPicture(SlotDone)) return QStringLiteral("done");
  return QStringLiteral("not answered");
}

// A new or wrongly answered slot can still be shown its answer.
bool MarkRevealable(const QString& picture) {
  return picture != MarkPicture(SlotRight) && picture != MarkPicture(SlotDone);
}

// The mark tells its state and, while the answer can be shown, how.
void DescribeMark(QLabel* mark, int slot, const QString& picture) {
  const bool open = MarkRevealable(picture);
  // The question number keeps twenty marks on a page apart for a listener.
  const QString name = QStringLiteral("%1, question %2").arg(MarkName(picture)).arg(slot + 1);
  // Screen readers hear of the new state although the focus stays elsewhere.
  Rename(mark, name);
  Describe(
      mark,
      open ? QStringLiteral("Press Space to see the correct answer (or %1 in the answer)").arg(kRevealKeyName)
           : QString());
  mark->setToolTip(
      open ? QStringLiteral("Click to see the correct answer (keyboard: %1 in the answer, or Space on "
                            "this mark)")
                 .arg(kRevealKeyName)
           : QString());
}
}  // namespace

ExerciseFrame::ExerciseFrame(QWidget* parent, int slotCount, SlotCore* core)
    : ChildWindow(parent), core_(core) {
  const WindowBands bands = BuildWindowBands(this, kTitleHeight, kInstructionHeight, "Label3");
  TitleBox = bands.TitleBox;
  Label3 = bands.Title;
  InstructionBox = bands.InstructionBox;
  Background = bands.Background;

  Label4 = Line(InstructionBox, "Label4", TwipRect(360, 0, 9240, kInstructionHeight), 9.75,
                Qt::AlignLeft | Qt::AlignVCenter);
  Label4->setWordWrap(true);
  Label5 = Line(InstructionBox, "Label5", TwipRect(9840, 0, 1800, kInstructionHeight), 9.75, Qt::AlignCenter);
  Picture1 = Box(InstructionBox, "Picture1", kNavy, TwipRect(12240, 90, 1200, kInstructionHeight - 180));
  // The label fills the Help box, so a click anywhere in the navy box opens the notes.
  HelpLabel = new ClickLabel(Picture1);
  HelpLabel->setObjectName("HelpLabel");
  HelpLabel->setText("Help");
  HelpLabel->setGeometry(Picture1->rect());
  HelpLabel->setFont(Verdana(9.75));
  HelpLabel->setAlignment(Qt::AlignCenter);
  {
    QPalette pal = HelpLabel->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    // One greyed look, on the navy box, for every Help that opens nothing.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x8C, 0x98, 0xBC));
    HelpLabel->setPalette(pal);
  }
  // Reached with Tab (and F1 from anywhere in the window) as well as by a click.
  HelpLabel->setFocusPolicy(Qt::TabFocus);
  HelpLabel->setAccessibleName(QStringLiteral("Help"));
  HelpLabel->setAccessibleDescription(QStringLiteral("Opens the notes for this exercise. Keyboard: F1."));
  connect(HelpLabel, &ClickLabel::clicked, this, &ExerciseFrame::OpenNotes);

  // Every per-slot vector is sized to the slot count here, and the Add functions write at the
  // slot's index, so they need a slot below that count.
  const int n = std::max(0, slotCount);
  IconBox.assign(n, nullptr);
  Text1.assign(n, nullptr);
  ComOK.assign(n, nullptr);
  marks_.assign(n, QString());

  connect(&TimerStart, &Timer::timeout, this, [this] { OnTimerStart(); });
  // TimerFill runs once per page. It sets up the page while Background is held unseen and records
  // that it did, so ShowPage does not set it up a second time.
  connect(&TimerFill, &Timer::timeout, this, [this] {
    TimerFill.setEnabled(false);
    const QRect part = SetUpArea();
    HoldUnseen(Background, part);
    SetUpPage();
    pageSetUp_ = true;
    // Drawing ahead stops short of the tick, however late the wait began.
    PaintAhead(Background, TimerStart.NextDue() - kFillMarginMs * kTimerNsPerMs);
  });
  connect(&TimerNews, &Timer::timeout, this, [this] {
    TimerNews.setEnabled(false);
    TellNews();
  });
}

void ExerciseFrame::BeginRun() {
  // A new run first stops both timers of the last one and releases a Background still held from
  // its page fill, so nothing of that run is drawn over the new one.
  Timer1.setEnabled(false);
  TimerFill.setEnabled(false);
  ReleaseUnseen(Background);
  runTitle_ = Loaded().Title;
  ready_ = false;
  for (QFrame* panel : panels_) panel->hide();
  Label4->setText(InstructionText());
  Picture1->setVisible(ShowsHelpBox());
  const bool helps = OpensNotes(Exercise().Header.HelpKind);
  HelpLabel->setEnabled(helps);
  HelpLabel->setCursor(helps ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// A window hidden during the wait stops its page fill and gives the held Background back.
void ExerciseFrame::hideEvent(QHideEvent* event) {
  TimerFill.setEnabled(false);
  ReleaseUnseen(Background);
  ChildWindow::hideEvent(event);
}

void ExerciseFrame::StartPageFill() {
  pageSetUp_ = false;
  TimerFill.setEnabled(true);
}

// When TimerFill has not run in time, the page is set up here inside the same ShownTogether scope.
// pageSetUp_ is cleared for the next page either way.
void ExerciseFrame::ShowPage() {
  TimerFill.setEnabled(false);
  {
    const ShownTogether page(Background);
    if (!pageSetUp_) SetUpPage();
    pageSetUp_ = false;
  }
  ShowDrawnAhead(Background);
}

void ExerciseFrame::EnableTimerStartOnTime() {
  TimerStart.EnableFrom(Timer1.DueAt());
}

LoadedExercise& ExerciseFrame::Loaded() {
  // Without a handed exercise the window works on its own unhanded_, so Loaded always has
  // something to refer to.
  LoadedExercise* handed = HandedExercise();
  return handed ? *handed : unhanded_;
}

const LoadedExercise& ExerciseFrame::Loaded() const {
  const LoadedExercise* handed = HandedExercise();
  return handed ? *handed : unhanded_;
}

QString ExerciseFrame::InstructionText() const {
  return Exercise().Header.Instruction;
}

const QString& ExerciseFrame::ItemText(int item, int column) const {
  // A reference is returned, so out-of-range items and columns get a static empty string rather
  // than a temporary.
  static const QString kEmpty;
  if (item < 1 || item > kMaxItems || column < 1 || column > 5) return kEmpty;
  return Exercise().Item(item, column);
}

void ExerciseFrame::SetItemText(int item, int column, const QString& text) {
  if (item < 1 || item > kMaxItems || column < 1 || column > 5) return;
  // The text is written into the loaded file, so every later read of that cell during the run sees
  // it.
  Loaded().File.Item(item, column) = text;
}

ClickLabel* ExerciseFrame::AddMark(int slot, QWidget* parent, QRect twips) {
  auto* mark = new ClickLabel(parent);
  mark->setProperty("mark", true);
  mark->setObjectName(Numbered("IconBox", slot));
  mark->setAlignment(Qt::AlignCenter);
  mark->setGeometry(TwipRect(twips.x(), twips.y(), twips.width(), twips.height()));
  mark->setFocusPolicy(Qt::TabFocus);  // a click reveals without taking the focus from the answer
  DescribeMark(mark, slot, kNewMark);
  connect(mark, &ClickLabel::clicked, this, [this, slot] { RevealAnswer(slot); });
  IconBox[slot] = mark;
  return mark;
}

QLineEdit* ExerciseFrame::AddAnswerBox(int slot, QWidget* parent, QRect twips) {
  QLineEdit* box = AnswerLine(parent, Numbered("Text1", slot),
                              TwipRect(twips.x(), twips.y(), twips.width(), twips.height()));
  box->setAccessibleName(QStringLiteral("Answer %1").arg(slot + 1));  // NameSlot adds the prompt
  WireAnswerBox(box, slot);
  Text1[slot] = box;
  // An "OK" made before its box still comes after it for Tab.
  if (ComOK[slot]) setTabOrder(box, ComOK[slot]);
  return box;
}

void ExerciseFrame::WireAnswerBox(QLineEdit* box, int slot) {
  // The slot property is how eventFilter finds the slot of the box Enter was pressed in.
  box->setProperty("slot", slot);
  box->installEventFilter(this);
  wired_.emplace_back(slot, box);
  connect(box, &QLineEdit::textChanged, this, [this, slot] {
    // ready_ is false while a page is filled or a slot reset, so those edits do not enable "OK".
    if (ready_) OnAnswerChanged(slot);
  });
}

QPushButton* ExerciseFrame::AddOkButton(int slot, QWidget* parent, QRect twips) {
  QPushButton* ok = Button(parent, Numbered("ComOK", slot), "OK",
                           TwipRect(twips.x(), twips.y(), twips.width(), twips.height()));
  // The button stays disabled until its answer box has text (OnAnswerChanged), and ResetSlot
  // disables it again.
  ok->setEnabled(false);
  ok->setAccessibleName(QStringLiteral("OK, question %1").arg(slot + 1));
  connect(ok, &QPushButton::clicked, this, [this, slot] { CheckSlot(slot); });
  ComOK[slot] = ok;
  return ok;
}

ResultPanel ExerciseFrame::AddResultPanel(
    QWidget* parent, const char* name, int left, int top, const char* upperName, const char* lowerName,
    std::initializer_list<std::pair<const char*, const char*>> buttons) {
  ResultPanel p;
  p.Box = MakeResultBox(parent, QLatin1String(name));
  p.Box->setGeometry(TwipRect(left, top, kPanelWidth, kPanelHeight));
  p.Upper = Line(p.Box, upperName, TwipRect(0, 300, kPanelWidth, 360), 11.25, Qt::AlignCenter);
  p.Lower = Line(p.Box, lowerName, TwipRect(0, 720, kPanelWidth, 360), 11.25, Qt::AlignCenter);
  const int buttonTop = 1440;
  int k = 0;
  for (const auto& [buttonName, caption] : buttons) {
    // One button is centred. With two, the first sits 420 twips from the left edge and the second
    // 420 twips from the right.
    const int buttonLeft = buttons.size() == 1 ? (kPanelWidth - kPanelButtonWidth) / 2
                           : k == 0            ? 420
                                               : kPanelWidth - 420 - kPanelButtonWidth;
    QPushButton* b = Button(p.Box, buttonName, caption,
                            TwipRect(buttonLeft, buttonTop, kPanelButtonWidth, kPanelButtonHeight));
    (k == 0 ? p.Left : p.Right) = b;
    ++k;
  }
  // The box is listed so that BeginRun and FinishExercise can hide every result panel.
  panels_.push_back(p.Box);
  return p;
}

void ExerciseFrame::ShowResultPanel(QFrame* panel, QWidget* focus) {
  ShowResultBox(panel, focus);
}

void ExerciseFrame::SetScoreLine(const QString& line) {
  SetLabelText(Label5, line);
}

void ExerciseFrame::PlaceInstructionBeforeScore(int maxLeft, int minLeft) {
  // Label4 is narrowed to its text plus 4 pixels and ends just left of the score. Its width is
  // capped at right minus minLeft, and its left edge is pulled back to maxLeft when it would lie
  // further right. With Label5 at 660 pixels, a gap of 20 and text 300 wide, right is 640, width
  // 304 and left min(336, maxLeft).
  const int right = Label5->x() - Px(kScoreGap);
  const int width =
      std::min(Label4->fontMetrics().horizontalAdvance(Label4->text()) + 4, right - Px(minLeft));
  Label4->setGeometry(std::min(right - width, Px(maxLeft)), Label4->y(), width, Label4->height());
}

bool ExerciseFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Enter is consumed here so it goes no further, and OnEnter checks only when the box has text.
    if (box && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      OnEnter(box->property("slot").toInt(), box);
      return true;
    }
  }
  return ChildWindow::eventFilter(watched, event);
}

// F1 and F2 are free in every answer box and button, and typing never makes them.
void ExerciseFrame::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
    // With no slot found, for example with the focus on the Help box, F2 does nothing.
    const int slot = RevealKeySlot(QApplication::focusWidget());
    if (slot < 0) return;
    // A tile picked by key is put back first: the reveal may move tiles.
    if (TileTray* tray = findChild<TileTray*>(); tray && tray->PickedTile() >= 0) tray->Cancel();
    RevealAnswer(slot);
    return;
  }
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    // F1 opens nothing while the Help box is hidden or greyed for this exercise.
    if (Picture1->isVisible() && HelpLabel->isEnabled()) OpenNotes();
    return;
  }
  ChildWindow::keyPressEvent(event);
}

int ExerciseFrame::RevealKeySlot(const QWidget* focus) const {
  const int slot = SlotOf(focus);
  if (slot >= 0 || !qobject_cast<const TileWidget*>(focus)) return slot;
  // A tile picked by key is aimed at the target chosen for it; any other, at the first open question.
  if (const TileTray* tray = findChild<TileTray*>(); tray && tray->PickedTile() >= 0) {
    // The chosen target is used only while it lies on the page and is not finished. Otherwise the
    // first open slot is used.
    const int target = tray->ChosenTarget();
    if (target >= 0 && target < Slots().PageCount && !Slots().IsFinished(target)) return target;
  }
  return Slots().NextOpenSlot(0);
}

int ExerciseFrame::SlotOf(const QWidget* control) const {
  // Walks up from the control to the first widget that holds any mark, and returns that slot only
  // when exactly one of those marks is shown. Focus in a strip finds the strip's own mark, while
  // Background, which holds every mark, gives -1.
  for (const QWidget* w = control; w && w != this; w = w->parentWidget()) {
    int slot = -1, shown = 0;
    bool holdsMarks = false;
    for (int i = 0; i < static_cast<int>(IconBox.size()); ++i) {
      QWidget* mark = IconBox[i];
      if (!mark || (mark != w && !w->isAncestorOf(mark))) continue;
      holdsMarks = true;
      // Hidden marks, such as slots not used on this page, do not count, so a shared panel with
      // one shown slot still resolves to it.
      if (!mark->isVisibleTo(this)) continue;
      slot = i;
      ++shown;
    }
    if (holdsMarks) return shown == 1 ? slot : -1;
  }
  return -1;
}

void ExerciseFrame::PlaceMarksInTabOrder() {
  for (int i = 0; i < static_cast<int>(IconBox.size()); ++i) {
    if (!IconBox[i]) continue;
    // A mark comes after its "OK", or after the last box wired to its slot when there is no
    // button, so Tab reaches it after the answer.
    QWidget* last = ComOK[i];
    if (!last)
      for (const auto& [boxSlot, box] : wired_)
        if (boxSlot == i) last = box;
    if (last) setTabOrder(last, IconBox[i]);
  }
}

bool ExerciseFrame::AnswerGiven(int slot) const {
  // A slot without a typed answer box, such as one answered with tiles or options, counts as
  // answered.
  return !Text1[slot] || !Text1[slot]->text().isEmpty();
}

void ExerciseFrame::OnAnswerChanged(int slot) {
  if (ComOK[slot] && Text1[slot]) ComOK[slot]->setEnabled(!Text1[slot]->text().isEmpty());
}

void ExerciseFrame::OnEnter(int slot, QLineEdit* box) {
  if (!box->text().isEmpty()) CheckSlot(slot);
}

void ExerciseFrame::CheckSlot(int slot) {
  if (!ready_ || Slots().IsFinished(slot) || !AnswerGiven(slot)) return;
  // Phone-style keyboards and pasted text bring a typographic apostrophe: every check
  // reads it as the plain one, so the boxes of the slot show what is judged.
  for (const auto& [boxSlot, box] : wired_) {
    if (boxSlot != slot) continue;
    const QString plain = NormaliseApostrophes(box->text());
    if (plain == box->text()) continue;
    // setText moves the cursor to the end, so its place is kept across the rewrite.
    const int cursor = box->cursorPosition();
    box->setText(plain);
    box->setCursorPosition(cursor);
  }
  MarkAnswer(slot, CheckAnswer(slot));
}

void ExerciseFrame::ResetSlot(int slot) {
  // The old value is put back afterwards, so the call leaves ready_ as it found it.
  const bool ready = ready_;
  ready_ = false;  // emptying a box is no edit of the learner's
  for (const auto& [boxSlot, box] : wired_) {
    if (boxSlot != slot) continue;
    box->clear();
    box->setEnabled(true);
  }
  ready_ = ready;
  if (slot >= 0 && slot < static_cast<int>(ComOK.size()) && ComOK[slot]) ComOK[slot]->setEnabled(false);
}

bool ExerciseFrame::CountMark(int slot, bool right) {
  SlotCore& core = Slots();
  // When the SlotCore does not count the mark, the mark picture, the lock and the news all stay as
  // they were.
  if (!core.Mark(slot, right)) return false;
  SetMark(slot, MarkPicture(core.SlotState[slot]));
  OnMarked(slot, right);
  if (core.IsFinished(slot)) LockSlot(slot);
  // After marking, a state of SlotRight means right at the first try, so a right answer after a
  // wrong one is heard only as "right".
  const bool first = core.SlotState[slot] == SlotRight;
  Counted(slot, !right  ? QStringLiteral("wrong")
                : first ? QStringLiteral("right first time")
                        : QStringLiteral("right"));
  return true;
}

void ExerciseFrame::MarkAnswer(int slot, bool right) {
  // Checks arriving while ready_ is false are dropped, and the result or focus move follows only a
  // counted mark.
  if (ready_ && CountMark(slot, right)) AfterMark(slot);
}

void ExerciseFrame::RevealAnswer(int slot) {
  if (!ready_ || !Slots().Reveal(slot)) return;
  // A reveal ends the slot as done: the mark shows the done face and the slot is locked, as a
  // finished one is.
  SetMark(slot, MarkPicture(SlotDone));
  OnRevealed(slot);
  LockSlot(slot);
  QStringList shown;
  for (const auto& [boxSlot, box] : wired_)
    if (boxSlot == slot && !box->text().trimmed().isEmpty()) shown << box->text().trimmed();
  if (QWidget* area = SlotArea(slot); shown.isEmpty() && area && area != this)
    for (const QRadioButton* option : area->findChildren<QRadioButton*>())
      if (option->isChecked()) shown << QString(option->text()).remove(u'&');
  // The news names the answer now on show. That is the boxes' text, else the checked options with
  // their ampersands removed, else the slot's prompt. With none of these it says only that the
  // answer was shown.
  const QString answer = shown.isEmpty() ? SlotPrompt(slot) : shown.join(QStringLiteral(", "));
  Counted(slot, answer.isEmpty() ? QStringLiteral("answer shown") : QStringLiteral("the answer: ") + answer);
  AfterMark(slot);
}

void ExerciseFrame::WriteScoreLine() {
  SetScoreLine(ScoreLine());
}

void ExerciseFrame::AfterMark(int slot) {
  // Once every slot on the page is finished, the result panel is shown instead of the focus
  // moving.
  if (AllFinished())
    ShowResult();
  else
    FocusAfterMark(slot);
}

void ExerciseFrame::FocusAfterMark(int slot) {
  const SlotCore& core = Slots();
  // FocusOnSecondHalf gets the count of finished slots, and when it takes the focus, the next open
  // slot is not sought.
  if (!core.IsFinished(slot))
    FocusSlot(slot);  // wrong: the learner corrects the answer in place
  else if (!Halves || !Halves->FocusOnSecondHalf(core.FinishedOnPage))
    MoveToNextOpenSlot(slot);
}

void ExerciseFrame::LockSlot(int slot) {
  if (Text1[slot]) Text1[slot]->setEnabled(false);
  if (ComOK[slot]) ComOK[slot]->setEnabled(false);
}

void ExerciseFrame::FocusSlot(int slot) {
  if (slot >= 0 && slot < static_cast<int>(Text1.size()) && Text1[slot] && Text1[slot]->isEnabled())
    Text1[slot]->setFocus();
}

void ExerciseFrame::MoveToNextOpenSlot(int slot) {
  const int next = Slots().NextOpenSlot(slot);
  // When no slot is open, NextOpenSlot gives a negative number and the focus stays where it is.
  if (next >= 0) FocusSlot(next);
}

void ExerciseFrame::FinishExercise() {
  // The score is stored before the window hides, from the LoadedExercise the run counted into.
  StoreFinishedScore(Loaded());
  hide();
  for (QFrame* panel : panels_) panel->hide();
  ShowHomeScreen();
}

void ExerciseFrame::OpenNotes() {
  const int kind = Exercise().Header.HelpKind;
  if (!OpensNotes(kind)) return;
  // The notes page is looked up by HelpPage followed by the help kind, and it is handed this run's
  // exercise before it opens.
  ChildWindow* page = FindChildWindow(QStringLiteral("HelpPage%1").arg(kind));
  if (!page) return;
  page->HandExercise(&Loaded());
  page->Open();
}

void ExerciseFrame::SetMark(int slot, const QString& picture) {
  if (slot < 0 || slot >= static_cast<int>(marks_.size())) return;
  const bool changed = marks_[slot] != picture;
  marks_[slot] = picture;
  if (!IconBox[slot]) return;
  IconBox[slot]->setPixmap(ZoomedPixmap(MarkPixmap(picture)));
  // The pixmap is set on every call, but the name and description change only with the picture, so
  // a listener is not told of a mark that stayed the same.
  if (changed) DescribeMark(IconBox[slot], slot, picture);
}

QString ExerciseFrame::MarkOf(int slot) const {
  return slot >= 0 && slot < static_cast<int>(marks_.size()) ? marks_[slot] : QString();
}
