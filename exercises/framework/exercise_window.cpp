#include "exercises/framework/exercise_window.h"

#include <QFrame>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

#include "content/program_state.h"
#include "exercises/framework/half_pages_widget.h"
#include "ui/frame_widget.h"
#include "ui/twips.h"
#include "users/accounts.h"

namespace ExerciseUi {
QFrame* Box(QWidget* parent, const QString& name, const QColor& colour, QRect geometry) {
  auto* box = new QFrame(parent);
  box->setObjectName(name);
  box->setGeometry(geometry);
  FillBackground(box, colour);
  return box;
}

QLabel* Line(QWidget* parent, const QString& name, QRect geometry, double points, Qt::Alignment align,
             const QColor& colour) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setFont(Verdana(points));
  label->setAlignment(align);
  label->setTextFormat(Qt::PlainText);  // course text is shown as written, never as markup
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, colour);
  label->setPalette(pal);
  return label;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, QRect geometry) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setGeometry(geometry);
  b->setFont(Verdana(9.75));
  b->setAutoDefault(true);  // Enter on a focused button presses it, as learners expect
  return b;
}

QString Numbered(const char* control, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(control)).arg(i); }
}  // namespace ExerciseUi

using namespace ExerciseUi;

namespace {
// Marks are small and few; each file is read once per folder.
QPixmap MarkPixmap(const QString& picture) {
  static QHash<QString, QPixmap> cache;
  const QString path = State().GraphicsFolder + picture;
  auto it = cache.find(path);
  if (it != cache.end()) return *it;
  QPixmap pixmap(path);
  if (!pixmap.isNull()) cache.insert(path, pixmap);
  return pixmap;  // a missing picture leaves the mark empty
}

constexpr int kWindowWidth = 13830, kWindowHeight = 10560;
constexpr int kTitleHeight = 375, kInstructionHeight = 600;
constexpr int kBackgroundTop = kTitleHeight + kInstructionHeight;
constexpr int kBackgroundHeight = kWindowHeight - kBackgroundTop;
constexpr int kStripHeight = 405, kMarkSize = 405;
constexpr int kPanelWidth = 3615, kPanelHeight = 2295;
}  // namespace

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) { setCursor(Qt::PointingHandCursor); }

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}


