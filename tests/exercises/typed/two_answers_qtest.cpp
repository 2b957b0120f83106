/*
 * Drives the two-answer exercise window through the harness on a course folder with an added
 * ten-verb file, checking that each of a slot's two boxes is marked, locked and revealed on its
 * own, where Enter moves the focus, and how the score counts. `initTestCase` must run first: it
 * picks the form, switches to manual timers, seeds the random order with 2, writes the exercise
 * file and starts the main window. Each test then opens an exercise by its title. Items are
 * shuffled over the slots, so slots are found by their prompt text and expected answers are read
 * back through the run's slot-to-item map.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "exercises/exercise_window_harness.h"
#include "exercises/typed/two_answers.h"
#include "support/test_support.h"
#include "ui/random.h"
#include "ui/twips.h"

namespace {
// After the header line come ten items of three comma-separated columns (verb, past simple, past
// participle), and the last line gives the three headings the test expects in `Label2_10` to
// `Label2_12`.
const char* kVerbs =
    "2,1,\"Type the two forms.\",\"Grammar: Verbs:\",10\r\n"
    "go,went,gone\r\nburn,burnt,burnt\r\nmow,mowed,mowed\r\neat,ate,eaten\r\nsee,saw,seen\r\n"
    "take,took,taken\r\nwrite,wrote,written\r\ngive,gave,given\r\nfly,flew,flown\r\nring,rang,rung\r\n"
    "Verb,Past Simple,Past Participle\r\n";
}  // namespace

class TwoAnswersWindowTest : public QObject, ExerciseWindowHarness {
  Q_OBJECT
  MessageRecorder messages;
  TempProgramFolder dir;

  using ExerciseWindowHarness::box;
  // Control names put the box number before the slot, so `box(3, 2)` looks up "Text2_3".
  QLineEdit* box(int i, int which) {
    return control<QLineEdit>(QStringLiteral("Text%1_%2").arg(which).arg(i));
  }
  // Scans only the slots of the current page; returns -1 when no prompt label matches, which the
  // test asserts against.
  int slotOf(const QString& prompt) {
    for (int i = 0; i < window()->Run.PageCount; ++i)
      if (label("Label2", i)->text() == prompt) return i;
    return -1;
  }
  // Maps the slot to its item through `Run.SlotItem` and reads column `c` of the loaded file;
  // columns 2 and 3 hold the two expected answers.
  QString column(int slot, int c) { return loaded().File.Item(window()->Run.SlotItem[slot], c); }
  // Both answers by keyboard alone: first box, Enter, second box, Enter.
  void answer(int i, const QString& first, const QString& second) {
    type(box(i, 1), first);
    enter(box(i, 1));
    // Fails the calling test if Enter in the first box did not move the focus to the second.
    QCOMPARE(QApplication::focusWidget(), box(i, 2));
    type(box(i, 2), second);
    enter(box(i, 2));
  }
  // The "has" label is treated as greyed once its text colour is exactly (0x80, 0x80, 0x80).
  bool grey(int i) {
    return label("Label6", i)->palette().color(QPalette::WindowText) == QColor(0x80, 0x80, 0x80);
  }

 private slots:
  void initTestCase() {
    form = "Exercise2";
    UseManualTimers(true);
    // A fixed seed makes the shuffle repeat from run to run.
    SeedRandom(2);
    dir.startOnBundledCourse();
    dir.write("Exercises/Irregular Past Tenses.txt", kVerbs);
    QVERIFY(StartMainWindow());
  }
  void cleanupTestCase() { delete menu; }

  void eachBoxIsLockedOnItsOwn() {
    open("Irregular Past Tenses");
    QCOMPARE(text("Label3"), QString("Grammar: Verbs: Irregular Past Tenses (1 to 10 of 10)"));
    QCOMPARE(text("Label2_10"), QString("Verb"));
    QCOMPARE(text("Label2_11"), QString("Past Simple"));
    QCOMPARE(text("Label2_12"), QString("Past Participle"));
    // The third heading must sit inside `QuestionBox_10`, not directly on the form.
    QCOMPARE(control<QLabel>("Label2_12")->parentWidget(), control<QWidget>("QuestionBox_10"));
    for (int i = 0; i < 10; ++i) {
      QVERIFY(label("Label6", i)->isVisible());
      QCOMPARE(label("Label6", i)->text(), QString("has"));
      QCOMPARE(box(i, 2)->x(), Px(SecondBoxLeft(kIrregularPastTenses)));
    }
    const int go = slotOf("go"), burn = slotOf("burn"), mow = slotOf("mow"), eat = slotOf("eat"),
              see = slotOf("see");
    QVERIFY(go >= 0 && burn >= 0 && mow >= 0 && eat >= 0 && see >= 0);
    QCOMPARE(QApplication::focusWidget(), box(0, 1));

    // Enter in an empty box does nothing; in the first box it moves on without checking.
    enter(box(go, 1));
    QCOMPARE(QApplication::focusWidget(), box(0, 1));
    type(box(go, 1), "went");
    // One filled box is not enough to turn "OK" on; it needs text in both.
    QVERIFY(!ok(go)->isEnabled());
    enter(box(go, 1));
    QCOMPARE(QApplication::focusWidget(), box(go, 2));
    QCOMPARE(mark(go), QString("QuestionMark.bmp"));
    type(box(go, 2), "goed");
    QVERIFY(ok(go)->isEnabled());
    enter(box(go, 2));
    // The first form is right and the second wrong, so the face is the half-right one: only the
    // right box is locked and greyed, and the wrong one keeps the focus for another try.
    QCOMPARE(mark(go), QString("Face3.bmp"));
    QVERIFY(!box(go, 1)->isEnabled() && grey(go));
    QVERIFY(box(go, 2)->isEnabled());
    QCOMPARE(QApplication::focusWidget(), box(go, 2));
    type(box(go, 2), "gone");
    QTest::mouseClick(ok(go), Qt::LeftButton);
    // A pair completed on a second try shows Face1 and does not score, so the count stays at 0.
    QCOMPARE(mark(go), QString("Face1.bmp"));
    QVERIFY(!box(go, 2)->isEnabled() && !ok(go)->isEnabled());
    QCOMPARE(text("Label5"), QString("0 / 10"));

    // The first box wrong, the second right: the second is locked, the first takes the focus.
    type(box(eat, 1), "eated");
    type(box(eat, 2), "eaten");
    enter(box(eat, 2));
    QCOMPARE(mark(eat), QString("Face3.bmp"));
    QVERIFY(box(eat, 1)->isEnabled() && !box(eat, 2)->isEnabled() && !grey(eat));
    QCOMPARE(QApplication::focusWidget(), box(eat, 1));
    type(box(eat, 1), "ate");
    enter(box(eat, 1));
    QCOMPARE(mark(eat), QString("Face1.bmp"));

    // Variants in either box score.
    answer(burn, "burned", "burned");
    QCOMPARE(mark(burn), QString("Face2.bmp"));
    answer(mow, "mowed", "mown");
    QCOMPARE(mark(mow), QString("Face2.bmp"));
    // Face2 marks a pair right on the first try, so "burn" and "mow" raise the score to 2.
    QCOMPARE(text("Label5"), QString("2 / 10"));

    // A reveal fills the box still open and keeps the right one.
    type(box(see, 1), "saw");
    type(box(see, 2), "sawn");
    enter(box(see, 2));
    clickMark(see);
    QCOMPARE(mark(see), QString("Face1.bmp"));
    QCOMPARE(box(see, 1)->text(), QString("saw"));
    QCOMPARE(box(see, 2)->text(), QString("seen"));
    // The reveal locks both boxes and greys "has", and the slot is not scored.
    QVERIFY(!box(see, 1)->isEnabled() && !box(see, 2)->isEnabled() && grey(see));

    // Answers every slot whose first box is still open, which is the five untouched verbs: 2 + 5 =
    // 7 scored, while "go", "eat" and "see" stay unscored.
    for (int i = 0; i < 10; ++i)
      if (box(i, 1)->isEnabled()) {
        QCOMPARE(QApplication::focusWidget(), box(i, 1));
        answer(i, column(i, 2), column(i, 3));
        QCOMPARE(mark(i), QString("Face2.bmp"));
      }
    QCOMPARE(text("FinalScoreLine"), QString("You scored 7 out of 10"));
    // After the last slot is finished the focus lands on `Command2`, and Return on it closes the
    // window.
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("Command2"));
    QTest::keyClick(control<QPushButton>("Command2"), Qt::Key_Return);
    QVERIFY(!window()->isVisible());
  }

  void helpShowsThreeColumns() {
    open("Irregular Past Tenses");
    QTest::mouseClick(control<QWidget>("HelpLabel"), Qt::LeftButton);
    RunTimersUntilIdle();
    // The help page appears only after the pending timers have run.
    QVERIFY(FindChildWindow("HelpPage1")->isVisible());
  }

  // Other titles: no "has", the second box nearer, no variants.
  void comparativesHaveNoHas() {
    open("Comparative and Superlative");
    QCOMPARE(text("Label2_11"), QString("Comparative"));
    for (int i = 0; i < 10; ++i) {
      QVERIFY(!label("Label6", i)->isVisible());
      // The second box's x position is worked out from this title rather than from the irregular
      // verbs title.
      QCOMPARE(box(i, 2)->x(), Px(SecondBoxLeft("Comparative and Superlative")));
      answer(i, column(i, 2), column(i, 3));
      QCOMPARE(mark(i), QString("Face2.bmp"));
    }
  }
};

QTEST_MAIN(TwoAnswersWindowTest)
#include "two_answers_qtest.moc"
