#include <QtTest>

#include "exercises/exercise_window_harness.h"
#include "support/test_support.h"

// The error-correction texts of the bundled course, worked line by line.
class ErrorCorrectionTest : public QObject, ExerciseWindowHarness {
  Q_OBJECT
  MessageRecorder messages;
  TempProgramFolder dir;

  QString model(int i) const { return loaded().File.Item(i + 1, 2); }
  QString shown(int i) const { return loaded().File.Item(i + 1, 1); }
  int lines() const { return loaded().File.Header.ItemCount; }

  // Every line still open is put right by typing its model line with extra blanks.
  void finishTheRest() {
    for (int i = 0; i < lines(); ++i) {
      if (!box(i)->isEnabled()) continue;
      box(i)->setText("  " + model(i) + " ");  // set, not typed: a line may hold an accent
      enter(i);
      QVERIFY(!box(i)->isEnabled());
    }
  }

 private slots:
  void initTestCase() {
    form = "Exercise24";
    QVERIFY(StartOnBundledCourse(dir, 3));
  }
  void cleanupTestCase() { delete menu; }

  void linesAreJudgedAndTheLastTextEnds() {
    open("Error Correction 5");
    QCOMPARE(text("Label3"), QString("Use of English: Error Correction: Error Correction 5"));
    QVERIFY(lines() < 20);
    for (int i = 0; i < 20; ++i)
      QCOMPARE(control<QWidget>(QStringLiteral("QuestionBox_%1").arg(i))->isVisible(), i < lines());

    int right = -1, wrong = -1;
    for (int i = 0; i < lines(); ++i) {
      if (shown(i) == model(i) && right < 0) right = i;
      if (shown(i) != model(i) && wrong < 0) wrong = i;
    }
    QVERIFY(right >= 0 && wrong >= 0);

    // A right line is accepted as it stands.
    QVERIFY(ok(right)->isEnabled());
    QTest::mouseClick(ok(right), Qt::LeftButton);
    QCOMPARE(mark(right), QString("Face2.bmp"));

    // "OK" stays on while a box is emptied, as it was from the start: an empty line is judged.
    box(wrong)->clear();
    QVERIFY(ok(wrong)->isEnabled());
    box(wrong)->setText(shown(wrong));

    // A line left with its mistake is wrong; then corrected, it finishes without a point.
    QTest::mouseClick(ok(wrong), Qt::LeftButton);
    QCOMPARE(mark(wrong), QString("Face3.bmp"));
    box(wrong)->setText(model(wrong));
    enter(wrong);
    QCOMPARE(mark(wrong), QString("Face1.bmp"));

    // A reveal shows the model line.
    int revealed = -1;
    for (int i = 0; i < lines() && revealed < 0; ++i)
      if (box(i)->isEnabled()) revealed = i;
    clickMark(revealed);
    QCOMPARE(box(revealed)->text(), model(revealed));
    QCOMPARE(mark(revealed), QString("Face1.bmp"));

    finishTheRest();
    QVERIFY(panel("DonePanel")->isVisible());
    QCOMPARE(text("Label7"), QStringLiteral("You scored %1 out of %2").arg(lines() - 2).arg(lines()));
  }

  void yesOpensTheNextText() {
    open("Error Correction 1");
    finishTheRest();
    QVERIFY(panel("AnotherPanel")->isVisible());
    QTest::mouseClick(control<QPushButton>("ComYes"), Qt::LeftButton);
    RunTimersUntilIdle();
    QCOMPARE(State().CurrentTitle, QString("Error Correction 2"));
    QVERIFY(frameWindow()->isVisible());
    QCOMPARE(box(0)->text(), QString("Dear Anna,"));
    QVERIFY(messages.messages.isEmpty());
  }
};

QTEST_MAIN(ErrorCorrectionTest)
#include "error_correction_qtest.moc"
