#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <set>

#include "exercises/exercise_window_harness.h"
#include "support/test_support.h"
#include "ui/random.h"

// Exercise19 on the bundled texts: one question at a time, its answers in a new order at
// every showing, and the chain of texts.
class ReadingQuestionsWindowTest : public QObject, ExerciseWindowHarness {
  Q_OBJECT
  TempProgramFolder dir;

  QRadioButton* option(int i) { return control<QRadioButton>(QStringLiteral("AnswerOption_%1").arg(i)); }
  QLabel* answerText(int i) { return control<QLabel>(QStringLiteral("Label5_%1").arg(i)); }
  QPushButton* button(const char* name) { return control<QPushButton>(name); }
  void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
  QVector<int> places() {
    QVector<int> tops;
    for (int i = 0; i < 4; ++i) tops << option(i)->y();
    return tops;
  }
  // Answer `i` of the shown question chosen and confirmed.
  void choose(int i) {
    QTest::mouseClick(option(i), Qt::LeftButton);
    click("Command1");
  }

 private slots:
  void initTestCase() {
    form = "Exercise19";
    SeedRandom(8);
    dir.startOnBundledCourse();
    QVERIFY(StartMainWindow());
  }
  void cleanupTestCase() { delete menu; }

  void answeringOneQuestionAtATime() {
    open("Golf in the Area");
    const ExerciseFile& ex = loaded().File;
    QCOMPARE(text("Label3"), QString("Reading: Golf in the Area"));
    QCOMPARE(text("Label1"), QString("1"));
    QCOMPARE(text("Label2"), ex.Item(1, 2));
    for (int i = 0; i < 4; ++i) QCOMPARE(answerText(i)->text(), ex.OptionTable[1][i + 1] + ' ');
    QVERIFY(!button("ComBack")->isEnabled());
    QVERIFY(button("ComNext")->isEnabled());
    QVERIFY(!button("Command1")->isEnabled());
    QCOMPARE(mark(0), QString("QuestionMark.bmp"));

    // A click on an answer's text selects it; a wrong answer is marked.
    QTest::mouseClick(answerText(2), Qt::LeftButton);
    QVERIFY(option(2)->isChecked());
    QVERIFY(button("Command1")->isEnabled());
    click("Command1");
    QCOMPARE(mark(0), QString("Face3.bmp"));

    // Away and back: the wrong choice stands selected, "OK" ready, the answers reordered.
    std::set<QVector<int>> orders{places()};
    click("ComNext");
    QCOMPARE(text("Label1"), QString("2"));
    QVERIFY(button("ComBack")->isEnabled());
    QVERIFY(!option(2)->isChecked());
    for (int k = 0; k < 3; ++k) {
      click("ComBack");
      QCOMPARE(text("Label1"), QString("1"));
      QVERIFY(option(2)->isChecked());
      QVERIFY(button("Command1")->isEnabled());
      QVERIFY(control<QWidget>("IconBox_0")->isVisible());
      QCOMPARE(mark(0), QString("Face3.bmp"));
      orders.insert(places());
      click("ComNext");
      orders.insert(places());
    }
    QVERIFY(orders.size() > 1);
    click("ComBack");

    // Right after a wrong try: finished without a point, and locked.
    choose(0);
    QCOMPARE(mark(0), QString("Face1.bmp"));
    QVERIFY(!option(0)->isEnabled() && !button("Command1")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), button("ComNext"));
    QTest::mouseClick(answerText(1), Qt::LeftButton);
    QVERIFY(option(0)->isChecked() && !option(1)->isChecked());

    // A reveal selects the right answer.
    click("ComNext");
    clickMark(1);
    QCOMPARE(mark(1), QString("Face1.bmp"));
    QVERIFY(option(0)->isChecked());

    for (int q = 3; q <= 7; ++q) {
      click("ComNext");
      QCOMPARE(text("Label1"), QString::number(q));
      choose(0);
      QCOMPARE(mark(q - 1), QString("Face2.bmp"));
    }
    QVERIFY(!button("ComNext")->isEnabled());
    QVERIFY(control<QWidget>("AnotherPanel")->isVisible());
    QCOMPARE(text("Label9"), QString("You scored 5 out of 7"));
    click("ComYes");
    RunTimersUntilIdle();
    QCOMPARE(State().CurrentTitle, QString("The Robot Photographer"));
    QVERIFY(textWindow()->isVisible());
    QCOMPARE(text("Label1"), QString("1"));
    QCOMPARE(mark(0), QString("QuestionMark.bmp"));
  }

  // Revealed through to the end by keyboard-free clicks; "Yes" leaves the window's chain.
  void fourCitiesLeadsToTheNextWindow() {
    open("Four Cities");
    const int count = loaded().File.QuestionCount;
    for (int q = 1; q <= count; ++q) {
      clickMark(q - 1);
      if (q < count) click("ComNext");
    }
    QCOMPARE(text("Label9"), QString("You scored 0 out of %1").arg(count));
    click("ComYes");
    RunTimersUntilIdle();
    QCOMPARE(State().CurrentTitle, QString("Get Up and Eat!"));
    QVERIFY(FindChildWindow("Exercise18")->isVisible());
  }
};

QTEST_MAIN(ReadingQuestionsWindowTest)
#include "reading_questions_qtest.moc"
