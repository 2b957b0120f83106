/*
 * Builds the teacher's "Class" window. OnTimer1 reads every learner record into records_, builds a
 * learners table and an exercises table, and lists the files it could not read in a third tab.
 * Each table sits in a ClassTableModel, which keeps the whole table plus the indexes of the rows
 * that pass its name filter. setTable, setFilter and sort each recompute those indexes inside a
 * model reset, and the views, the CSV export and printing all read rows through shownRows.
 * Activating a learner row swaps the tabs for one learner's work record, and BackToClass swaps
 * them back. RunClassCommand checks access before it opens the window.
 */
#include "pages/class_window.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "content/program_state.h"
#include "pages/record_chart_widget.h"
#include "pages/record_print.h"
#include "pages/work_record.h"
#include "ui/clock.h"
#include "ui/frame_widget.h"
#include "ui/house_style.h"
#include "ui/look_widget.h"
#include "ui/message.h"
#include "ui/twips.h"
#include "users/accounts.h"

namespace {
// Twips, inside the window.
constexpr int kLeft = 240, kWidth = 13350;
// The tabs and the learner page use this same body rectangle, so one stands in for the other
// rather than both being laid out.
constexpr int kBodyTop = 1140, kBodyHeight = 8520;
// The body ends at 1140 + 8520 = 9660 twips, so the button row starts 180 twips below it.
constexpr int kButtonTop = 9840, kButtonHeight = 450;

// A long header in short lines, so that number columns stay narrow.
QString HeaderLines(const QString& header) {
  // The parts are joined with '\n' and shown by the header in several lines; cells are not
  // wrapped.
  QStringList lines;
  // "(of 32)" and "above 0" stay whole.
  QString rest = QString(header)
                     .replace(QStringLiteral("(of "), QStringLiteral("(of\u00A0"))
                     .replace(QStringLiteral("above 0"), QStringLiteral("above\u00A00"));
  // The part up to and including ": " goes on its own line. The colon is searched for in the
  // original header but cut from rest; this works because both replacements swap a space for a
  // no-break space, keeping the length. For example, "Section: average above 0" gives "Section:"
  // here, and rest becomes "average above 0", where the last space is a no-break space.
  if (const qsizetype colon = header.indexOf(QStringLiteral(": ")); colon >= 0) {
    lines << rest.left(colon + 1);
    rest = rest.mid(colon + 2);
  }
  QString line;
  // Only ordinary spaces split words, so the no-break spaces keep "(of 32)" and "above 0" each as
  // one word.
  for (const QString& word : rest.split(u' ', Qt::SkipEmptyParts)) {
    // A line is closed when adding the next word and a space would pass 12 characters. Continuing
    // the example, "average" (7) plus 1 plus "above 0" (7) makes 15, so they go on two lines. A
    // single word longer than 12 characters is never broken and gets a line to itself.
    if (!line.isEmpty() && line.size() + 1 + word.size() > 12) {
      lines << line;
      line.clear();
    }
    line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
  }
  // Flushes the last line being built; it is empty only when the header had no words after the
  // colon.
  if (!line.isEmpty()) lines << line;
  return lines.join(u'\n');
}

// The table is read-only with one whole row selected at a time; activation of that row is what
// opens a learner.
QTableView* MakeTable(QWidget* parent, const QString& name, QAbstractItemModel* model) {
  auto* view = new QTableView(parent);
  view->setObjectName(name);
  view->setAccessibleName(name);
  view->setModel(model);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setTabKeyNavigation(false);  // Tab leaves the table, the arrows move in it
  view->setAlternatingRowColors(true);
  view->verticalHeader()->hide();
  // Bottom alignment lines up headers of different line counts along their lower edge.
  view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignBottom);
  view->setWordWrap(false);
  return view;
}

QPushButton* MakeButton(QWidget* parent, const QString& text, const QString& name, int left, int width) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setGeometry(TwipRect(left, kButtonTop, width, kButtonHeight));
  return b;
}

