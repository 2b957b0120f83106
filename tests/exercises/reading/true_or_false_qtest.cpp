/*
 * Qt Test of the Exercise20 window, where each statement strip holds a "True" and a "False" radio
 * button. The helpers map a strip index to its two options and, through the loaded file's answer
 * flags, to the right and the wrong one. pick clicks an option, and enter sends Return to whatever
 * widget has focus, so the strip that Enter judges is the one that the last click left focused.
 * The first slot works through "Police Dogs" with first-try, second-try, revealed and first-try
 * answers, then follows "Yes" to "Bingo!". The second slot answers every statement of "Bingo!" and
 * expects the done panel.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "exercises/exercise_window_harness.h"
#include "support/test_support.h"
#include "ui/random.h"

// Exercise20 on the bundled texts: "True" or "False" per statement, Enter judging the strip
// clicked last, and "Bingo!" ending the series.
class TrueOrFalseWindowTest : public QObject, ExerciseWindowHarness {
  Q_OBJECT
  TempProgramFolder dir;

  QRadioButton* yes(int i) { return control<QRadioButton>(QStringLiteral("Option1_%1").arg(i)); }
  QRadioButton* no(int i) { return control<QRadioButton>(QStringLiteral("Option2_%1").arg(i)); }
  // Strips count from 0 while file items count from 1, hence i + 1, as with Item(i + 1, 2) below.
  // A flag of 1 makes Option1 the right choice; any other value makes Option2 the right one.
  QRadioButton* right(int i) { return loaded().File.AnswerFlags[i + 1] == 1 ? yes(i) : no(i); }
  QRadioButton* wrong(int i) { return loaded().File.AnswerFlags[i + 1] == 1 ? no(i) : yes(i); }
  void pick(QRadioButton* option) { QTest::mouseClick(option, Qt::LeftButton); }
  // Return is not aimed at a strip; it goes to the focused widget.
  void enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

 private slots:
  void initTestCase() {
    form = "Exercise20";
    // A fixed seed keeps any random choices the same from run to run.
    SeedRandom(4);
    dir.startOnBundledCourse();
    QVERIFY(StartMainWindow());
  }
  void cleanupTestCase() { delete menu; }

  void markingTheStatements() {
    open("Police Dogs");
    QCOMPARE(loaded().File.QuestionCount, 8);
    for (int i = 0; i < 8; ++i) {
      QVERIFY(control<QWidget>(QStringLiteral("QuestionBox_%1").arg(i))->isVisible());
      QCOMPARE(control<QLabel>(QStringLiteral("Label2_%1").arg(i))->text(), loaded().File.Item(i + 1, 2));
      QVERIFY(!ok(i)->isEnabled());
    }

    // Enter judges the strip clicked last; the right option stays selected, "OK" off.
    pick(right(0));
    QVERIFY(ok(0)->isEnabled());
    // A right first try earns Face2 and locks the strip: the chosen option stays checked, but it
    // and OK are disabled.
    enter();
    QCOMPARE(mark(0), QString("Face2.bmp"));
    QVERIFY(right(0)->isChecked() && !right(0)->isEnabled() && !ok(0)->isEnabled());
    // A second Enter on a judged strip must leave its mark unchanged.
    enter();  // nothing left to judge there
    QCOMPARE(mark(0), QString("Face2.bmp"));

    pick(wrong(1));
    enter();
    // A wrong try leaves the option checked and OK enabled, so the strip can be tried again.
    QCOMPARE(mark(1), QString("Face3.bmp"));
    QVERIFY(wrong(1)->isChecked() && ok(1)->isEnabled());
    pick(right(1));
    enter();
    // Right only at the second try gives Face1, not Face2.
    QCOMPARE(mark(1), QString("Face1.bmp"));

    // Clicking the mark reveals the answer: the right option is checked and the options are
    // locked. A second click changes nothing.
    clickMark(2);
    QCOMPARE(mark(2), QString("Face1.bmp"));
    QVERIFY(right(2)->isChecked() && !wrong(2)->isEnabled());
    clickMark(2);
    QCOMPARE(mark(2), QString("Face1.bmp"));

    for (int i = 3; i < 8; ++i) {
      pick(right(i));
      QTest::mouseClick(ok(i), Qt::LeftButton);
      QCOMPARE(mark(i), QString("Face2.bmp"));
    }
    QVERIFY(control<QWidget>("AnotherPanel")->isVisible());
    // Six of the eight strips are right first time (0 and 3 to 7). Strip 1, right only at the
    // second try, and strip 2, revealed, add nothing.
    QCOMPARE(text("Label9"), QString("You scored 6 out of 8"));
    QTest::mouseClick(control<QPushButton>("ComYes"), Qt::LeftButton);
    RunTimersUntilIdle();
    QCOMPARE(State().CurrentTitle, QString("Bingo!"));
    QVERIFY(textWindow()->isVisible());
  }

  // The last text of the series ends with "All done" and "OK".
  void bingoEndsTheSeries() {
    open("Bingo!");
    const int count = loaded().File.QuestionCount;
    for (int i = 0; i < count; ++i) {
      pick(right(i));
      enter();
    }
    QVERIFY(!control<QWidget>("AnotherPanel")->isVisible());
    QVERIFY(control<QWidget>("DonePanel")->isVisible());
    QCOMPARE(text("Label7"), QString("You scored %1 out of %1").arg(count));
    // Focus moves to Command2 on the done panel, so Return alone would close the window.
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>("Command2"));
    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
    QVERIFY(!textWindow()->isVisible());
  }
};

QTEST_MAIN(TrueOrFalseWindowTest)
#include "true_or_false_qtest.moc"
