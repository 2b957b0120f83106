/*
 * Shows notes on the exercise handed over, in a frameless tool window of its own placed over the
 * home screen's area. NotesPageWindow builds the title, a LineTable viewport holding LineBox
 * boxes, a scroll bar, Close and a 1x1 focus catcher; keys on the last three go through HandleKey.
 * Each page's OnTimer1 fills the boxes through FillBody, which gives the visible columns one
 * shared line count, then FinishFilling sets the scroll range and calls Scrolled, which moves the
 * boxes up by the scroll value. HelpPage1 and the glossary pages add a list box, index 3, below or
 * above the body. Close runs the page's Closed hook, hides the window and hands the keyboard back
 * to the control that had it.
 */
#include "notes/notes_pages_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "content/program_state.h"
#include "ui/frame_widget.h"
#include "ui/line_box_widget.h"
#include "ui/look_widget.h"
#include "ui/message.h"
#include "ui/twips.h"

namespace {
// Sizes in twips; the viewport's width is what remains after both margins, the scroll bar and the
// gap.
constexpr int kMargin = 120;
constexpr int kViewportTop = 480;
constexpr int kScrollWidth = 255;
constexpr int kGap = 45;

QFont PageFont() {
  return Verdana(9.75);
}

void MakeWhite(QWidget* w) {
  FillBackground(w, Qt::white, Qt::black);
}
}  // namespace

// Callers always get an exercise: an empty one when nothing was handed over, so pages read fields
// without a null check.
const LoadedExercise& NotesPageWindow::Shown() const {
  static const LoadedExercise kNone;
  const LoadedExercise* handed = HandedExercise();
  return handed ? *handed : kNone;
}

NotesPageWindow::NotesPageWindow(QWidget* parent, QSize sizeTwips, QPoint offsetTwips)
    : ChildWindow(parent), offset_(offsetTwips) {
  // A window of its own over the exercise, so that the exercise stays usable beside it.
  const Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint;
  // Reparenting to the parent's top window with Tool flags keeps the notes as a separate window
  // over it.
  if (parent)
    setParent(parent->window(), flags);
  else
    setWindowFlags(flags);
  setFixedSize(Px(sizeTwips.width()), Px(sizeTwips.height()));
  MakeWhite(this);
  setFont(PageFont());

  // For a width of 8235: 8235 - 240 - 255 - 45 = 7695 twips.
  const int viewportWidth = sizeTwips.width() - 2 * kMargin - kScrollWidth - kGap;
  LabelTitle = new QLabel(this);
  LabelTitle->setObjectName("LabelTitle");
  LabelTitle->setGeometry(TwipRect(kMargin, 90, sizeTwips.width() - 2 * kMargin, 330));
  SetCaptionLabel(LabelTitle, QStringLiteral("Notes"));

  Picture2 = new LineTable(this);  // the columns are heard row by row
  Picture2->setAccessibleName(QStringLiteral("Notes table"));
  Picture2->setObjectName("Picture2");
  Picture2->setGeometry(TwipRect(kMargin, kViewportTop, viewportWidth, kNotesViewportTwips));
  MakeWhite(Picture2);

  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName("VScroll1");
  VScroll1->setGeometry(
      TwipRect(kMargin + viewportWidth + kGap, kViewportTop, kScrollWidth, kNotesViewportTwips));
  VScroll1->setSingleStep(120);
  // No range until a page is filled.
  VScroll1->setRange(0, 0);
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { Scrolled(v); });

  Command1 = new QPushButton(QStringLiteral("Close"), this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(
      TwipRect(sizeTwips.width() - kMargin - 1215, kViewportTop + kNotesViewportTwips + 90, 1215, 450));
  connect(Command1, &QPushButton::clicked, this, &NotesPageWindow::Close);

  Picture1 = new QWidget(this);
  Picture1->setObjectName("Picture1");
  // A 1x1 widget that only takes the focus, giving the keys a target whose accessible text tells
  // what they do.
  Picture1->setGeometry(0, 0, 1, 1);
  Picture1->setFocusPolicy(Qt::StrongFocus);
  Picture1->setAccessibleName(QStringLiteral("Notes"));
  Picture1->setAccessibleDescription(
      QStringLiteral("The arrow and page keys scroll the notes; Enter closes them."));

  // Keys pressed on the scroll bar, Close or Picture1 reach HandleKey first through eventFilter.
  for (QWidget* w : {static_cast<QWidget*>(VScroll1), static_cast<QWidget*>(Command1), Picture1})
    w->installEventFilter(this);
}

