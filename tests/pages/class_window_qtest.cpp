/*
 * Drives the teacher's class window through the real menu. User command 4 opens it behind a
 * replaceable password prompt. The tests then check the learner and exercise tables, sorting, the
 * name filter, a learner's work-record page, CSV export and printing. The slots run in declaration
 * order and share one window and the user files written in initTestCase. Later tests therefore
 * rely on the window the password test opened and on the sort order the previous test left. The
 * clock is pinned, and each dialog hook is replaced by a lambda so no dialog appears.
 */
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>
#include <memory>

#include "app/menu_window.h"
#include "app/user_commands_window.h"
#include "content/program_state.h"
#include "pages/class_window.h"
#include "pages/record_chart_widget.h"
#include "support/test_support.h"
#include "ui/clock.h"
#include "ui/frame_widget.h"
#include "ui/timer.h"
#include "users/accounts.h"
#include "users/user_file.h"

class ClassWindowTest : public QObject {
  Q_OBJECT

  TempProgramFolder folder_;
  std::unique_ptr<MainMenuWindow> menu_;

  // Writes a learner file in the byte format the program reads, with a fixed 24-character filler;
  // score n goes in slot n.
  void WriteUser(const QString& file, const QString& name, std::initializer_list<std::pair<int, int>> scores,
                 const QString& password = "pw") {
    UserFile u;
    u.Password = password;
    u.Name = name;
    for (auto [n, s] : scores) u.Scores[n] = static_cast<std::int16_t>(s);
    folder_.write("Users/" + file, UserFileBytes(u, QString(24, u'q')));
  }
  static ClassWindow* window() { return static_cast<ClassWindow*>(FindChildWindow("Class")); }
  // Visibility is judged against the class window, so its inner pages can be compared while it is
  // open.
  static bool Shown(QWidget* w) { return w->isVisibleTo(window()); }
  static QString Cell(QTableView* view, int row, int column) {
    return view->model()->index(row, column).data().toString();
  }
  static QStringList Column(QTableView* view, int column) {
    QStringList out;
    for (int r = 0; r < view->model()->rowCount(); ++r) out << Cell(view, r, column);
    return out;
  }
  // Twenty timer ticks let the window appear before the test looks it up.
  static void Open() {
    RunUserCommand(4);
    AdvanceTimers(20);
  }

 private slots:
  void initTestCase() {
    folder_.startOnBundledCourse();
    // A fixed time keeps the date in the printout the same on every run.
    SetClock([] { return QDateTime(QDate(2024, 3, 4), QTime(10, 0)); });
    // Anna: Grammar done well; Ben: two exercises opened and left; Zoë: one exercise, low.
    WriteUser("anna.txt", "Anna", {{1, 18}, {2, 9}, {33, 10}});
    WriteUser("ben.txt", "Ben", {{1, 0}, {2, 0}});
    WriteUser("zoë.txt", "Zoë Ölund", {{1, 3}});
    WriteUser("teacher.txt", "Teacher", {{1, 1}}, "chalk");
    // This one-line file gives the unread list its single entry.
    folder_.write("Users/broken.txt", "only one line\r\n");
    // The teacher's password is read from the files just written, so "chalk" is what the prompt
    // must match.
    ReadTeacherPassword();
    menu_ = std::make_unique<MainMenuWindow>();
    menu_->LoadMainWindow();
  }

  void cleanupTestCase() { SetClock({}); }

  void aLearnerLoggedInCannotOpenTheClass() {
    MessageRecorder messages;
    int asked = 0;
    // The counter shows whether the prompt was ever shown.
    ClassWindow::AskTeacherPassword = [&](QWidget*) { return ++asked, std::optional<QString>("chalk"); };
    State().Login.UserName = "Anna";
    State().Login.FileKey = "anna";
    Open();
    QCOMPARE(messages.last(), QString("Only the teacher can see the class."));
    QCOMPARE(asked, 0);  // not even the teacher's password lets a learner's session in
    QVERIFY(!window() || window()->isHidden());
    // Logging out also leaves the following tests with no learner session.
    RunUserCommand(3);  // log out: the entry is there again
    QVERIFY(MenuEnabled("MenuUser_4"));
  }

