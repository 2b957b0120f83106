#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

#include "exercises/choice/match_reorder.h"
#include "exercises/exercise_window_harness.h"
#include "support/test_support.h"
#include "ui/random.h"

// The reorder engines on the bundled course: the answers are put into their rows with
// the mouse (drag one answer onto another) and with the keyboard alone (Tab, Space, Up
// and Down, Ctrl+Enter).
class MatchReorderWindowTest : public QObject, ExerciseWindowHarness {
  Q_OBJECT
  MessageRecorder messages;
  TempProgramFolder dir;

  QWidget* tile(int k) { return control<QWidget>(QStringLiteral("WordBox_%1").arg(k)); }
  QWidget* word(int k) { return control<QWidget>(QStringLiteral("Label6_%1").arg(k)); }
  // The row each shown tile stands in, read from the screen: rows go down the page.
  int rowOf(int k) {
    std::vector<int> tops;
    for (int j = 0; j < window()->Run.PageCount; ++j) tops.push_back(tile(j)->y());
    const int first = control<QWidget>("QuestionBox_0")->y();
    const int pitch = control<QWidget>("QuestionBox_1")->y() - first;
    return (tile(k)->y() - first + pitch / 2) / pitch;
  }
  int tileInRow(int r) {
    for (int k = 0; k < window()->Run.PageCount; ++k)
      if (rowOf(k) == r) return k;
    return -1;
  }
  void drag(int k, int onto) {
    QWidget* from = word(k);
    const QPoint to = from->mapFromGlobal(word(onto)->mapToGlobal(word(onto)->rect().center()));
    QTest::mousePress(from, Qt::LeftButton, {}, from->rect().center());
    QTest::mouseMove(from, to);
    QTest::mouseRelease(from, Qt::LeftButton, {}, to);
  }
  void checkPage() { QTest::mouseClick(control<QPushButton>("Command4"), Qt::LeftButton); }
  std::vector<QString> marks() {
    std::vector<QString> m;
    for (int i = 0; i < window()->Run.PageCount; ++i) m.push_back(mark(i));
    return m;
  }

 private slots:
  void initTestCase() { QVERIFY(StartOnBundledCourse(dir, 4)); }
  void cleanupTestCase() { delete menu; }

  // Every entry opens in its engine, and every question and answer of its file fits its
  // strip or tile on one line.
  void everyEntryOpensAndFits() {
    const QStringList twelve = {
        "Business Jargon",  "Up and Down",      "On and Off",       "In and Out",       "Other Phrasal Verbs",
        "Common Phrases 1", "Common Phrases 2", "Common Phrases 3", "Common Phrases 4", "Common Phrases 5"};
    for (const QString& title : twelve + QStringList{"Proverbs", "More Wise Sayings"}) {
      form = twelve.contains(title) ? "Exercise12" : "Exercise14";
      open(title);
      const int count = loaded().File.Header.ItemCount;
      QCOMPARE(count % 10, 0);
      QLabel* question = control<QLabel>("Label2_0");
      QLabel* answer = control<QLabel>("Label6_0");
      for (int r = 1; r <= count; ++r) {
        const ReorderItem item =
            ReorderTexts(form == "Exercise12" ? 12 : 14, loaded().File.Item(r, 1), loaded().File.Item(r, 2));
        if (question->fontMetrics().horizontalAdvance(item.question) > question->width() ||
            answer->fontMetrics().horizontalAdvance(item.answer) > answer->width())
          QFAIL(qPrintable(title + ": too long: " + item.question + " / " + item.answer));
      }
    }
  }

