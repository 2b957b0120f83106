#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "exercises/exercise_window_harness.h"
#include "support/test_support.h"
#include "ui/random.h"

class SentenceCompletionWindowTest : public QObject, ExerciseWindowHarness {
  Q_OBJECT
  MessageRecorder messages;
  TempProgramFolder dir;

  QString sentence(int slot, const QString& words) {
    const QString after = column(slot, 4);
    QString s = column(slot, 2);
    if (!s.isEmpty()) s += ' ';
    s += words;
    if (!after.isEmpty() && !QString(",.?").contains(after[0])) s += ' ';
    return s + after;
  }

 private slots:
  void initTestCase() {
    form = "Exercise23";
    UseManualTimers(true);
    SeedRandom(3);
    dir.copyBundledCourse();
    // Three items in a fixed place of the course: an article that may be left out, and
    // the long forms of an answer.
    dir.write("Exercises/A or The.txt",
              "23,0,\"Type a or the, or leave the box empty.\",\"Grammar:\",3\r\n"
              "\"Prompt one.\",\"I like\",\"\",\"music.\"\r\n"
              "\"Prompt two.\",\"Before the trip, I\",\"had never been to\",\"Scotland.\"\r\n"
              "\"Prompt three.\",\"She sat on\",\"the\",\"floor.\"\r\n");
    dir.activate();
    QVERIFY(StartMainWindow());
  }
  void cleanupTestCase() { delete menu; }

  void worksTheBundledExercise() {
    open("Transformation Exercise A");
    QCOMPARE(text("Label3"),
             QString("Use of English: Transformation Exercises: Transformation Exercise A (1 to 10 of 20)"));
    QVERIFY(!control<QWidget>("Picture1")->isVisible());
    QCOMPARE(QApplication::focusWidget(), box(0));
    for (int i = 0; i < 10; ++i) {
      QCOMPARE(label("Label2", i)->text(), column(i, 1));
      QCOMPARE(label("Label7", i)->text(), column(i, 4) + ' ' + column(i, 5));
      // The box fits the expected words, and the text after it follows it.
      QVERIFY(box(i)->width() > box(i)->fontMetrics().horizontalAdvance(column(i, 3)));
      QCOMPARE(label("Label7", i)->x(), box(i)->geometry().right() + 1 + 8);
    }
    int narrow = 0, wide = 0;
    for (int i = 1; i < 10; ++i) {
      if (column(i, 3).size() < column(narrow, 3).size()) narrow = i;
      if (column(i, 3).size() > column(wide, 3).size()) wide = i;
    }
    QVERIFY(box(wide)->width() > box(narrow)->width());

    // Enter in an empty box does nothing; a right answer with a small first letter scores.
    enter(0);
    QCOMPARE(mark(0), QString("QuestionMark.bmp"));
    QVERIFY(!ok(0)->isEnabled());
    type(0, "  " + column(0, 3).left(1).toLower() + column(0, 3).mid(1));
    QVERIFY(ok(0)->isEnabled());
    enter(0);
    QCOMPARE(mark(0), QString("Face2.bmp"));
    QVERIFY(!box(0)->isVisible() && !label("Label7", 0)->isVisible());
    QCOMPARE(label("Label6", 0)->text(), sentence(0, column(0, 3)));
    QCOMPARE(QApplication::focusWidget(), box(1));

    // Wrong: the box keeps the trimmed text and the focus; then right by "OK", no point.
    type(1, " nothing like it ");
    enter(1);
    QCOMPARE(mark(1), QString("Face3.bmp"));
    QCOMPARE(box(1)->text(), QString("nothing like it"));
    QCOMPARE(QApplication::focusWidget(), box(1));
    type(1, column(1, 3));
    QTest::mouseClick(ok(1), Qt::LeftButton);
    QCOMPARE(mark(1), QString("Face1.bmp"));
    QCOMPARE(text("Label5"), QString("1 / 10"));

    // Revealed: the whole sentence with the expected words; a second click does nothing.
    clickMark(2);
    QCOMPARE(mark(2), QString("Face1.bmp"));
    QCOMPARE(label("Label6", 2)->text(), sentence(2, column(2, 3)));
    QVERIFY(!box(2)->isVisible());
    QCOMPARE(QApplication::focusWidget(), box(3));
    clickMark(2);
    clickMark(0);
    QCOMPARE(mark(0), QString("Face2.bmp"));
    QCOMPARE(window()->Run.FinishedOnPage, 3);

    for (int i = 3; i < 10; ++i) clickMark(i);
    QVERIFY(control<QWidget>("PagePanel")->isVisible());
    QCOMPARE(text("PageScoreLine"), QString("You scored 1 out of 10"));
    QCOMPARE(text("TotalLine"), QString());
    QTest::keyClick(control<QPushButton>("Command1"), Qt::Key_Return);
    RunTimersUntilIdle();
    QCOMPARE(text("Label3"),
             QString("Use of English: Transformation Exercises: Transformation Exercise A (11 to 20 of 20)"));
    for (int i = 0; i < 10; ++i) {
      QVERIFY(box(i)->isVisible() && box(i)->isEnabled() && box(i)->text().isEmpty());
      QCOMPARE(mark(i), QString("QuestionMark.bmp"));
      type(i, column(i, 3));
      enter(i);
    }
    QVERIFY(control<QWidget>("FinalPanel")->isVisible());
    QCOMPARE(text("FinalScoreLine"), QString("You scored 11 out of 20"));
    QTest::keyClick(control<QPushButton>("Command2"), Qt::Key_Return);
    QVERIFY(!window()->isVisible());
  }

  // Short and long forms and an answer left empty, in a file of known order.
  void shortFormsAndAnEmptyAnswer() {
    open("A or The ?");
    QCOMPARE(window()->Run.PageCount, std::int16_t(3));
    for (int i = 3; i < 10; ++i)
      QVERIFY(!control<QWidget>(QStringLiteral("QuestionFrame_%1").arg(i))->isVisible());
    int empty = -1, never = -1, article = -1;
    for (int i = 0; i < 3; ++i) {
      const QString expected = column(i, 3);
      (expected.isEmpty() ? empty : expected == "the" ? article : never) = i;
    }
    // "OK" stays disabled for an empty box, but Enter judges the empty answer here.
    QVERIFY(!ok(empty)->isEnabled());
    box(empty)->setFocus();
    enter(empty);
    QCOMPARE(mark(empty), QString("Face2.bmp"));
    QCOMPARE(label("Label6", empty)->text(), QString("I like music."));
    box(article)->setFocus();
    enter(article);
    QCOMPARE(mark(article), QString("Face3.bmp"));

    type(never, "hadn't been to");
    enter(never);
    QCOMPARE(mark(never), QString("Face2.bmp"));
    QCOMPARE(label("Label6", never)->text(), QString("Before the trip, I hadn't been to Scotland."));
    window()->hide();
  }
};

QTEST_MAIN(SentenceCompletionWindowTest)
#include "sentence_completion_qtest.moc"