ExerciseWindow::ExerciseWindow(QWidget* parent, int pageSize) : ChildWindow(parent), PageSize(pageSize) {
  setFixedSize(Px(kWindowWidth), Px(kWindowHeight));
  FillBackground(this, Qt::white);

  TitleBox = Box(this, "TitleBox", kNavy, TwipRect(0, 0, kWindowWidth, kTitleHeight));
  Label3 = Line(TitleBox, "Label3", TwipRect(120, 0, kWindowWidth - 240, kTitleHeight), 9.75, Qt::AlignCenter, Qt::white);

  InstructionBox = Box(this, "InstructionBox", Qt::white, TwipRect(0, kTitleHeight, kWindowWidth, kInstructionHeight));
  Label4 = Line(InstructionBox, "Label4", TwipRect(360, 0, 9240, kInstructionHeight), 9.75,
                Qt::AlignLeft | Qt::AlignVCenter);
  Label4->setWordWrap(true);
  Label5 = Line(InstructionBox, "Label5", TwipRect(9840, 0, 1800, kInstructionHeight), 9.75, Qt::AlignCenter);
  Picture1 = Box(InstructionBox, "Picture1", kNavy, TwipRect(12240, 90, 1200, kInstructionHeight - 180));
  HelpLabel = new ClickLabel(Picture1);
  HelpLabel->setObjectName("HelpLabel");
  HelpLabel->setText("Help");
  HelpLabel->setGeometry(Picture1->rect());
  HelpLabel->setFont(Verdana(9.75));
  HelpLabel->setAlignment(Qt::AlignCenter);
  {
    QPalette pal = HelpLabel->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    HelpLabel->setPalette(pal);
  }
  connect(HelpLabel, &ClickLabel::clicked, this, &ExerciseWindow::OpenNotes);

  Background = Box(this, "Background", kGrey, TwipRect(0, kBackgroundTop, kWindowWidth, kBackgroundHeight));

  QuestionBox.resize(PageSize);
  Label1.resize(PageSize);
  Line1.resize(PageSize);
  IconBox.resize(PageSize);
  Text1.assign(PageSize, nullptr);
  ComOK.assign(PageSize, nullptr);
  marks_.assign(PageSize, QString());
  // One column of strips, two when there are more than ten.
  const bool twoColumns = PageSize > 10;
  const int perColumn = twoColumns ? (PageSize + 1) / 2 : std::max(1, PageSize);
  const int pitch = std::min(900, (kBackgroundHeight - 600) / perColumn);
  const int width = twoColumns ? 6480 : 11190;
  for (int i = 0; i < PageSize; ++i) {
    QFrame* strip = Box(Background, Numbered("QuestionBox", i), Qt::white, QRect());
    QuestionBox[i] = strip;
    Label1[i] = Line(strip, Numbered("Label1", i), TwipRect(0, 0, 405, kStripHeight), 9.75, Qt::AlignCenter);
    Line1[i] = new QFrame(strip);
    Line1[i]->setObjectName(Numbered("Line1", i));
    Line1[i]->setFrameShape(QFrame::VLine);
    Line1[i]->setGeometry(TwipRect(405, 30, 30, kStripHeight - 60));
    Line1[i]->setStyleSheet("color: #A0A0A0;");
    IconBox[i] = new ClickLabel(strip);
    IconBox[i]->setObjectName(Numbered("IconBox", i));
    IconBox[i]->setAlignment(Qt::AlignCenter);
    connect(IconBox[i], &ClickLabel::clicked, this, [this, i] { RevealAnswer(i); });
    const int column = twoColumns ? i / perColumn : 0;
    const int row = twoColumns ? i % perColumn : i;
    PlaceSlot(i, Background, twoColumns ? 300 + column * 6750 : 1320, 300 + row * pitch, width);
    strip->hide();
  }

  const int panelLeft = (kWindowWidth - kPanelWidth) / 2;
  const int panelTop = (kBackgroundHeight - kPanelHeight) / 2;
  auto panel = [&](const char* name) {
    QFrame* p = Box(Background, name, kCyan, TwipRect(panelLeft, panelTop, kPanelWidth, kPanelHeight));
    p->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid #3D4D7F; }")
                         .arg(QLatin1String(name), kCyan.name()));
    p->hide();
    return p;
  };
  PagePanel = panel("PagePanel");
  PageScoreLine = Line(PagePanel, "PageScoreLine", TwipRect(0, 300, kPanelWidth, 360), 11.25, Qt::AlignCenter);
  TotalLine = Line(PagePanel, "TotalLine", TwipRect(0, 720, kPanelWidth, 360), 11.25, Qt::AlignCenter);
  Command1 = Button(PagePanel, "Command1", "More", TwipRect(420, 1440, 1215, 495));
  Command3 = Button(PagePanel, "Command3", "Finish", TwipRect(kPanelWidth - 420 - 1215, 1440, 1215, 495));
  connect(Command1, &QPushButton::clicked, this, &ExerciseWindow::NextPage);
  connect(Command3, &QPushButton::clicked, this, [this] {
    PagePanel->hide();
    FinishExercise();
  });

  FinalPanel = panel("FinalPanel");
  Line(FinalPanel, "AllDoneLine", TwipRect(0, 300, kPanelWidth, 360), 11.25, Qt::AlignCenter)->setText("All done");
  FinalScoreLine = Line(FinalPanel, "FinalScoreLine", TwipRect(0, 720, kPanelWidth, 360), 11.25, Qt::AlignCenter);
  Command2 = Button(FinalPanel, "Command2", "OK", TwipRect((kPanelWidth - 1215) / 2, 1440, 1215, 495));
  connect(Command2, &QPushButton::clicked, this, &ExerciseWindow::FinishExercise);

  connect(&TimerStart, &Timer::timeout, this, &ExerciseWindow::DrawPage);
}

void ExerciseWindow::PlaceSlot(int slot, QWidget* parent, int left, int top, int width) {
  QFrame* strip = QuestionBox[slot];
  const bool visible = strip->isVisibleTo(strip->parentWidget());
  if (strip->parentWidget() != parent) strip->setParent(parent);
  strip->setGeometry(TwipRect(left, top, width, kStripHeight));
  IconBox[slot]->setGeometry(TwipRect(width - kMarkSize, 0, kMarkSize, kMarkSize));
  strip->setVisible(visible);
}

