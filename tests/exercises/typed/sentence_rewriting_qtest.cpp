/*
 * Drives the sentence-rewriting window through ExerciseWindowHarness with Qt Test. The first test
 * opens one bundled exercise and walks its twelve boxes through wrong, emptied, right and revealed
 * answers, checking face marks, focus, enabled state, page switching and the score panel. The
 * data-driven test opens each of the eight sentence exercises on its own window form and reveals
 * every box, page by page, until the final panel. `form` is set before each `open`. The
 * data-driven test sets it back to "Exercise10" at the end, so tests that follow see the form set
 * in initTestCase.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "exercises/exercise_window_harness.h"
#include "exercises/typed/sentence_rewriting.h"
#include "support/test_support.h"
#include "ui/random.h"

// QObject supplies the slots Qt Test runs; the harness is inherited privately, as class
// inheritance defaults to private.
class SentenceRewritingWindowTest : public QObject, ExerciseWindowHarness {
  Q_OBJECT
  MessageRecorder messages;
  // Holds the program folder with the bundled course for the whole run.
  TempProgramFolder dir;

  // The instruction label beside box i. The test expects it to show column 4 of that item.
  QLabel* instruction(int i) { return control<QLabel>(QStringLiteral("Label2_%1").arg(i)); }
  QWidget* widget(const char* name) { return control<QWidget>(name); }

 private slots:
  void initTestCase() {
    form = "Exercise10";
    // Every test depends on the program having started on the bundled course; a failure here stops
    // the test case.
    QVERIFY(StartOnBundledCourse(dir, 10));
  }
  void cleanupTestCase() { delete menu; }

  void worksTheBundledExercise() {
    open("Adverbs Word Order");
    // The header counts items, not pages: the first twelve of twenty-four.
    QCOMPARE(text("Label3"), QString("Grammar: Adverbs: Adverbs Word Order (1 to 12 of 24)"));
    QVERIFY(control<QWidget>("Picture1")->isVisible());
    for (int i = 0; i < 12; ++i) {
      // Each box starts with column 3, the sentence to rewrite. Its OK button stays disabled until
      // the box text changes.
      QCOMPARE(box(i)->text(), column(i, 3));
      QCOMPARE(instruction(i)->text(), column(i, 4));
      QVERIFY(box(i)->isEnabled() && instruction(i)->isEnabled() && !ok(i)->isEnabled());
    }
    QCOMPARE(QApplication::focusWidget(), box(0));

    // The sentence as it stands is wrong, and Enter judges it; the focus stays.
    enter(0);
    QCOMPARE(mark(0), QString("Face3.bmp"));
    QCOMPARE(QApplication::focusWidget(), box(0));
    // An emptied box is an answer too, and a wrong one.
    box(0)->clear();
    QVERIFY(ok(0)->isEnabled());
    QTest::mouseClick(ok(0), Qt::LeftButton);
    QCOMPARE(mark(0), QString("Face3.bmp"));
    // Focus stays on the OK button that was clicked, not on the box.
    QCOMPARE(QApplication::focusWidget(), ok(0));
    // Small letters and no punctuation still match; the box then shows the model.
    type(0, NoSpaces(column(0, 1)));
    enter(0);
    QCOMPARE(mark(0), QString("Face1.bmp"));
    QCOMPARE(box(0)->text(), column(0, 1));
    QVERIFY(!box(0)->isEnabled() && !instruction(0)->isEnabled() && !ok(0)->isEnabled());
    QCOMPARE(QApplication::focusWidget(), box(1));

    for (int i = 1; i < 5; ++i) {
      type(i, column(i, 1));
      enter(i);
      QCOMPARE(mark(i), QString("Face2.bmp"));
    }
    // Clicking the mark reveals the model. Box 5 is the last on the first page, so focus goes to
    // the page button.
    clickMark(5);
    QCOMPARE(box(5)->text(), column(5, 1));
    QVERIFY(!instruction(5)->isEnabled());
    QCOMPARE(QApplication::focusWidget(), widget("ComRight"));
    // Space on the focused ComRight shows the second page and puts focus on its first box.
    QTest::keyClick(widget("ComRight"), Qt::Key_Space);
    QVERIFY(widget("Page2")->isVisible() && !widget("Page1")->isVisible());
    QCOMPARE(QApplication::focusWidget(), box(6));
    QTest::mouseClick(control<QPushButton>("ComLeft"), Qt::LeftButton);
    QVERIFY(widget("Page1")->isVisible());
    QTest::mouseClick(control<QPushButton>("ComRight"), Qt::LeftButton);
    for (int i = 6; i < 12; ++i) {
      type(i, column(i, 1));
      enter(i);
    }
    // Score 10 of 12: rows 1 to 4 and 6 to 11 were right. Row 0 was right only after two wrong
    // tries, and row 5 was revealed, so neither counts.
    QVERIFY(widget("PagePanel")->isVisible());
    QCOMPARE(text("PageScoreLine"), QString("You scored 10 out of 12"));
    // Return on Command3 closes the window.
    QTest::keyClick(widget("Command3"), Qt::Key_Return);
    QVERIFY(!window()->isVisible());
  }

  // Each of the eight sentence exercises of the course opens from its title and runs, page
  // by page, to its final box.
  void everySentenceExerciseRunsToTheEnd_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("window");
    // Eight titles over three window forms; each row sets its own form.
    for (const char* title : {"Indirect Speech", "The Passive", "Questions", "Negative Sentences"})
      QTest::newRow(title) << title << "Exercise9";
    for (const char* title : {"Adjectives Word Order", "Adverbs Word Order"})
      QTest::newRow(title) << title << "Exercise10";
    for (const char* title : {"Transformation Exercise A", "Transformation Exercise B"})
      QTest::newRow(title) << title << "Exercise23";
  }
  void everySentenceExerciseRunsToTheEnd() {
    QFETCH(QString, title);
    QFETCH(QString, window);
    form = window;
    open(title);
    // Read before the loop; the final score is checked against it.
    const int items = loaded().File.Header.ItemCount;
    for (;;) {
      // Pages of PageCount slots are revealed one slot at a time.
      for (int i = 0; i < this->window()->Run.PageCount; ++i) {
        // A hidden icon means the slot is on the other half of the page, so the page is switched
        // before the click.
        if (!control<QWidget>(QStringLiteral("IconBox_%1").arg(i))->isVisible())
          QTest::keyClick(widget("ComRight"), Qt::Key_Space);
        clickMark(i);
      }
      // After the last page the final panel shows; otherwise the page panel's Command1 moves on,
      // and timers are run until idle so the next page is set up before the loop goes on.
      if (widget("FinalPanel")->isVisible()) break;
      QVERIFY(widget("PagePanel")->isVisible());
      QTest::keyClick(widget("Command1"), Qt::Key_Return);
      RunTimersUntilIdle();
    }
    // Every item was revealed, never answered, so the score is zero out of the item count.
    QCOMPARE(text("FinalScoreLine"), QStringLiteral("You scored 0 out of %1").arg(items));
    QTest::keyClick(widget("Command2"), Qt::Key_Return);
    QVERIFY(!this->window()->isVisible());
    // No message box may appear anywhere in the run.
    QVERIFY(messages.messages.isEmpty());
    form = "Exercise10";
  }
};

QTEST_MAIN(SentenceRewritingWindowTest)
#include "sentence_rewriting_qtest.moc"
