/*
 * Drives the text pages window as the menu opens it, on a copy of the bundled course with manual
 * timers, a fixed clock, and https links caught by UrlCatcher instead of a browser. The slots
 * share one menu and one window, which is looked up by name each time. Before opening, each test
 * sets the current title in program state, and for the work record it also sets the scores. Timers
 * are advanced by hand, so delays such as the link opening are checked to the millisecond.
 * Printing goes through the replaceable RunPrintDialog hook, which here either cancels or writes a
 * PDF.
 */
#include <QAccessible>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QtTest>
#include <memory>

#include "app/menu_window.h"
#include "content/program_state.h"
#include "pages/text_pages_window.h"
#include "support/test_support.h"
#include "ui/clock.h"
#include "ui/frame_widget.h"
#include "ui/line_box_widget.h"
#include "ui/timer.h"
#include "ui/twips.h"

// Stands in for the browser.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  // Every address handed to the https handler, in order.
  QList<QUrl> urls;
 public slots:
  // Named open to match the slot name given to setUrlHandler.
  void open(const QUrl& url) { urls << url; }
};

class TextPagesTest : public QObject {
  Q_OBJECT

  TempProgramFolder folder_;
  std::unique_ptr<MainMenuWindow> menu_;
  UrlCatcher browser_;

  // CurrentTitle decides which page the window shows, so it must be set before opening; the 20 ms
  // of timers let the window finish its setup before the test looks at it.
  TextPagesWindow* Open(const QString& title) {
    State().CurrentTitle = title;
    OpenWindow("Exercise26");
    AdvanceTimers(20);
    return window();
  }
  static TextPagesWindow* window() { return static_cast<TextPagesWindow*>(FindChildWindow("Exercise26")); }
  static void Key(int key) {
    // Keys go to the focused control when there is one, as a real key press would.
    QWidget* target = window()->focusWidget() ? window()->focusWidget() : window();
    QTest::keyClick(target, static_cast<Qt::Key>(key));
  }
  // isVisibleTo judges a control against the window, whether or not the window itself is on
  // screen.
  static bool Shown(QWidget* w) { return w->isVisibleTo(window()); }
  // Every slot is set to everyExercise. Slot 0 is then set to -1 because it belongs to no
  // exercise, and the pairs override single exercises.
  static void Scores(int everyExercise, std::initializer_list<std::pair<int, int>> scores = {}) {
    auto& r = State().WorkRecord;
    r.fill(static_cast<std::int16_t>(everyExercise));
    r[0] = -1;
    for (auto [n, s] : scores) r[n] = static_cast<std::int16_t>(s);
  }
  // Counts page objects in the raw file; the lookahead keeps the /Pages tree node out of the
  // count. A file that will not open counts as 0.
  static int PdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return static_cast<int>(
        QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page(?!s)")));
  }

 private slots:
  void initTestCase() {
    folder_.startOnBundledCourse();
    QCOMPARE(static_cast<int>(State().Catalog.rows.size()), kCatalogRows);
    // This login name is what makes Open("Ann") show the work record below.
    State().Login.UserName = "Ann";
    // A fixed clock keeps the printed date the same on every run.
    SetClock([] { return QDateTime(QDate(2024, 3, 4), QTime(10, 0)); });
    // From here on, QDesktopServices calls browser_.open for each https address instead of
    // starting a browser.
    QDesktopServices::setUrlHandler("https", &browser_, "open");
    // The menu is made last, once the course, login and handlers are in place.
    menu_ = std::make_unique<MainMenuWindow>();
    menu_->LoadMainWindow();
  }

  void cleanupTestCase() {
    // Removed here so the handler no longer points at browser_ once the test object goes.
    QDesktopServices::unsetUrlHandler("https");
    SetClock({});
  }