HalfPages* ExerciseWindow::AddHalfPages(int perHalf) {
  Halves = new HalfPages(Background, perHalf);
  return Halves;
}

QLineEdit* ExerciseWindow::AddAnswerBox(int slot, int left, int width) {
  auto* box = new QLineEdit(QuestionBox[slot]);
  box->setObjectName(Numbered("Text1", slot));
  box->setGeometry(TwipRect(left, 60, width, kStripHeight - 120));
  box->setFont(Verdana(9.75));
  box->setFrame(false);
  // Borderless as the design has it; a hairline underneath shows where to type.
  box->setStyleSheet("QLineEdit { border: none; border-bottom: 1px solid #8C98BC; background: white; }"
                     "QLineEdit:disabled { color: #404040; border-bottom: 1px solid #D0D0D0; }");
  WireAnswerBox(box, slot);
  Text1[slot] = box;
  return box;
}

void ExerciseWindow::WireAnswerBox(QLineEdit* box, int slot) {
  box->setProperty("slot", slot);
  box->installEventFilter(this);
  connect(box, &QLineEdit::textChanged, this, [this, slot] {
    if (pageReady_) OnAnswerChanged(slot);
  });
}

QPushButton* ExerciseWindow::AddOkButton(int slot, int left) {
  return AddOkButton(slot, QuestionBox[slot], QRect(left, 30, 540, kStripHeight - 60));
}

QPushButton* ExerciseWindow::AddOkButton(int slot, QWidget* parent, QRect twips) {
  QPushButton* ok = Button(parent, Numbered("ComOK", slot), "OK",
                           TwipRect(twips.x(), twips.y(), twips.width(), twips.height()));
  ok->setEnabled(false);
  connect(ok, &QPushButton::clicked, this, [this, slot] { CheckSlot(slot); });
  ComOK[slot] = ok;
  return ok;
}

bool ExerciseWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      OnEnter(box->property("slot").toInt(), box);
      return true;
    }
  }
  return ChildWindow::eventFilter(watched, event);
}

const QString& ExerciseWindow::ItemText(int item, int column) {
  static const QString kEmpty;
  if (item < 1 || item > kMaxItems || column < 1 || column > 5) return kEmpty;
  return State().Exercise.Item(item, column);
}

const QString& ExerciseWindow::Item(int slot, int column) const {
  const int item = slot >= 0 && slot < static_cast<int>(Run.SlotItem.size()) ? Run.SlotItem[slot] : 0;
  return ItemText(item, column);
}

QString ExerciseWindow::InstructionText() const { return State().Exercise.Header.Instruction; }

void ExerciseWindow::StartRun() {
  Timer1.setEnabled(false);
  // The run keeps its title: opening a top-level menu renames CurrentTitle while the
  // exercise stays on screen, and its checks must not change with it.
  runTitle_ = State().CurrentTitle;
  Run.Start(PageSize, State().Exercise.Header.ItemCount);
  FinalPanel->hide();
  PagePanel->hide();
  for (int i = 0; i < PageSize; ++i) ShowSlot(i, false);  // no glimpse of the last run's page
  Label4->setText(InstructionText());
  StartRunExtras();
  TimerStart.setEnabled(true);
}

void ExerciseWindow::DrawPage() {
  TimerStart.setEnabled(false);
  pageReady_ = false;
  Run.DrawPage(
      [this](int i, int item) {
        SetMark(i, kNewMark);
        Label1[i]->setText(QString::number(i + 1));
        ShowSlot(i, true);
        FillSlot(i, item);
      },
      Order());
  for (int i = Run.PageCount; i < PageSize; ++i) ShowSlot(i, false);
  Label3->setText(Run.Heading(State().Exercise.Header.TitlePrefix, runTitle_));
  WriteScoreLine();
  pageReady_ = true;
  if (Run.PageCount == 0) {  // nothing to ask: straight to the final box
    ShowPageResult();
    return;
  }
  if (Halves) Halves->Reset(Run.PageCount);
  AfterDrawPage();
}

void ExerciseWindow::ShowSlot(int slot, bool shown) { QuestionBox[slot]->setVisible(shown); }

