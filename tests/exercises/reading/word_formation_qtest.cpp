/*
 * Qt Test of the Exercise25 word-formation window on the bundled course. Each gap's model is
 * column 2 of its file item; an item with an empty model is a plain line without a box or an OK
 * button. closeTheRest types the model into every open gap, presses Enter and expects the box to
 * disappear, because the gap closes into its line. A MessageRecorder collects messages, and the
 * last check expects it to hold none.
 */
#include <QtTest>

#include "exercises/exercise_window_harness.h"
#include "support/test_support.h"

// The word-formation texts of the bundled course, gap by gap.
class WordFormationTest : public QObject, ExerciseWindowHarness {
  Q_OBJECT
  MessageRecorder messages;
  TempProgramFolder dir;

  // Boxes count from 0 and file items from 1.
  QString model(int i) const { return loaded().File.Item(i + 1, 2); }
  int lines() const { return loaded().File.Header.ItemCount; }
  QString line(int i) { return control<QLabel>(QStringLiteral("Label2_%1").arg(i))->text(); }

  void closeTheRest() {
    for (int i = 0; i < lines(); ++i) {
      // Plain lines and gaps that are already closed, whose box is hidden, are skipped, so the
      // helper can follow answers given by hand.
      if (model(i).isEmpty() || !box(i)->isVisible()) continue;
      type(i, model(i));
      enter(i);
      QVERIFY(!box(i)->isVisible());
    }
  }

 private slots:
  void initTestCase() {
    form = "Exercise25";
    QVERIFY(StartOnBundledCourse(dir, 4));
  }
  void cleanupTestCase() { delete menu; }

  void gapsCloseIntoLinesAndTheLastTextEnds() {
    open("Word Formation Text 3");
    // The box starts filled with dashes, one more than the model's length.
    QCOMPARE(box(0)->text(), QString(model(0).size() + 1, '-'));
    QVERIFY(!ok(0)->isEnabled());
    int plain = -1;
    for (int i = 0; i < lines() && plain < 0; ++i)
      if (model(i).isEmpty()) plain = i;
    QVERIFY(plain > 0 && !box(plain)->isVisible() && !ok(plain)->isVisible());

    // The first key replaces the dashes; an emptied box gets them back when left.
    QTest::keyClick(box(0), Qt::Key_S);
    QCOMPARE(box(0)->text(), QString("s"));
    QVERIFY(ok(0)->isEnabled());
    box(0)->clear();
    box(2)->setFocus();
    // Moving focus to another box is what puts the dashes back into the emptied box 0.
    QCOMPARE(box(0)->text(), QString(model(0).size() + 1, '-'));

    type(0, "simple");
    enter(0);
    QCOMPARE(mark(0), QString("Face3.bmp"));
    type(0, model(0));
    enter(0);
    QCOMPARE(mark(0), QString("Face1.bmp"));
    // A right answer replaces the box and its line with the whole sentence, the word set in place.
    QCOMPARE(line(0), QString("Recycling is one of the simplest ways in which we can all help the planet."));

    clickMark(2);
    QCOMPARE(mark(2), QString("Face1.bmp"));
    QCOMPARE(line(2),
             QString("much of it still ends up in the ground, causing serious pollution for years to come."));

    closeTheRest();
    QVERIFY(panel("DonePanel")->isVisible());
    // Two gaps earn nothing: box 0, judged wrong before its model was typed, and box 2, revealed.
    // Every other gap is right first time, giving 8 of 10.
    QCOMPARE(text("Label7"), QStringLiteral("You scored %1 out of 10").arg(8));
  }

  void yesOpensTheNextText() {
    open("Word Formation Text 1");
    closeTheRest();
    // "Word Formation Text 1" is not the last of its series, so it ends with the "Another?" panel
    // instead of the done panel.
    QVERIFY(panel("AnotherPanel")->isVisible());
    QTest::mouseClick(control<QPushButton>("ComYes"), Qt::LeftButton);
    RunTimersUntilIdle();
    QCOMPARE(State().CurrentTitle, QString("Word Formation Text 2"));
    QVERIFY(frameWindow()->isVisible());
    QVERIFY(messages.messages.isEmpty());
  }
};

QTEST_MAIN(WordFormationTest)
#include "word_formation_qtest.moc"