  // Type 12 with the mouse: a first check marks what the shuffle got right; drags put the
  // rest right, a second check gives them Face1; a reveal swaps a tile into its row.
  void mouseFinishesPages() {
    form = "Exercise12";
    open("Up and Down");
    QCOMPARE(text("Label3"), QString("Idioms: Phrasal Verbs: Up and Down (1 to 10 of 20)"));
    QVERIFY(!control<QWidget>("Label5")->isVisible());
    QVERIFY(control<QWidget>("Picture1")->isVisible());
    QCOMPARE(focus(), control<QWidget>("Background"));

    std::vector<bool> rightAtFirst;
    for (int k = 0; k < 10; ++k) rightAtFirst.push_back(rowOf(k) == k);
    checkPage();
    for (int k = 0; k < 10; ++k) {
      QCOMPARE(mark(k), QString(rightAtFirst[k] ? "Face2.bmp" : "Face3.bmp"));
      QCOMPARE(tile(k)->isEnabled(), !rightAtFirst[k]);
    }
    const int firstPoints = static_cast<int>(std::count(rightAtFirst.begin(), rightAtFirst.end(), true));
    QCOMPARE(int(loaded().Score.PageScore), firstPoints);

    // A wrong slot revealed: its tile comes into its row, the tile there goes where it was.
    const int q = int(std::find(rightAtFirst.begin(), rightAtFirst.end(), false) - rightAtFirst.begin());
    const int from = rowOf(q), lodger = tileInRow(q);
    clickMark(q);
    QCOMPARE(rowOf(q), q);
    QCOMPARE(rowOf(lodger), from);
    QCOMPARE(mark(q), QString("Face1.bmp"));
    QVERIFY(!tile(q)->isEnabled());

    // A drag onto a locked answer does nothing.
    const int free = tileInRow(from);
    drag(free, q);
    QCOMPARE(rowOf(free), from);
    QCOMPARE(rowOf(q), q);

    for (int r = 0; r < 10; ++r) {
      const int k = r;
      if (rowOf(k) == r) continue;
      drag(k, tileInRow(r));
      QCOMPARE(rowOf(k), r);
      QVERIFY(control<QWidget>(QStringLiteral("WordBox_%1").arg(k))->accessibleName().contains("picked"));
    }
    QVERIFY(!control<QWidget>("PagePanel")->isVisible());
    checkPage();
    for (int k = 0; k < 10; ++k) QCOMPARE(mark(k), QString(rightAtFirst[k] ? "Face2.bmp" : "Face1.bmp"));
    QVERIFY(control<QWidget>("PagePanel")->isVisible());
    QCOMPARE(text("PageScoreLine"), QStringLiteral("You scored %1 out of 10").arg(firstPoints));
    QVERIFY(!control<QWidget>("Command4")->isEnabled());

    // Help of kind 5 shows the list of the file.
    QTest::mouseClick(control<QWidget>("HelpLabel"), Qt::LeftButton);
    RunTimersUntilIdle();
    ChildWindow* help = FindChildWindow("HelpPage5");
    QVERIFY(help->isVisible());
    help->hide();
  }

  // Type 14 by keyboard alone: Tab to an answer, Space picks it, Up moves it to its row,
  // Ctrl+Enter marks the page, Enter on the result box goes on.
  void keyboardFinishesAPage() {
    form = "Exercise14";
    open("Proverbs");
    QVERIFY(!control<QWidget>("Picture1")->isVisible());
    for (int pageNo = 0; pageNo < 2; ++pageNo) {
      QCOMPARE(focus(), control<QWidget>("Background"));
      for (int r = 0; r < 10; ++r) {
        if (rowOf(r) == r) continue;
        for (int tabs = 0; focus() != tile(r) && tabs < 12; ++tabs) QTest::keyClick(focus(), Qt::Key_Tab);
        QCOMPARE(focus(), tile(r));
        QTest::keyClick(focus(), Qt::Key_Space);
        QVERIFY(tile(r)->accessibleName().endsWith(QStringLiteral("picked, row %1").arg(rowOf(r) + 1)));
        for (int up = rowOf(r) - r; up > 0; --up) QTest::keyClick(focus(), Qt::Key_Up);
        QCOMPARE(rowOf(r), r);
        QCOMPARE(focus(), tile(r));
      }
      QTest::keyClick(focus(), Qt::Key_Return, Qt::ControlModifier);
      for (const QString& m : marks()) QVERIFY(m == "Face2.bmp");
      QCOMPARE(int(loaded().Score.PageScore), 10);
      const char* panel = pageNo == 0 ? "PagePanel" : "FinalPanel";
      QVERIFY(control<QWidget>(panel)->isVisible());
      QTest::keyClick(focus(), Qt::Key_Return);
      RunTimersUntilIdle();
    }
    QCOMPARE(int(loaded().Score.TotalScore), 20);
    QVERIFY(!window()->isVisible());
  }