  void listeningPageScrollsAndOpensLinksLater() {
    TextPagesWindow* w = Open("Listening");
    QCOMPARE(w->Label3->text(), QString("Listening"));
    QVERIFY(Shown(w->Picture2) && Shown(w->VScroll1));
    QVERIFY(!Shown(w->Picture3) && !Shown(w->Picture4));
    QCOMPARE(static_cast<int>(w->Link.size()), 20);
    // Every row of the page lies within the part the scroll bar reaches.
    for (QLabel* l : w->Link) QVERIFY(l->geometry().bottom() < w->Picture2->height());

    Key(Qt::Key_PageDown);
    QCOMPARE(w->VScroll1->value(), 7155);
    // The content is drawn from 60, shifted up by the scroll value and converted by Px.
    QCOMPARE(w->Picture2->y(), Px(60 - 7155));
    Key(Qt::Key_PageUp);
    QCOMPARE(w->VScroll1->value(), 5155);
    Key(Qt::Key_Home);
    QCOMPARE(w->VScroll1->value(), 0);
    Key(Qt::Key_End);
    QCOMPARE(w->VScroll1->value(), 7155);
    Key(Qt::Key_Return);  // swallowed: the page stays
    QVERIFY(w->isVisible());

    browser_.urls.clear();
    QTest::mouseClick(w->Link[3], Qt::LeftButton);
    // A clicked link changes colour at once, and the window shows a wait cursor.
    QCOMPARE(w->Link[3]->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x00));
    QCOMPARE(w->cursor().shape(), Qt::WaitCursor);
    // The browser is not called by 3500 ms but is by 3600 ms; then the cursors go back to the
    // arrow and the link's pointing hand.
    AdvanceTimers(3500);
    QVERIFY(browser_.urls.isEmpty());
    AdvanceTimers(100);
    QCOMPARE(browser_.urls, QList<QUrl>{QUrl("https://" + w->Link[3]->text())});
    QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(w->Link[3]->cursor().shape(), Qt::PointingHandCursor);