// Dates the printed pages from Now() in the system locale's short format.
QString Today() {
  return QLocale::system().toString(Now().date(), QLocale::ShortFormat);
}

// The shown rows of a model, as a table of their own (what is printed).
ClassTable ShownTable(const ClassTableModel& model) {
  // Copies the rows in shown order, so what is printed keeps the current sort and filter.
  ClassTable t;
  t.headers = model.table().headers;
  for (int r : model.shownRows()) t.rows.push_back(model.table().rows[r]);
  return t;
}
}  // namespace

// ---- the table model -------------------------------------------------------------------------

void ClassTableModel::setTable(ClassTable table) {
  // filter_ survives a new table, so the shown indexes are rebuilt against it.
  beginResetModel();
  table_ = std::move(table);
  shown_ = FilteredRows(table_, filter_);
  endResetModel();
}

// A reset rather than row insertions, since any number of rows can appear or vanish.
void ClassTableModel::setFilter(const QString& filter) {
  beginResetModel();
  filter_ = filter;
  shown_ = FilteredRows(table_, filter_);
  endResetModel();
}

// Maps a row as the view sees it to the row's source field. The result is -1 outside the shown
// range, which OpenLearner ignores.
int ClassTableModel::sourceOf(int shownRow) const {
  if (shownRow < 0 || shownRow >= static_cast<int>(shown_.size())) return -1;
  return table_.rows[shown_[shownRow]].source;
}

// A flat table: no item has children.
int ClassTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}
int ClassTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.headers.size());
}