  void theTeachersPasswordOpensTheClass() {
    MessageRecorder messages;
    // The comparison is case-sensitive, so "Chalk" is refused.
    ClassWindow::AskTeacherPassword = [](QWidget*) { return std::optional<QString>("Chalk"); };
    Open();
    QCOMPARE(messages.last(), QString("Incorrect password"));
    QVERIFY(!window() || window()->isHidden());

    ClassWindow::AskTeacherPassword = [](QWidget*) { return std::optional<QString>("chalk"); };
    Open();
    ClassWindow* w = window();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->Label3->text(), QString("Class: Users"));
    // The teacher is no learner; the broken file is listed with its reason.
    QCOMPARE(Column(w->LearnersView, 0), (QStringList{"Anna", "Ben", "Zoë Ölund"}));
    QCOMPARE(w->UnreadList->count(), 1);
    QVERIFY(w->UnreadList->item(0)->text().startsWith("broken.txt: line"));
    QVERIFY(messages.messages.size() == 1);  // nothing more was said
  }

  void tablesShowSortAndOpenALearner() {
    ClassWindow* w = window();
    QTableView* learners = w->LearnersView;
    // Anna's row: two Grammar exercises, 18 and 9 of 20.
    QCOMPARE(Cell(learners, 0, 1), QString("2"));
    QCOMPARE(Cell(learners, 0, 2), QString("68%"));
    QCOMPARE(Cell(learners, 1, 2), QString());  // Ben only opened: no average, not 0%
    QCOMPARE(learners->model()->headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString(),
             QString("Grammar: average % of scores above 0"));

    // A click on the total average's header sorts; again, the other way.
    const int total = learners->model()->columnCount() - 1;
    learners->horizontalHeader()->setSortIndicator(total, Qt::AscendingOrder);
    QCOMPARE(Column(learners, 0), (QStringList{"Zoë Ölund", "Anna", "Ben"}));
    learners->horizontalHeader()->setSortIndicator(total, Qt::DescendingOrder);
    QCOMPARE(Column(learners, 0), (QStringList{"Anna", "Zoë Ölund", "Ben"}));  // no figure stays last

    // The exercise the class finds hardest comes first: 33 (10 of 60), 2 (9 of 20), 1 (18 and 3 of 20).
    QCOMPARE(Column(w->ExercisesView, 0).mid(0, 3), (QStringList{"33", "2", "1"}));
    // Row 2 is exercise 1. Ben's 0 counts as opened but not scored, and the lowest figure is 3 of
    // 20, 15%.
    QCOMPARE(Cell(w->ExercisesView, 2, 3), QString("3"));  // opened by all three
    QCOMPARE(Cell(w->ExercisesView, 2, 4), QString("2"));  // scored above 0 by two
    QCOMPARE(Cell(w->ExercisesView, 2, 6), QString("15%"));

    // The name filter.
    QTest::keyClicks(w->NameFilter, "zo");
    QCOMPARE(Column(learners, 0), QStringList{"Zoë Ölund"});
    w->NameFilter->clear();

    // A double click opens Anna's work record; "Back" comes back; Enter opens Ben's.
    const QRect anna = learners->visualRect(learners->model()->index(0, 0));
    QTest::mouseClick(learners->viewport(), Qt::LeftButton, {},
                      anna.center());  // the press a double click follows
    QTest::mouseDClick(learners->viewport(), Qt::LeftButton, {}, anna.center());
    QVERIFY(Shown(w->LearnerPage) && !Shown(w->Tabs));
    QVERIFY(w->LearnerTitle->text().contains("Anna"));
    QCOMPARE(Cell(w->LearnerRecordView, 0, 0), QString("Grammar:"));
    QCOMPARE(Cell(w->LearnerRecordView, 1, 1), QString("18"));
    QCOMPARE(w->LearnerChart->sections()[0].opened, 2);
    w->BackButton->click();
    QVERIFY(Shown(w->Tabs) && !Shown(w->LearnerPage));
    // Row 2 is Ben only because the descending sort above is still in force.
    learners->setCurrentIndex(learners->model()->index(2, 0));
    learners->setFocus();
    QTest::keyClick(learners, Qt::Key_Return);
    QVERIFY(w->LearnerTitle->text().contains("Ben"));
    w->BackButton->click();
  }

  void exportsAndPrints() {
    ClassWindow* w = window();
    const QString csv = folder_.path() + "class.csv";
    QString suggested;
    ClassWindow::AskSaveFileName = [&](QWidget*, const QString& s) { return suggested = s, csv; };
    w->Tabs->setCurrentIndex(0);
    w->ExportButton->click();
    // The suggestion ends with the folder name and the learners tab. The file holds a header line
    // and one line per learner, four in all.
    QVERIFY(suggested.endsWith("Users learners.csv"));
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[0].startsWith("Learner,Grammar: opened (of 32),Grammar: average % of scores above 0,"));
    QVERIFY(lines.filter(QRegularExpression("^Zoë Ölund,1,\\d+,")).size() == 1);

    // Cancelled, nothing is printed; a PDF holds both tables with the date and the folder.
    const QString pdf = folder_.path() + "class.pdf";
    // A false return means the dialog was cancelled, so no PDF is written.
    ClassWindow::RunPrintDialog = [](QPrinter&, QWidget*) { return false; };
    w->PrintButton->click();
    QVERIFY(!QFile::exists(pdf));
    ClassWindow::RunPrintDialog = [&](QPrinter& printer, QWidget*) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      return true;
    };
    MessageRecorder messages;
    w->PrintButton->click();
    QVERIFY(messages.messages.isEmpty());
    QVERIFY(QFileInfo(pdf).size() > 0);
    // The text check runs only where pdftotext is installed; otherwise a non-empty file is all
    // that is checked.
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (!pdftotext.isEmpty()) {
      QProcess p;
      p.start(pdftotext, {"-layout", pdf, "-"});
      QVERIFY(p.waitForFinished());
      const QString text = QString::fromUtf8(p.readAllStandardOutput());
      for (const char* shown : {"Quorvane class: Users", "Date: ", "Learners by section", "Zoë Ölund",
                                "Exercises by class", "Present Simple"})
        QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
    }
    w->Close();
    QVERIFY(w->isHidden());
  }
};

QTEST_MAIN(ClassWindowTest)
#include "class_window_qtest.moc"