bool ExerciseWindow::AnswerGiven(int slot) const {
  return !Text1[slot] || !Text1[slot]->text().isEmpty();
}

void ExerciseWindow::OnAnswerChanged(int slot) {
  if (ComOK[slot] && Text1[slot]) ComOK[slot]->setEnabled(!Text1[slot]->text().isEmpty());
}

void ExerciseWindow::OnEnter(int slot, QLineEdit* box) {
  if (!box->text().isEmpty()) CheckSlot(slot);
}

void ExerciseWindow::CheckSlot(int slot) {
  if (!pageReady_ || Run.IsFinished(slot) || !AnswerGiven(slot)) return;
  MarkAnswer(slot, CheckAnswer(slot));
}

bool ExerciseWindow::MarkSlot(int slot, bool right) {
  if (!Run.Mark(slot, right)) return false;
  SetMark(slot, MarkPicture(Run.SlotState[slot]));
  OnMarked(slot, right);
  WriteScoreLine();
  return true;
}

void ExerciseWindow::MarkAnswer(int slot, bool right) {
  if (MarkSlot(slot, right)) AfterMark(slot);
}

void ExerciseWindow::OnMarked(int slot, bool /*right*/) {
  if (Run.IsFinished(slot)) LockSlot(slot);
}

void ExerciseWindow::LockSlot(int slot) {
  if (Text1[slot]) Text1[slot]->setEnabled(false);
  if (ComOK[slot]) ComOK[slot]->setEnabled(false);
}

void ExerciseWindow::AfterMark(int slot) {
  if (Run.PageFinished())
    ShowPageResult();
  else if (Run.IsFinished(slot)) {
    if (!Halves || !Halves->FocusOnSecondHalf(Run.FinishedOnPage)) MoveToNextOpenSlot(slot);
  }
  else
    FocusSlot(slot);  // wrong: the learner corrects the answer in place
}

void ExerciseWindow::RevealAnswer(int slot) {
  if (!pageReady_ || !Run.Reveal(slot)) return;
  SetMark(slot, MarkPicture(SlotDone));
  ShowAnswer(slot);
  WriteScoreLine();
  AfterMark(slot);
}

void ExerciseWindow::FocusSlot(int slot) {
  if (slot >= 0 && slot < PageSize && Text1[slot] && Text1[slot]->isEnabled()) Text1[slot]->setFocus();
}

void ExerciseWindow::MoveToNextOpenSlot(int slot) {
  const int next = Run.NextOpenSlot(slot);
  if (next >= 0) FocusSlot(next);
}

void ExerciseWindow::WriteScoreLine() { Label5->setText(Run.ScoreLine()); }

void ExerciseWindow::ShowPageResult() {
  const PageResult result = Run.Result();
  if (result.final) {
    FinalScoreLine->setText(result.scoreLine);
    FinalPanel->show();
    FinalPanel->raise();
    Command2->setFocus();
    return;
  }
  PageScoreLine->setText(result.scoreLine);
  TotalLine->setText(result.totalLine);
  PagePanel->show();
  PagePanel->raise();
  Command1->setFocus();
}

void ExerciseWindow::NextPage() {
  PagePanel->hide();
  TimerStart.setEnabled(true);
}

void ExerciseWindow::FinishExercise() {
  if (State().LoggedIn()) StoreBestScore();
  hide();
  FinalPanel->hide();
  ShowHomeScreen();
}

void ExerciseWindow::OpenNotes() {
  const int kind = State().Exercise.Header.HelpKind;
  if (!OpensNotes(kind)) return;
  ChildWindow* page = FindChildWindow(QStringLiteral("HelpPage%1").arg(kind));
  if (!page) return;
  PrepareNotes(kind, page);
  page->Open();
}

void ExerciseWindow::PrepareNotes(int helpKind, ChildWindow* page) {
  if (helpKind == 1) page->setProperty("ShowThirdColumn", ShowsThirdNotesColumn());
}

void ExerciseWindow::SetMark(int slot, const QString& picture) {
  marks_[slot] = picture;
  IconBox[slot]->setPixmap(MarkPixmap(picture));
}

QString ExerciseWindow::MarkOf(int slot) const { return marks_[slot]; }
