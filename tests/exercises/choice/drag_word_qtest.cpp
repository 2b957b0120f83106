#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QtTest>

#include "exercises/choice/drag_word.h"
#include "exercises/exercise_window_harness.h"
#include "exercises/framework/tile_widget.h"
#include "support/test_support.h"
#include "ui/child_window_widget.h"
#include "ui/random.h"
#include "ui/twips.h"

// Exercise4 and Exercise6 on the bundled course: pages finished by mouse and by keyboard.
class DragWordWindowTest : public QObject, ExerciseWindowHarness {
  Q_OBJECT
  TempProgramFolder dir;

  TileWidget* tile(int k) { return control<TileWidget>(QStringLiteral("WordBox_%1").arg(k)); }
  QLabel* question(int q) { return control<QLabel>(QStringLiteral("Label2_%1").arg(q)); }
  QWidget* dropPlace(int q) { return control<QWidget>(QStringLiteral("DropPlace_%1").arg(q)); }
  QWidget* background() { return control<QWidget>("Background"); }
  int pageCount() { return window()->Run.PageCount; }

  void drag(int k, QWidget* over, QPoint at) { dragWord(tile(k)->Label6, over, at); }
  void dragTo(int k, int q) { drag(k, dropPlace(q), dropPlace(q)->rect().center()); }
  void dragHome(int k) { drag(k, background(), QPoint(4, 4)); }
  QPoint homeOf(int k) {
    // Tiles at home stand in distinct cells below (type 4) or beside (type 6) the questions.
    return tile(k)->pos();
  }