LineBox* NotesPageWindow::AddBox(int index, int left, int width) {
  auto* box = new LineBox(Picture2);
  box->setObjectName(QStringLiteral("LabelText_%1").arg(index));
  // Box 3 is the list; only boxes 0 to 2 become table columns.
  box->setAccessibleName(index == 3 ? QStringLiteral("List") : QStringLiteral("Column %1").arg(index + 1));
  if (index < 3) static_cast<LineTable*>(Picture2)->addColumn(box);
  LabelText[index] = box;
  SetBoxGeometry(index, left, width);
  // New boxes start 60 twips down with no lines.
  SetBoxTop(index, 60);
  SetBoxLines(index, 0);
  return box;
}

void NotesPageWindow::SetBoxGeometry(int index, int left, int width) {
  left_[index] = left;
  width_[index] = width;
  // The stored top and the current height are kept; only left and width change.
  LabelText[index]->setGeometry(Px(left), Px(top_[index]), Px(width), LabelText[index]->height());
}

void NotesPageWindow::SetBoxTop(int index, int top) {
  top_[index] = top;
  LabelText[index]->move(Px(left_[index]), Px(top));
}

void NotesPageWindow::SetBoxLines(int index, int lines) {
  LabelText[index]->resize(Px(width_[index]), Px(BoxHeightTwips(lines)));
}

int NotesPageWindow::FillBody(const NotesText& text) {
  std::vector<LineBox*> shown;
  for (int i = 0; i < 3; ++i) {
    // Only visible boxes take part in aligning rows, but every box present gets the resulting
    // height.
    if (!LabelText[i]) continue;
    LabelText[i]->setRows(text.boxes[i]);
    if (LabelText[i]->isVisibleTo(this)) shown.push_back(LabelText[i]);
  }
  const int lines = AlignRows(shown);
  for (int i = 0; i < 3; ++i)
    if (LabelText[i]) SetBoxLines(i, lines);
  static_cast<LineTable*>(Picture2)->contentsChanged();
  return BoxHeightTwips(lines);
}

void NotesPageWindow::FinishFilling(int maximum, int largeChangeDivisor) {
  // Example: a maximum of 3000 with divisor 10 gives a page step of 300 twips.
  const int large = maximum / largeChangeDivisor;
  {
    // Signals are blocked while range and value are set; Scrolled(0) then runs once, even when the
    // value was already 0.
    const QSignalBlocker block(VScroll1);
    VScroll1->setRange(0, maximum);
    VScroll1->setPageStep(large);
    VScroll1->setValue(0);
  }
  Scrolled(0);
  raise();
  activateWindow();
  // Close takes the focus last, after Scrolled gave it to Picture1.
  Command1->setFocus();
}

void NotesPageWindow::Scrolled(int value) {
  for (int i = 0; i < 3; ++i)
    if (LabelText[i]) SetBoxTop(i, bodyTop_ + 60 - value);
  // Dragging the bar leaves the keys with Picture1, which HandleKey watches.
  Picture1->setFocus();
}

void NotesPageWindow::Close() {
  // The page's hook runs before the window hides.
  Closed();
  hide();
  // The keyboard goes back to the main window, to the control it came from (the Help box,
  // an answer) while that is still there.
  QWidget* back = opener_;
  opener_ = nullptr;
  if (QWidget* frame = MainFrameWidget()) frame->window()->activateWindow();
  if (back && back->isVisible() && back->isEnabled()) {
    back->window()->activateWindow();
    back->setFocus(Qt::OtherFocusReason);
  }
}

bool NotesPageWindow::HandleKey(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
    Close();
    return true;
  }
  const std::optional<int> to =
      NotesScrollKey(key, VScroll1->value(), VScroll1->maximum(), VScroll1->pageStep());
  // A key NotesScrollKey doesn't map is declined and handled as usual.
  if (!to) return false;
  VScroll1->setValue(*to);
  return true;
}