QVariant ClassTableModel::data(const QModelIndex& index, int role) const {
  // Guards against an index from before the last reset; row numbers count shown rows, not table
  // rows.
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  const ClassCell& cell = table_.rows[shown_[index.row()]].cells[index.column()];
  switch (role) {
    case Qt::DisplayRole:
      return cell.text;
    case Qt::TextAlignmentRole:
      // Cells holding a number align right, and text cells align left.
      return QVariant::fromValue(
          Qt::Alignment((cell.value ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    case Qt::ToolTipRole:
      // The tooltip repeats the full column header, which the view shows wrapped, and says "none"
      // for an empty cell.
      return QStringLiteral("%1: %2").arg(table_.headers[index.column()],
                                          cell.text.isEmpty() ? QStringLiteral("none") : cell.text);
    default:
      return {};
  }
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  // The view gets the wrapped header; the tooltip keeps the one-line original.
  if (role == Qt::DisplayRole) return HeaderLines(table_.headers[section]);
  if (role == Qt::ToolTipRole) return table_.headers[section];
  return {};
}

// SortClassTable reorders table_.rows in place, so the old shown indexes point at other rows; they
// must be rebuilt before the reset ends.
void ClassTableModel::sort(int column, Qt::SortOrder order) {
  beginResetModel();
  SortClassTable(table_, column, order == Qt::DescendingOrder);
  shown_ = FilteredRows(table_, filter_);
  endResetModel();
}

// ---- the window ------------------------------------------------------------------------------

std::function<bool(QPrinter&, QWidget*)> ClassWindow::RunPrintDialog = [](QPrinter& printer,
                                                                          QWidget* parent) {
  // Allowing print to file lets the teacher save the pages as PDF.
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);  // saving as PDF
  return dialog.exec() == QDialog::Accepted;
};

std::function<QString(QWidget*, const QString&)> ClassWindow::AskSaveFileName = [](QWidget* parent,
                                                                                   const QString& suggested) {
  // QFileDialog returns an empty string when the dialog is cancelled.
  return QFileDialog::getSaveFileName(parent, QStringLiteral("Export as CSV"), suggested,
                                      QStringLiteral("CSV files (*.csv)"));
};

// The ok flag tells a cancelled prompt, which yields nullopt, from an accepted empty password.
std::function<std::optional<QString>(QWidget*)> ClassWindow::AskTeacherPassword = [](QWidget* parent) {
  bool ok = false;
  const QString typed =
      QInputDialog::getText(parent, QStringLiteral("Class"), QStringLiteral("Teacher's password:"),
                            QLineEdit::Password, QString(), &ok);
  return ok ? std::optional<QString>(typed) : std::nullopt;
};

// Builds both the class view and the learner page in one place. BackToClass at the end leaves only
// the class view showing, and because learner_ is still -1 it moves no focus.
ClassWindow::ClassWindow(QWidget* parent) : ChildWindow(parent) {
  setGeometry(0, 0, Px(House::kWindowWidth), Px(House::kWindowHeight));
  FillBackground(this, Qt::white, Qt::black);
  setFont(Verdana(9));

  auto* titleBox = new QWidget(this);
  titleBox->setObjectName("TitleBox");
  titleBox->setGeometry(TwipRect(kLeft, 120, kWidth, 600));
  FillBackground(titleBox, House::kCyan, Qt::black);
  Label3 = new QLabel(titleBox);
  Label3->setObjectName("Label3");
  Label3->setFont(Verdana(12, true));
  Label3->setGeometry(TwipRect(120, 0, kWidth - 240, 600));
  SetCaptionLabel(Label3);

  FolderLabel = new QLabel(this);
  FolderLabel->setObjectName("FolderLabel");
  FolderLabel->setGeometry(TwipRect(kLeft, 780, kWidth, 330));
  // The path is shown as typed, never read as rich text.
  FolderLabel->setTextFormat(Qt::PlainText);

  learners_ = new ClassTableModel(this);
  exercises_ = new ClassTableModel(this);

  Tabs = new QTabWidget(this);
  Tabs->setObjectName("Tabs");
  Tabs->setGeometry(TwipRect(kLeft, kBodyTop, kWidth, kBodyHeight));

  auto* learnersPage = new QWidget;
  auto* learnersLayout = new QVBoxLayout(learnersPage);
  auto* filterRow = new QHBoxLayout;
  auto* filterLabel = new QLabel(QStringLiteral("&Find a name:"), learnersPage);
  NameFilter = new QLineEdit(learnersPage);
  NameFilter->setObjectName("NameFilter");
  NameFilter->setAccessibleName(QStringLiteral("Find a name"));
  NameFilter->setClearButtonEnabled(true);
  NameFilter->setMaximumWidth(Px(4000));
  // The buddy makes the "&Find a name" mnemonic move focus to the filter.
  filterLabel->setBuddy(NameFilter);
  filterRow->addWidget(filterLabel);
  filterRow->addWidget(NameFilter);
  filterRow->addStretch();
  learnersLayout->addLayout(filterRow);
  LearnersView = MakeTable(learnersPage, QStringLiteral("Learners by section"), learners_);
  LearnersView->setAccessibleDescription(
      QStringLiteral("One row per learner. Enter opens the learner's work record. A score of 0 is kept "
                     "for an exercise opened and left, so averages are of the scores above 0."));
  learnersLayout->addWidget(LearnersView);
  Tabs->addTab(learnersPage, QStringLiteral("&Learners"));

  auto* exercisesPage = new QWidget;
  auto* exercisesLayout = new QVBoxLayout(exercisesPage);
  ExercisesView = MakeTable(exercisesPage, QStringLiteral("Exercises by class"), exercises_);
  ExercisesView->setAccessibleDescription(
      QStringLiteral("One row per exercise, the lowest class average first. A score of 0 is kept for an "
                     "exercise opened and left, so averages are of the scores above 0."));
  exercisesLayout->addWidget(ExercisesView);
  Tabs->addTab(exercisesPage, QStringLiteral("&Exercises"));

  auto* unreadPage = new QWidget;
  auto* unreadLayout = new QVBoxLayout(unreadPage);
  UnreadList = new QListWidget(unreadPage);
  UnreadList->setObjectName("UnreadList");
  UnreadList->setAccessibleName(QStringLiteral("Records that could not be read"));
  unreadLayout->addWidget(UnreadList);
  Tabs->addTab(unreadPage, QStringLiteral("Records not read"));

  // With sorting on, a header click calls ClassTableModel::sort.
  for (QTableView* view : {LearnersView, ExercisesView}) view->setSortingEnabled(true);
  // Only the learners table has a filter, and each keystroke re-filters it at once.
  connect(NameFilter, &QLineEdit::textChanged, learners_, &ClassTableModel::setFilter);
  // Enter and a double click both activate a row.
  connect(LearnersView, &QTableView::activated, this,
          [this](const QModelIndex& index) { OpenLearner(learners_->sourceOf(index.row())); });

  // Widths are in twips; Print starts 120 twips after Export's 1800.
  ExportButton = MakeButton(this, QStringLiteral("Export CSV..."), "ExportButton", kLeft, 1800);
  PrintButton = MakeButton(this, QStringLiteral("Print..."), "PrintButton", kLeft + 1920, 1215);
  CloseButton = MakeButton(this, QStringLiteral("Close"), "CloseButton", kLeft + kWidth - 1215, 1215);
  connect(ExportButton, &QPushButton::clicked, this, &ClassWindow::ExportCsv);
  connect(PrintButton, &QPushButton::clicked, this, &ClassWindow::Print);
  connect(CloseButton, &QPushButton::clicked, this, &ClassWindow::Close);

  // One learner's record: the table of the work record and its picture.
  LearnerPage = new QWidget(this);
  LearnerPage->setObjectName("LearnerPage");
  LearnerPage->setGeometry(TwipRect(kLeft, kBodyTop, kWidth, kBodyHeight));
  LearnerTitle = new QLabel(LearnerPage);
  LearnerTitle->setFont(Verdana(10, true));
  LearnerTitle->setGeometry(TwipRect(0, 0, kWidth, 360));
  learnerRecord_ = new QStandardItemModel(this);
  LearnerRecordView = MakeTable(LearnerPage, QStringLiteral("Work record"), learnerRecord_);
  LearnerRecordView->setSortingEnabled(false);
  LearnerRecordView->setGeometry(TwipRect(0, 420, 8400, kBodyHeight - 420));
  LearnerChart = new RecordChartWidget(LearnerPage);
  LearnerChart->setGeometry(TwipRect(8580, 420, kWidth - 8580, 6300));
  // Shares the Export button's place; the two sets of buttons are never shown together.
  PrintRecordButton = MakeButton(this, QStringLiteral("Print record..."), "PrintRecordButton", kLeft, 1800);
  BackButton =
      MakeButton(this, QStringLiteral("Back to the class"), "BackButton", kLeft + kWidth - 2100, 2100);
  connect(PrintRecordButton, &QPushButton::clicked, this, &ClassWindow::PrintLearnerRecord);
  connect(BackButton, &QPushButton::clicked, this, &ClassWindow::BackToClass);
  BackToClass();
}

ClassWindow::~ClassWindow() = default;

// cleanPath drops a trailing separator, so "C:/records/5B/" gives "5B" rather than an empty name.
QString ClassWindow::folderName() const {
  return QFileInfo(QDir::cleanPath(State().UsersFolder)).fileName();
}

void ClassWindow::OnTimer1() {
  const ProgramState& s = State();
  // Reads the folder again each time, so a learner's newer scores appear.
  records_ = ReadClassRecords(s.UsersFolder);
  Label3->setText(QStringLiteral("Class: ") + folderName());
  QString where = QStringLiteral("%1 learners' records in %2")
                      .arg(records_.learners.size())
                      .arg(QDir::toNativeSeparators(QDir::cleanPath(s.UsersFolder)));
  if (!records_.unread.empty())
    where += QStringLiteral("; %1 could not be read (see \"Records not read\")").arg(records_.unread.size());
  FolderLabel->setText(where);

  learners_->setTable(LearnersTable(records_, s.Catalog));
  exercises_->setTable(ExercisesTable(records_, s.Catalog));
  // sortByColumn calls the model's sort and also sets the header's sort indicator.
  LearnersView->sortByColumn(0, Qt::AscendingOrder);
  // Exercises sort by average, lowest first, which puts the hardest at the top as the accessible
  // description says.
  ExercisesView->sortByColumn(kExerciseAverageColumn, Qt::AscendingOrder);
  // Sizes the columns after the rows are in, so the widths fit the data.
  for (QTableView* view : {LearnersView, ExercisesView}) view->resizeColumnsToContents();

  UnreadList->clear();
  for (const UnreadRecord& u : records_.unread)
    UnreadList->addItem(u.fileName + QStringLiteral(": ") + u.reason);
  // A placeholder line keeps the tab from looking empty when every file was read.
  if (records_.unread.empty()) UnreadList->addItem(QStringLiteral("Every record could be read."));
  // Index 2 is the "Records not read" tab added in the constructor.
  Tabs->setTabText(2, QStringLiteral("Records not read (%1)").arg(records_.unread.size()));

  // When the filter held text, clearing it emits textChanged and shows every learner again.
  NameFilter->clear();
  Tabs->setCurrentIndex(0);
  BackToClass();
  LearnersView->setFocus();
  // Selects the first row so that Enter and the arrow keys work at once.
  if (learners_->rowCount() > 0) LearnersView->setCurrentIndex(learners_->index(0, 0));
}

void ClassWindow::OpenLearner(int learner) {
  // learner is an index into records_.learners; -1 and stale indexes do nothing.
  if (learner < 0 || learner >= static_cast<int>(records_.learners.size())) return;
  const ProgramState& s = State();
  const LearnerRecord& l = records_.learners[learner];
  learner_ = learner;
  LearnerTitle->setText(QStringLiteral("Work record of %1 (%2)").arg(l.name, l.fileName));
  learnerRecord_->clear();
  learnerRecord_->setHorizontalHeaderLabels(
      {QStringLiteral("Topic"), QStringLiteral("Best score"), QStringLiteral("Maximum possible")});
  for (const WorkRecordLine& line : WorkRecordTable(s.Catalog, l.scores)) {
    // Blank lines are left out; Heading lines get a bold topic below.
    if (line.kind == WorkRecordLine::Blank) continue;
    QList<QStandardItem*> row;
    // Score and maximum are trimmed because they are right-aligned in their cells.
    const QString texts[3] = {line.topic, line.score.trimmed(), line.maximum.trimmed()};
    for (int c = 0; c < 3; ++c) {
      auto* item = new QStandardItem(texts[c]);
      item->setEditable(false);
      if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      row << item;
    }
    if (line.kind == WorkRecordLine::Heading) {
      QFont bold = font();
      bold.setBold(true);
      row[0]->setFont(bold);
    }
    learnerRecord_->appendRow(row);
  }
  // A learner with no lines still gets one row saying so.
  if (learnerRecord_->rowCount() == 0)
    learnerRecord_->appendRow(new QStandardItem(QStringLiteral("No exercise opened yet")));
  LearnerRecordView->resizeColumnsToContents();
  LearnerChart->setRecord(l.scores, s.Catalog);

  // The learner page covers the tabs' rectangle, so the tabs and their buttons are hidden while it
  // shows.
  Tabs->hide();
  for (QWidget* w : {ExportButton, PrintButton, CloseButton}) w->hide();
  for (QWidget* w : {static_cast<QWidget*>(LearnerPage), static_cast<QWidget*>(PrintRecordButton),
                     static_cast<QWidget*>(BackButton)})
    w->show();
  LearnerRecordView->setFocus();
}

void ClassWindow::BackToClass() {
  for (QWidget* w : {static_cast<QWidget*>(LearnerPage), static_cast<QWidget*>(PrintRecordButton),
                     static_cast<QWidget*>(BackButton)})
    w->hide();
  Tabs->show();
  for (QWidget* w : {ExportButton, PrintButton, CloseButton}) w->show();
  // Focus returns to the table only when a learner page was open; learner_ = -1 then disables
  // printing the record.
  if (learner_ >= 0) LearnersView->setFocus();
  learner_ = -1;
}

void ClassWindow::ExportCsv() {
  // Tab 1 is Exercises. Any other tab, including "Records not read", exports the learners table.
  const bool exercises = Tabs->currentIndex() == 1;
  const ClassTableModel& model = exercises ? *exercises_ : *learners_;
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // This suggests, for example, "5B learners.csv" in the Documents folder.
  const QString suggested = QDir(folder).filePath(
      QStringLiteral("%1 %2.csv")
          .arg(folderName(), exercises ? QStringLiteral("exercises") : QStringLiteral("learners")));
  const QString path = AskSaveFileName(this, suggested);
  if (path.isEmpty()) return;
  const QByteArray bytes = ClassTableCsv(model.table(), model.shownRows());
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves any existing file as it was.
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
    Beep();
    ShowMessage(QStringLiteral("The file %1 could not be written.").arg(QDir::toNativeSeparators(path)));
  }
}

// Created only on first use and then reused.
QPrinter& ClassWindow::printer() {
  // Kept for the whole run, so the dialog opens with the printer and settings chosen last.
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

void ClassWindow::Print() {
  QPrinter& p = printer();
  p.setDocName(QStringLiteral("Quorvane class ") + folderName());
  if (!RunPrintDialog(p, this)) return;
  setCursor(Qt::WaitCursor);
  // Both tables are printed whatever the current tab, each as currently sorted and filtered. They
  // are held as locals because PrintedTable keeps only pointers to them.
  const ClassTable learners = ShownTable(*learners_), exercises = ShownTable(*exercises_);
  const bool printed =
      PrintClassTables(p, QStringLiteral("Quorvane class: ") + folderName(), Today(),
                       {{QStringLiteral("Learners by section"), &learners},
                        {QStringLiteral("Exercises by class, lowest average first"), &exercises}});
  // The cursor is restored before any message, so it never stays busy behind the dialog.
  unsetCursor();
  if (!printed) {
    Beep();
    ShowMessage(QStringLiteral("The class could not be printed."));
  }
}

void ClassWindow::PrintLearnerRecord() {
  // Has an effect only while a learner page is open.
  if (learner_ < 0) return;
  const LearnerRecord& l = records_.learners[learner_];
  QPrinter& p = printer();
  p.setDocName(QStringLiteral("Quorvane Work Record"));
  if (!RunPrintDialog(p, this)) return;
  setCursor(Qt::WaitCursor);
  PrintInput input;
  // PrintInput holds pointers into State() and records_, which stay valid through the call to
  // PrintWorkRecord.
  input.catalog = &State().Catalog;
  input.record = &l.scores;
  input.userName = l.name;
  input.date = Today();
  const bool printed = PrintWorkRecord(p, input);
  unsetCursor();
  if (!printed) {
    Beep();
    ShowMessage(QStringLiteral("The work record could not be printed."));
  }
}

void ClassWindow::Close() {
  // Shows the home screen before hiding this window.
  ShowHomeScreen();
  hide();
}

void RunClassCommand() {
  // A learner is refused. Without a teacher login, the teacher's password is asked for: cancelling
  // returns quietly, and a wrong password beeps.
  switch (ClassAccessNow()) {
    case ClassAccess::Refused:
      Beep();
      ShowMessage(QStringLiteral("Only the teacher can see the class."));
      return;
    case ClassAccess::AskPassword: {
      const std::optional<QString> typed = ClassWindow::AskTeacherPassword(MainFrameWidget());
      if (!typed) return;
      if (!OpensClass(*typed)) {
        Beep();
        ShowMessage(QStringLiteral("Incorrect password"));
        return;
      }
      break;
    }
    case ClassAccess::Open:
      break;
  }
  // This is reached only when access is open or the password opened the class.
  OpenWindow(QStringLiteral("Class"));
}

// "Class" here is the name RunClassCommand passes to OpenWindow.
QUORVANE_REGISTER_WINDOW(ClassWindow, "Class");