    // Reopening starts at the top again.
    Open("Listening");
    // Opening again reuses the same window object, so w still refers to it.
    QCOMPARE(w->VScroll1->value(), 0);
    // Closing hides the window and brings back the home screen.
    w->Close();
    QVERIFY(w->isHidden());
    QVERIFY(!FindChildWindow("HomeScreen")->isHidden());
  }

  void aboutPageShowsTheMarks() {
    TextPagesWindow* w = Open("About Quorvane");
    QCOMPARE(w->Label3->text(), QString("About Quorvane"));
    QVERIFY(Shown(w->Picture3));
    // The About page has no scroll bar; its content does not scroll.
    QVERIFY(!Shown(w->VScroll1) && !Shown(w->Picture2));
    for (QLabel* icon : w->IconBox) QVERIFY(!icon->pixmap().isNull());
    const QList<QLabel*> lines = w->Picture3->findChildren<QLabel*>();
    QVERIFY(
        std::any_of(lines.begin(), lines.end(), [](QLabel* l) { return l->text().contains("press F2"); }));
    Key(Qt::Key_End);  // no key is handled here
    QVERIFY(w->isVisible());
    // Space on Command1 closes the page as a click would.
    QTest::keyClick(w->Command1, Qt::Key_Space);
    QVERIFY(w->isHidden());
    QCOMPARE(menu_->focusWidget(), FindChildWindow("HomeScreen"));  // the keyboard is not lost
  }

  void workRecordTable() {
    // Four done exercises: 1 in Grammar, 34 and 35 in Vocabulary, and 80 in Use of English.
    Scores(-1, {{1, 0}, {34, 5}, {35, 55}, {80, 100}});
    TextPagesWindow* w = Open("Ann");
    QCOMPARE(w->Label3->text(), QString("Work record"));
    QVERIFY(Shown(w->Picture4));
    QVERIFY(!Shown(w->VScroll2));
    const QStringList topics = w->TextLabel[0]->rows();
    // Each group adds a heading and a blank line to its entries: 1 + 2, 2 + 2 and 1 + 2 lines.
    QCOMPARE(topics.size(), 3 + 4 + 3);
    QCOMPARE(topics[0], QString("Grammar:"));
    QCOMPARE(topics[1], State().Catalog.rows[0].CatalogTitle);
    QCOMPARE(topics[3], QString("Vocabulary:"));
    QCOMPARE(topics[7], QString("Use of English:"));
    // Rows 4 and 5 hold the Vocabulary scores, padded to three characters as in the pure table.
    QCOMPARE(w->TextLabel[1]->rows().mid(4, 2), (QStringList{"  5", " 55"}));
    QCOMPARE(w->TextLabel[1]->rows()[8], QString("100"));
    for (int i : {1, 2}) QCOMPARE(w->TextLabel[i]->alignment(), Qt::Alignment(Qt::AlignRight));

    // A listener hears the record a row at a time, each score with its topic and heading.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(w->Picture5);
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleTableInterface* cells = table->tableInterface();
    QCOMPARE(cells->rowCount(), static_cast<int>(topics.size()));
    QCOMPARE(cells->columnCount(), 3);
    // Children run row by row, three per row, so row 4 starts at child 4 × 3 = 12.
    const QStringList row4 = {table->child(12)->text(QAccessible::Name),
                              table->child(13)->text(QAccessible::Name),
                              table->child(14)->text(QAccessible::Name)};
    // The accessible score is the trimmed text, "5" rather than "  5".
    QCOMPARE(row4, (QStringList{topics[4], "5", w->TextLabel[2]->rows()[4].trimmed()}));
    const QList<QAccessibleInterface*> heads = cells->cellAt(4, 1)->tableCellInterface()->columnHeaderCells();
    QCOMPARE(heads.size(), 1);
    QCOMPARE(heads[0]->text(QAccessible::Name), QString("Best score"));
    // The cells stand where their text is drawn.
    QVERIFY(table->child(13)->rect().intersects(
        QRect(w->TextLabel[1]->mapToGlobal(QPoint(0, 0)), w->TextLabel[1]->size())));
    w->Close();
  }

  void emptyRecordHasNothingToShow() {
    // No exercise done.
    Scores(-1);
    MessageRecorder messages;
    TextPagesWindow* w = Open("Ann");
    // One message and one beep, and the window never appears.
    QCOMPARE(messages.messages, QStringList{"Nothing to show"});
    QCOMPARE(messages.beeps, 1);
    QVERIFY(w->isHidden());
    QVERIFY(!FindChildWindow("HomeScreen")->isHidden());
  }

  void longRecordScrollsAndPrints() {
    // Every exercise is done with 0, plus scores of one, two and three digits; that is enough to
    // need scrolling and to fill three printed pages.
    Scores(0, {{1, 5}, {2, 55}, {3, 100}});
    TextPagesWindow* w = Open("Ann");
    QVERIFY(Shown(w->VScroll2));
    const int max = w->VScroll2->maximum(), large = w->VScroll2->pageStep();
    QVERIFY(max > 0);
    // The Page Down step is a fifth of the maximum, rounded.
    QCOMPARE(large, qRound(max / 5.0));
    Key(Qt::Key_PageDown);
    QCOMPARE(w->VScroll2->value(), large);
    // The topic column moves up from 60 by the scroll value.
    QCOMPARE(w->TextLabel[0]->y(), Px(60 - large));
    Key(Qt::Key_End);
    QCOMPARE(w->VScroll2->value(), max);
    // Page Down at the bottom stays at the maximum.
    Key(Qt::Key_PageDown);
    QCOMPARE(w->VScroll2->value(), max);
    Key(Qt::Key_Home);
    QCOMPARE(w->VScroll2->value(), 0);

    MessageRecorder messages;
    const QString pdf = folder_.path() + "record.pdf";
    int dialogs = 0;
    // Returning false stands for a cancelled print dialog: no file is written.
    TextPagesWindow::RunPrintDialog = [&](QPrinter&, QWidget*) { return ++dialogs, false; };
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    QCOMPARE(dialogs, 1);
    QVERIFY(!QFile::exists(pdf));

    // The hook sets up the printer itself, so the print goes to an A4 PDF file without a dialog.
    TextPagesWindow::RunPrintDialog = [&](QPrinter& printer, QWidget*) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      printer.setPageSize(QPageSize(QPageSize::A4));
      return true;
    };
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    // Neither the cancelled print nor this one showed a message.
    QVERIFY(messages.messages.isEmpty());
    // The full record spreads over three A4 pages.
    QCOMPARE(PdfPages(pdf), 3);
    // The wait cursor is gone once printing returns.
    QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);

    // Where poppler's pdftotext happens to be installed, read the pages back.
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // Skipped when the tool is absent. Otherwise the title and login name must be on the first
    // page, and the column heading must be repeated on the next two.
    if (!pdftotext.isEmpty()) {
      QProcess p;
      p.start(pdftotext, {"-layout", pdf, "-"});
      QVERIFY(p.waitForFinished());
      // pdftotext separates pages with form feeds.
      const QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QChar('\f'));
      QVERIFY(pages.size() >= 3);
      QVERIFY(pages[0].contains("Quorvane Work Record"));
      QVERIFY(pages[0].contains("Name: Ann"));
      for (int i : {1, 2})
        QVERIFY(pages[i].contains(QRegularExpression("Topic\\s+Best\\s+Score\\s+Maximum possible")));
    }
    w->Close();
  }
};

QTEST_MAIN(TextPagesTest)
#include "text_pages_qtest.moc"