  // Up and Down jump the rows locked by a check; Escape puts the answer down.
  void keysJumpLockedRows() {
    form = "Exercise12";
    open("Common Phrases 1");
    // Rows 1 and 2 right and locked, everything else wrong.
    for (int r = 1; r <= 2; ++r)
      if (rowOf(r) != r) drag(r, tileInRow(r));
    for (int r = 0; r < 10; ++r)
      if (r != 1 && r != 2 && rowOf(r) == r) drag(r, tileInRow(r == 9 ? 0 : (r == 0 ? 3 : r + 1)));
    checkPage();
    QCOMPARE(mark(1), QString("Face2.bmp"));
    QCOMPARE(mark(2), QString("Face2.bmp"));
    const int below = tileInRow(3), top = tileInRow(0);
    tile(below)->setFocus();
    QTest::keyClick(tile(below), Qt::Key_Space);
    QTest::keyClick(tile(below), Qt::Key_Up);
    QCOMPARE(rowOf(below), 0);
    QCOMPARE(rowOf(top), 3);
    QTest::keyClick(tile(below), Qt::Key_Escape);
    QVERIFY(!tile(below)->accessibleName().contains("picked"));
    QTest::keyClick(tile(below), Qt::Key_Down);
    QCOMPARE(rowOf(below), 0);  // nothing moves without a picked answer

    // Kind 3: the phrase list, and the exercise stays on screen when it closes.
    QTest::mouseClick(control<QWidget>("HelpLabel"), Qt::LeftButton);
    RunTimersUntilIdle();
    ChildWindow* help = FindChildWindow("HelpPage3");
    QVERIFY(help->isVisible());
    QTest::mouseClick(help->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QVERIFY(!help->isVisible());
    QVERIFY(window()->isVisible());
  }

  // The Help box of type 12 by kind: 1 the word table, 2 a notes file, 4 nothing.
  void helpOfEachKind() {
    form = "Exercise12";
    const QByteArray items = "\"tidy up\",\"make a room neat\"\r\n\"wash up\",\"clean the dishes\"\r\n0\r\n";
    const struct {
      QByteArray header;
      const char* page;
    } kinds[] = {{"12,1,\"Match.\",\"Idioms:\",2\r\n", "HelpPage1"},
                 {"12,2,\"Irregular Verbs\",\"Match.\",\"Idioms:\",2\r\n", "HelpPage2"},
                 {"12,4,\"Match.\",\"Idioms:\",2\r\n", nullptr}};
    for (const auto& kind : kinds) {
      dir.write("Exercises/Common Phrases 5.txt", kind.header + items);
      open("Common Phrases 5");
      for (const char* name : {"HelpPage1", "HelpPage2", "HelpPage4"}) FindChildWindow(name)->hide();
      QTest::mouseClick(control<QWidget>("HelpLabel"), Qt::LeftButton);
      RunTimersUntilIdle();
      for (const char* name : {"HelpPage1", "HelpPage2", "HelpPage4"})
        QCOMPARE(FindChildWindow(name)->isVisible(), kind.page && QByteArray(name) == kind.page);
    }
  }
};

QTEST_MAIN(MatchReorderWindowTest)
#include "match_reorder_qtest.moc"