bool NotesPageWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event)->key())) return true;
  return ChildWindow::eventFilter(watched, event);
}

void NotesPageWindow::keyPressEvent(QKeyEvent* event) {
  if (!HandleKey(event->key())) ChildWindow::keyPressEvent(event);
}

void NotesPageWindow::showEvent(QShowEvent* event) {
  // The opener is recorded only when the focus is in another window, so a focus inside the notes
  // never replaces it.
  if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() != this) opener_ = focus;
  // Placed over the frame's resting area, wherever the main window stands.
  if (ChildWindow* home = FindChildWindow(QStringLiteral("HomeScreen")))
    move(home->mapToGlobal(QPoint(0, 0)) + QPoint(Px(offset_.x()), Px(offset_.y())));
  ChildWindow::showEvent(event);
}

void NotesPageWindow::paintEvent(QPaintEvent* event) {
  ChildWindow::paintEvent(event);
  QPainter p(this);
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---- HelpPage1: three-column word table -------------------------------------------------

HelpPage1Window::HelpPage1Window(QWidget* parent)
    : NotesPageWindow(parent, QSize(8235, 9555), QPoint(2700, 300)) {
  AddBox(0, 0, 2445);
  AddBox(1, 2400, 4845);
  // The third column starts hidden; OnTimer1 shows it when columns_.show2 is set.
  AddBox(2, 4830, 2445)->hide();
  LineBox* list = AddBox(3, 0, 7245);
  MakeWhite(list);  // covers the end of the body it stands over
  list->hide();
}

void HelpPage1Window::OnTimer1() {
  const LoadedExercise& s = Shown();
  const int type = s.File.Header.ExerciseType;
  columns_ = HelpPage1Columns(columns_, type, HelpPage1ShowsThirdColumn(type, s.Title));
  SetBoxGeometry(0, columns_.left0, columns_.width0);
  SetBoxGeometry(1, columns_.left1, columns_.width1);
  LabelText[2]->setVisible(columns_.show2);

  const NotesText text = HelpPage1Text(s.Title, s.File);
  LabelTitle->setText(text.title);
  const int height = FillBody(text);

  hasList_ = !text.boxes[3].isEmpty();
  LabelText[3]->setRows(text.boxes[3]);
  const int listLines = hasList_ ? AlignRows({LabelText[3]}) : 0;
  // The list's bottom stays at 7920 + 120 twips: with 3 lines of kNotesLineTwips each it starts 3
  // lines above 7920 and is 3 lines plus 120 tall.
  LabelText[3]->setGeometry(0, Px(7920 - listLines * kNotesLineTwips), Px(7245),
                            Px(listLines * kNotesLineTwips + 120));
  LabelText[3]->raise();
  // The list's height goes to NotesScrollMaximum alongside the body's.
  FinishFilling(NotesScrollMaximum(height, listLines * kNotesLineTwips), 10);
}

void HelpPage1Window::Scrolled(int value) {
  NotesPageWindow::Scrolled(value);
  // The list stands at the foot of the viewport, shown only once the table has ended.
  LabelText[3]->setVisible(hasList_ && value == VScroll1->maximum());
}

void HelpPage1Window::Closed() {
  // The list is hidden so it doesn't show before the next filling decides.
  LabelText[3]->hide();
}

// ---- HelpPage2: a notes file ------------------------------------------------------------

HelpPage2Window::HelpPage2Window(QWidget* parent)
    : NotesPageWindow(parent, QSize(8235, 9555), QPoint(2700, 300)) {
  AddBox(0, 150, 7035);
  AddBox(1, 2460, 2325)->hide();
}

void HelpPage2Window::OnTimer1() {
  LabelTitle->clear();
  const NotesFileText file = ReadNotesFile(State().NotesFolder, Shown().File.Header.NotesFile);
  // Past a table the file has two columns, a narrow first with column 1 beside it; otherwise
  // column 0 takes the full 7035 twips.
  SetBoxGeometry(0, 150, file.pastTable ? 2445 : 7035);
  LabelText[1]->setVisible(file.pastTable);
  NotesText text;
  text.boxes[0] = file.column0;
  text.boxes[1] = file.column1;
  FinishFilling(NotesScrollMaximum(FillBody(text)), 10);
  // The problem is reported after the window is filled with whatever was read.
  if (!file.problem.isEmpty()) {
    Beep();
    ShowMessage(file.problem);
  }
}

// ---- HelpPage3: phrase list or essay topics ---------------------------------------------

HelpPage3Window::HelpPage3Window(QWidget* parent)
    : NotesPageWindow(parent, QSize(11880, 9555), QPoint(990, 300)) {
  AddBox(0, 0, 3645);
  AddBox(1, 3720, 7245);
}

void HelpPage3Window::OnTimer1() {
  const LoadedExercise& s = Shown();
  const bool phrases = IsPhraseList(s.Title);
  if (phrases)
    SetBoxGeometry(0, 0, 3645);
  else
    SetBoxGeometry(0, 180, 10785);
  LabelText[1]->setVisible(phrases);
  const NotesText text = HelpPage3Text(s.Title, s.File);
  LabelTitle->setText(text.title);
  const int height = FillBody(text);
  // When the body fits the viewport the bar is hidden and the range is 0 to 0.
  const bool scrolls = height > kNotesViewportTwips;
  VScroll1->setVisible(scrolls);
  FinishFilling(scrolls ? NotesScrollMaximum(height) : 0, 5);
}

void HelpPage3Window::Closed() {
  // Closing essay topics returns to the home screen; a phrase list does not.
  if (!IsPhraseList(Shown().Title)) ShowHomeScreen();
}

// ---- HelpPage4 and HelpPage5: glossary with the list on top -----------------------------

GlossaryPageWindow::GlossaryPageWindow(QWidget* parent, QSize sizeTwips, QPoint offsetTwips, int column0Width,
                                       int column1Left, int column1Width, int listWidth)
    : NotesPageWindow(parent, sizeTwips, offsetTwips) {
  AddBox(0, 0, column0Width);
  AddBox(1, column1Left, column1Width);
  AddBox(3, 0, listWidth)->hide();
}

void GlossaryPageWindow::OnTimer1() {
  const LoadedExercise& s = Shown();
  const NotesText text = GlossaryText(s.Title, s.File);
  LabelTitle->setText(text.title);
  LineBox* list = LabelText[3];
  list->setRows(text.boxes[3]);
  const bool hasList = !text.boxes[3].isEmpty();
  list->setVisible(hasList);
  // A hidden list takes no room, whatever height it had last time.
  const int listHeight = hasList ? AlignRows({list}) * kNotesLineTwips + kNotesLineTwips : 0;
  list->resize(list->width(), Px(listHeight));
  // The body starts below the list; Scrolled moves FillBody's boxes there.
  bodyTop_ = listHeight;
  const int height = FillBody(text);
  FinishFilling(NotesScrollMaximum(height, listHeight), 10);
}

void GlossaryPageWindow::Scrolled(int value) {
  // The list scrolls with the body: its top is 60 less the scroll value, the body's top listHeight
  // further down.
  SetBoxTop(3, 60 - value);
  NotesPageWindow::Scrolled(value);
}

void GlossaryPageWindow::Closed() {
  LabelText[3]->hide();
}

HelpPage4Window::HelpPage4Window(QWidget* parent)
    : GlossaryPageWindow(parent, QSize(8235, 9555), QPoint(2700, 300), 2445, 2400, 4845, 7245) {}

HelpPage5Window::HelpPage5Window(QWidget* parent)
    : GlossaryPageWindow(parent, QSize(12105, 9240), QPoint(855, 750), 3270, 3330, 7965, 11205) {}

QUORVANE_REGISTER_WINDOW(HelpPage1Window, "HelpPage1");
QUORVANE_REGISTER_WINDOW(HelpPage2Window, "HelpPage2");
QUORVANE_REGISTER_WINDOW(HelpPage3Window, "HelpPage3");
QUORVANE_REGISTER_WINDOW(HelpPage4Window, "HelpPage4");
QUORVANE_REGISTER_WINDOW(HelpPage5Window, "HelpPage5");