  // By keyboard only: Tab to tile k, pick it, step to question q, drop.
  void keyDrop(int k, int q) {
    for (int n = 0; n < 40 && QApplication::focusWidget() != tile(k); ++n)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tile(k));
    QTest::keyClick(tile(k), Qt::Key_Space);
    auto* tray = window()->findChild<TileTray*>();
    for (int n = 0; n < 20 && tray->ChosenTarget() != q; ++n) QTest::keyClick(tile(k), Qt::Key_Down);
    QCOMPARE(tray->ChosenTarget(), q);
    QTest::keyClick(tile(k), Qt::Key_Return);
  }

 private slots:
  void initTestCase() { QVERIFY(StartOnBundledCourse(dir, 3)); }
  void cleanupTestCase() { delete menu; }

  // Type 4, file order: a page by mouse, with the wrong tile that blocks and is sent home.
  void compoundNounsByMouse() {
    form = "Exercise4";
    open("Compound Nouns");
    QCOMPARE(text("Label3"), QString("Vocabulary: Nouns: Compound Nouns (1 to 12 of 36)"));
    QCOMPARE(text("Label5"), QString("0 / 12  (0 / 36)"));
    QCOMPARE(question(0)->text(), QString("foot"));  // file order
    QCOMPARE(question(11)->text(), QString("post"));
    QSet<QPoint> cells;
    for (int k = 0; k < 12; ++k) {
      QVERIFY(tile(k)->isVisible());
      QVERIFY(tile(k)->y() > question(5)->parentWidget()->geometry().bottom());
      cells.insert(homeOf(k));
    }
    QCOMPARE(cells.size(), 12);
    QCOMPARE(tile(0)->Word(), QString("ball"));

    // Wrong: the tile stays on the question and blocks it.
    const QPoint home3 = homeOf(3);
    dragTo(3, 0);
    QCOMPARE(mark(0), QString("Face3.bmp"));
    QCOMPARE(text("Label5"), QString("0 / 12"));
    QVERIFY(homeOf(3) != home3);
    const QPoint home0 = homeOf(0);
    drag(0, tile(3), tile(3)->rect().center());  // onto the wrong tile: nothing
    dragTo(0, 0);
    QCOMPARE(homeOf(0), home0);
    QCOMPARE(mark(0), QString("Face3.bmp"));
    // Sent home on the grey background: the question is free; the right tile then scores nothing.
    dragHome(3);
    QCOMPARE(homeOf(3), home3);
    dragTo(0, 0);
    QCOMPARE(mark(0), QString("Face1.bmp"));
    QCOMPARE(question(0)->text(), QString("football"));
    QVERIFY(!tile(0)->isVisible());
    QVERIFY(!control<QWidget>("Line2_0")->isVisible());

    // A reveal sends a wrong tile home and finishes the question.
    const QPoint home5 = homeOf(5);
    dragTo(5, 4);
    QCOMPARE(mark(4), QString("Face3.bmp"));
    clickMark(4);
    QCOMPARE(mark(4), QString("Face1.bmp"));
    QCOMPARE(homeOf(5), home5);
    QCOMPARE(question(4)->text(), QString("lighthouse"));
    clickMark(4);  // again: nothing
    QCOMPARE(window()->Run.FinishedOnPage, 2);

    for (int q = 1; q < 12; ++q)
      if (q != 4) dragTo(q, q);
    QCOMPARE(question(1)->text(), QString("bedroom"));
    QVERIFY(panel("PagePanel")->isVisible());
    QCOMPARE(text("PageScoreLine"), QString("You scored 10 out of 12"));
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    RunTimersUntilIdle();
    QCOMPARE(text("Label3"), QString("Vocabulary: Nouns: Compound Nouns (13 to 24 of 36)"));
    QCOMPARE(text("Label5"), QString("0 / 12  (10 / 36)"));
    QCOMPARE(question(0)->text(), QString("tooth"));
    QVERIFY(control<QWidget>("Line2_0")->isVisible());
    QVERIFY(tile(0)->isVisible());
    QTest::mouseClick(control<QPushButton>("Command3"), Qt::LeftButton);
    QVERIFY(!window()->isVisible());
  }

  // Type 4 under a pair title: the right tile stays beside its question, both grey; Help opens HelpPage4.
  void pairsStaySideBySide() {
    form = "Exercise4";
    open("US English");
    const QString british = question(2)->text();
    dragTo(2, 2);
    QCOMPARE(mark(2), QString("Face2.bmp"));
    QCOMPARE(question(2)->text(), british);
    QVERIFY(tile(2)->isVisible());
    QVERIFY(!tile(2)->isEnabled());
    QVERIFY(!question(2)->isEnabled());
    QCOMPARE(tile(2)->pos(), QuestionStrip(2)->pos() + QPoint(Px(kDropLeftType4), Px(kDropTop)));
    clickMark(7);  // revealed: the tile comes to its question
    QCOMPARE(tile(7)->pos(), QuestionStrip(7)->pos() + QPoint(Px(kDropLeftType4), Px(kDropTop)));
    QCOMPARE(text("Label5"), QString("1 / 12"));

    ChildWindow* help = FindChildWindow("HelpPage4");
    QVERIFY(help);
    QTest::mouseClick(control<QWidget>("HelpLabel"), Qt::LeftButton);
    RunTimersUntilIdle();
    QVERIFY(help->isVisible());
    help->hide();
  }

  // Type 6 by keyboard alone: two pages of "Question Words", in file order, one wrong try.
  void questionWordsByKeyboard() {
    form = "Exercise6";
    open("Question Words");
    QCOMPARE(pageCount(), 10);
    QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->inherits("TileWidget"));
    QCOMPARE(question(0)->text(), QString("My cousin Sam."));
    keyDrop(1, 0);  // "What" on "My cousin Sam."
    QCOMPARE(mark(0), QString("Face3.bmp"));
    QCOMPARE(tile(1)->Label6->alignment() & Qt::AlignLeft, Qt::AlignLeft);
    // Back home by key: the last offered target is the background.
    QTest::keyClick(tile(1), Qt::Key_Space);
    QTest::keyClick(tile(1), Qt::Key_Up);
    QTest::keyClick(tile(1), Qt::Key_Return);
    QCOMPARE(tile(1)->Label6->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    for (int q = 0; q < 10; ++q) keyDrop(q, q);
    QCOMPARE(question(0)->text(), QString("My cousin Sam.  Who"));
    QCOMPARE(question(5)->text(), QString("By train.  How"));
    QVERIFY(!question(5)->isEnabled());
    QVERIFY(panel("PagePanel")->isVisible());
    QCOMPARE(text("PageScoreLine"), QString("You scored 9 out of 10"));
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    RunTimersUntilIdle();
    QCOMPARE(question(0)->text(), QString("Twice a week."));
    QCOMPARE(text("Label5"), QString("0 / 10  (9 / 20)"));
    for (int q = 0; q < 10; ++q) keyDrop(q, q);
    QVERIFY(panel("FinalPanel")->isVisible());
    QCOMPARE(text("FinalScoreLine"), QString("You scored 19 out of 20"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!window()->isVisible());
  }

  // F2 on a tile: a picked tile shows the answer of the question it is aimed at and goes
  // back; any other tile, that of the first open question.
  void revealKeyOnATile() {
    form = "Exercise6";
    open("Question Words");
    auto* tray = window()->findChild<TileTray*>();
    const QString done = MarkPicture(SlotDone);
    struct Case {
      const char* what;
      int aimAt;  // -1: not picked
      int shown;
    };
    const Case cases[] = {
        {"not picked", -1, 0}, {"picked, aimed at question 3", 2, 2}, {"not picked again", -1, 1}};
    for (const Case& c : cases) {
      tile(9)->setFocus();
      if (c.aimAt >= 0) {
        QTest::keyClick(tile(9), Qt::Key_Space);
        for (int n = 0; n < 20 && tray->ChosenTarget() != c.aimAt; ++n)
          QTest::keyClick(tile(9), Qt::Key_Down);
        QCOMPARE(tray->ChosenTarget(), c.aimAt);
      }
      QVERIFY2(mark(c.shown) != done, c.what);
      QTest::keyClick(tile(9), Qt::Key_F2);
      QVERIFY2(mark(c.shown) == done, c.what);
      QCOMPARE(tray->PickedTile(), -1);
    }
    QCOMPARE(int(window()->Run.FinishedOnPage), 3);
    HideAllWindows();
  }

  // Type 6 at random: the tile begins after the question text; a finished question reads on into it.
  void similesByMouse() {
    form = "Exercise6";
    open("As Similes");
    QCOMPARE(text("Label5"), QString("0 / 10  (0 / 20)"));
    const QString start = question(0)->text();
    dragTo(0, 0);
    QCOMPARE(mark(0), QString("Face2.bmp"));
    QVERIFY(question(0)->text().startsWith(start + ' '));
    QVERIFY(!tile(0)->isVisible());
    dragTo(2, 1);
    QCOMPARE(tile(2)->x(),
             QuestionStrip(1)->x() + question(1)->geometry().right() + 1 + Px(kDropAfterQuestion));
    for (int q = 1; q < 10; ++q) {
      if (q == 1) dragHome(2);
      dragTo(q, q);
    }
    QVERIFY(panel("PagePanel")->isVisible());
    QCOMPARE(text("PageScoreLine"), QString("You scored 9 out of 10"));
  }

 private:
  QWidget* QuestionStrip(int q) { return control<QWidget>(QStringLiteral("QuestionBox_%1").arg(q)); }
};

QTEST_MAIN(DragWordWindowTest)
#include "drag_word_qtest.moc"
