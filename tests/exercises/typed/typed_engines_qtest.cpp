// The sentence correction, word completion, missing word and letter bridge windows worked
// through on the bundled course as a learner works them.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "exercises/exercise_window_harness.h"
#include "support/test_support.h"
#include "ui/random.h"

// Works the sentence correction, word completion, missing word and letter bridge windows on the
// bundled course. Each test sets `form` before `open`, because `open` depends on it.
class TypedEnginesTest : public QObject, ExerciseWindowHarness {
  Q_OBJECT
  MessageRecorder messages;
  TempProgramFolder dir;

  int slotWhere(int c, const QString& value) {
    for (int i = 0; i < window()->Run.PageCount; ++i)
      if (column(i, c) == value) return i;
    return -1;
  }
  void clickOk(int i) { QTest::mouseClick(ok(i), Qt::LeftButton); }
  void clickButton(const char* name) { QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton); }

 private slots:
  // Every test opens exercises by title from the bundled course, so this setup must succeed first.
  void initTestCase() { QVERIFY(StartOnBundledCourse(dir, 5)); }
  void cleanupTestCase() { delete menu; }

  void sentenceCorrectionPageByPage() {
    form = "Exercise5";
    open("Common Errors");
    QCOMPARE(text("Label3"), QString("Writing: Spelling: Common Errors (1 to 10 of 20)"));
    for (int i = 0; i < 10; ++i) {
      // Each box starts with the faulty sentence from column 2; column 1 holds the corrected
      // sentence.
      QCOMPARE(box(i)->text(), column(i, 2));
      QVERIFY(!ok(i)->isEnabled());
    }
    QCOMPARE(focus(), box(0));

    // Untouched, the sentence cannot be checked, not even by Enter.
    enter(0);
    // A box left as it was given cannot be checked, so the question mark stays.
    QCOMPARE(mark(0), QString("QuestionMark.bmp"));
    type(0, column(0, 1));
    QVERIFY(ok(0)->isEnabled());
    enter(0);
    QCOMPARE(mark(0), QString("Face2.bmp"));
    QVERIFY(!box(0)->isEnabled());
    // A first-try right answer locks the box and moves the focus on to the next slot.
    QCOMPARE(focus(), box(1));

    // A blank after the corrected sentence is wrong; the box keeps it for another try.
    type(1, column(1, 1) + " ");
    enter(1);
    QCOMPARE(mark(1), QString("Face3.bmp"));
    // A wrong answer keeps its text, so one Backspace removes the blank, and the second try scores
    // Face1.
    QCOMPARE(box(1)->text(), column(1, 1) + " ");
    QCOMPARE(focus(), box(1));
    QTest::keyClick(box(1), Qt::Key_Backspace);
    clickOk(1);
    QCOMPARE(mark(1), QString("Face1.bmp"));

    // An emptied box turns "OK" on, and "OK" checks it (wrong); revealing puts the sentence back.
    box(2)->clear();
    // Clearing the box counts as a change and turns "OK" on.
    QVERIFY(ok(2)->isEnabled());
    clickOk(2);
    QCOMPARE(mark(2), QString("Face3.bmp"));
    clickMark(2);
    QCOMPARE(box(2)->text(), column(2, 1));
    QCOMPARE(mark(2), QString("Face1.bmp"));
    QVERIFY(!box(2)->isEnabled());

    for (int i = 3; i < 10; ++i) {
      type(i, column(i, 1));
      enter(i);
    }
    QVERIFY(panel("PagePanel")->isVisible());
    // Slots 1 and 2 were not right on the first try, so the page scores 10 - 2 = 8; the second
    // page is all right, giving 8 + 10 = 18 below.
    QCOMPARE(text("PageScoreLine"), QString("You scored 8 out of 10"));
    clickButton("Command1");
    RunTimersUntilIdle();
    QCOMPARE(text("Label3"), QString("Writing: Spelling: Common Errors (11 to 20 of 20)"));
    for (int i = 0; i < 10; ++i) {
      QCOMPARE(mark(i), QString("QuestionMark.bmp"));
      type(i, column(i, 1));
      clickOk(i);
    }
    QVERIFY(panel("FinalPanel")->isVisible());
    QCOMPARE(text("FinalScoreLine"), QString("You scored 18 out of 20"));
    clickButton("Command2");
    QVERIFY(!window()->isVisible());
  }

  // Under "The Apostrophe", "OK" is on from the start. The loop keeps the last slot whose given
  // sentence is already right and the last one that is faulty; the test is skipped when the page
  // has no sentence that is already right.
  void theApostropheChecksAnUntouchedSentence() {
    form = "Exercise5";
    open("The Apostrophe");
    int same = -1, faulty = -1;
    for (int i = 0; i < 10; ++i) {
      QVERIFY(ok(i)->isEnabled());
      (column(i, 1) == column(i, 2) ? same : faulty) = i;
    }
    if (same < 0) QSKIP("no sentence that is already right on this page");
    QVERIFY(faulty >= 0);
    clickOk(same);
    QCOMPARE(mark(same), QString("Face2.bmp"));
    enter(faulty);
    QCOMPARE(mark(faulty), QString("Face3.bmp"));
    // A faulty sentence checked untouched is wrong and stays as it was given.
    QCOMPARE(box(faulty)->text(), column(faulty, 2));
  }

  void wordCompletionPageByPage() {
    form = "Exercise11";
    open("Word Association");
    QVERIFY(!control<QLabel>("HelpLabel")->isEnabled());
    for (int i = 0; i < 10; ++i) {
      QCOMPARE(label("Label2", i)->text(), column(i, 1));
      // Each box starts with the given start from column 3; the answer is in column 2.
      QCOMPARE(box(i)->text(), column(i, 3));
      QVERIFY(!ok(i)->isEnabled());
    }
    QCOMPARE(focus(), box(0));
    // For this title the caret starts at position 1 in the box, not at 0.
    QCOMPARE(box(0)->cursorPosition(), 1);

    // Two characters: "OK" stays off, Enter checks all the same; the focus stays.
    QTest::keyClick(box(0), Qt::Key_X);
    QCOMPARE(box(0)->text().size(), 2);
    QVERIFY(!ok(0)->isEnabled());
    enter(0);
    QCOMPARE(mark(0), QString("Face3.bmp"));
    QCOMPARE(focus(), box(0));
    // A wrong answer by "OK" leaves the focus on "OK".
    QTest::keyClick(box(0), Qt::Key_Y);
    QVERIFY(ok(0)->isEnabled());
    clickOk(0);
    QCOMPARE(mark(0), QString("Face3.bmp"));
    // A wrong answer checked with "OK" leaves the focus on "OK", unlike a wrong answer checked
    // with Enter.
    QCOMPARE(focus(), static_cast<QWidget*>(ok(0)));
    type(0, column(0, 2));
    enter(0);
    QCOMPARE(mark(0), QString("Face1.bmp"));
    QVERIFY(!label("Label2", 0)->isEnabled());
    QCOMPARE(focus(), box(1));
    QCOMPARE(box(1)->cursorPosition(), 1);

    clickMark(1);
    QCOMPARE(box(1)->text(), column(1, 2));
    QVERIFY(!label("Label2", 1)->isEnabled());
    QCOMPARE(mark(1), QString("Face1.bmp"));

    // The title's own alternatives and the plural rule, wherever the item is on this run.
    auto answerFor = [](const QString& expected) {
      if (expected == "bicycle") return QString("bike");
      if (expected == "shops") return QString("stores");
      if (expected == "gases") return QString("gas");
      if (expected == "body") return QString("bodies");
      if (expected == "hobbies") return QString("hobby");
      if (expected == "countries") return QString("country");
      return expected.endsWith('s') ? expected.chopped(1) : expected;
    };
    auto workPage = [&](int from) {
      for (int i = from; i < window()->Run.PageCount; ++i) {
        type(i, answerFor(column(i, 2)));
        enter(i);
        QCOMPARE(mark(i), QString("Face2.bmp"));
      }
    };
    // Slots 0 and 1 are already finished, so the first page starts at 2; they are also why it
    // scores 8 of 10.
    workPage(2);
    QCOMPARE(text("PageScoreLine"), QString("You scored 8 out of 10"));
    clickButton("Command1");
    RunTimersUntilIdle();
    QCOMPARE(text("Label3"), QString("Vocabulary: Word Association (11 to 20 of 20)"));
    workPage(0);
    QCOMPARE(text("FinalScoreLine"), QString("You scored 18 out of 20"));
    clickButton("Command2");
    QVERIFY(!window()->isVisible());
  }

  // Under "Add One Letter" the caret starts at 0. The test finds the first position where the
  // given start and the answer differ and types only the answer's letter there: for start "ear"
  // and answer "pear" that position is 0 and the letter is "p".
  void puzzlesPutTheCaretAtTheStart() {
    form = "Exercise11";
    open("Add One Letter");
    QCOMPARE(focus(), box(0));
    QCOMPARE(box(0)->cursorPosition(), 0);
    const QString answer = column(0, 2);
    // Only the missing letter is typed, where it belongs.
    const QString start = column(0, 3);
    int at = 0;
    while (at < start.size() && start[at] == answer[at]) ++at;
    box(0)->setCursorPosition(at);
    QTest::keyClicks(box(0), answer.mid(at, 1));
    QCOMPARE(box(0)->text(), answer);
    QVERIFY(ok(0)->isEnabled());
    clickOk(0);
    QCOMPARE(mark(0), QString("Face2.bmp"));
    QCOMPARE(focus(), box(1));
  }

  void missingWordPageByPage() {
    form = "Exercise16";
    open("Miscellaneous");
    QVERIFY(!control<QWidget>("Picture1")->isVisible());
    for (int i = 0; i < 10; ++i) {
      // Slots are numbered from 1, the first column is shown after a leading blank, and the answer
      // to type is column 3.
      QCOMPARE(label("Label0", i)->text(), QString::number(i + 1));
      QCOMPARE(label("Label1", i)->text(), " " + column(i, 1));
      QCOMPARE(label("Label2", i)->text(), column(i, 2));
      QVERIFY(box(i)->isVisible());
      QVERIFY(!label("Label6", i)->isVisible());
    }
    // A capital initial may be typed small, blanks around the word do not count; the
    // slot then shows the stored word where the box was.
    QList<int> capitals;
    for (int i = 0; i < 10; ++i)
      if (column(i, 3)[0].isUpper()) capitals << i;
    QVERIFY(capitals.size() >= 2);
    const int capital = capitals[0], upper = capitals[1];
    const QString stored = column(capital, 3);
    // A stored "London" typed as " london " passes on the first try; the box is then hidden and
    // `Label6` shows the stored word.
    type(capital, " " + stored.left(1).toLower() + stored.mid(1) + " ");
    enter(capital);
    QCOMPARE(mark(capital), QString("Face2.bmp"));
    QVERIFY(!box(capital)->isVisible());
    QVERIFY(label("Label6", capital)->isVisible());
    QCOMPARE(label("Label6", capital)->text(), stored);

    // All in capitals is wrong.
    type(upper, column(upper, 3).toUpper());
    clickOk(upper);
    QCOMPARE(mark(upper), QString("Face3.bmp"));
    // A wrong answer leaves the box visible for another try.
    QVERIFY(box(upper)->isVisible());
    type(upper, column(upper, 3).toLower());
    enter(upper);
    QCOMPARE(mark(upper), QString("Face1.bmp"));
    QCOMPARE(label("Label6", upper)->text(), column(upper, 3));

    // Picks the first slot that is used by neither capital case, to reveal it.
    int revealed = 0;
    while (revealed == capital || revealed == upper) ++revealed;
    clickMark(revealed);
    QVERIFY(!box(revealed)->isVisible());
    QVERIFY(label("Label6", revealed)->isVisible());
    QCOMPARE(mark(revealed), QString("Face1.bmp"));
    // A second click on a revealed mark does not finish the slot again: three slots (capital,
    // upper, revealed) are finished on this page.
    clickMark(revealed);
    QCOMPARE(window()->Run.FinishedOnPage, 3);

    auto workPage = [&] {
      for (int i = 0; i < 10; ++i) {
        // A hidden box marks a finished slot, so it is skipped.
        if (!box(i)->isVisible()) continue;
        type(i, column(i, 3));
        enter(i);
        QCOMPARE(mark(i), QString("Face2.bmp"));
      }
    };
    workPage();
    QVERIFY(panel("PagePanel")->isVisible());
    // The all-capitals slot and the revealed slot were not right on the first try, giving 8 of 10.
    QCOMPARE(text("PageScoreLine"), QString("You scored 8 out of 10"));
    clickButton("Command1");
    RunTimersUntilIdle();
    QCOMPARE(text("Label3"), QString("Games and Puzzles: Quizzes: Miscellaneous (11 to 20 of 20)"));
    for (int i = 0; i < 10; ++i) {
      QVERIFY(box(i)->isVisible() && box(i)->text().isEmpty());
      QVERIFY(!label("Label6", i)->isVisible());
    }
    workPage();
    QVERIFY(panel("FinalPanel")->isVisible());
    QCOMPARE(text("FinalScoreLine"), QString("You scored 18 out of 20"));
    clickButton("Command2");
    QVERIFY(!window()->isVisible());
  }

  void letterBridgePageByPage() {
    form = "Exercise17";
    open("Word Link-up");
    QVERIFY(!control<QWidget>("Picture1")->isVisible());
    QCOMPARE(text("Label3"), QString("Games and Puzzles: Word Games: Word Link-up (1 to 20 of 40)"));
    for (int i = 0; i < 20; ++i) {
      QCOMPARE(label("Label2", i)->text(), column(i, 1));
      QCOMPARE(label("Label8", i)->text(), column(i, 3));
      // This title puts 20 slots on a page, and each box takes at most two letters.
      QCOMPARE(box(i)->maxLength(), 2);
    }

    // Slots 0 and 1 are answered differently below, so if "recipe" lands there the check of its
    // "te" words never runs; the final assertion allows for that.
    const bool recipeEarly = column(0, 4) == "recipe" || column(1, 4) == "recipe";
    // Capitals: wrong by "OK", lowered and right by Enter; the slot shows both words.
    type(0, column(0, 2).toUpper());
    clickOk(0);
    // Capitals checked with "OK" are wrong and are kept as typed; Enter then lowers them to the
    // stored letters and checks again, for Face1.
    QCOMPARE(mark(0), QString("Face3.bmp"));
    QCOMPARE(box(0)->text(), column(0, 2).toUpper());
    enter(0);
    QCOMPARE(box(0)->text(), column(0, 2));
    QCOMPARE(mark(0), QString("Face1.bmp"));
    // Once the slot is finished, the two labels show the words from columns 4 and 5.
    QCOMPARE(label("Label2", 0)->text(), column(0, 4));
    QCOMPARE(label("Label8", 0)->text(), column(0, 5));

    // Enter in an empty box does nothing; one letter is checked like any answer.
    enter(1);
    QCOMPARE(mark(1), QString("QuestionMark.bmp"));
    type(1, column(1, 2).left(1));
    enter(1);
    QCOMPARE(mark(1), QString("Face3.bmp"));
    clickMark(1);
    QCOMPARE(box(1)->text(), column(1, 2));
    QCOMPARE(label("Label2", 1)->text(), column(1, 4));
    QCOMPARE(label("Label8", 1)->text(), column(1, 5));

    // The rest right; "recipe" takes "te" and then shows the words made with it.
    bool sawRecipe = false;
    auto workPage = [&] {
      for (int i = 0; i < 20; ++i) {
        if (!box(i)->isEnabled()) continue;
        const bool recipe = column(i, 4) == "recipe";
        // "recipe" is answered with "te", which LetterBridgeRight accepts and turns into "recite"
        // and "test".
        type(i, recipe ? QString("te") : column(i, 2));
        enter(i);
        QCOMPARE(mark(i), QString("Face2.bmp"));
        if (recipe) {
          sawRecipe = true;
          QCOMPARE(label("Label2", i)->text(), QString("recite"));
          QCOMPARE(label("Label8", i)->text(), QString("test"));
        }
      }
    };
    workPage();
    // Slots 0 and 1 were not right on the first try, so the first page scores 20 - 2 = 18, and the
    // whole run 18 + 20 = 38.
    QCOMPARE(text("PageScoreLine"), QString("You scored 18 out of 20"));
    clickButton("Command1");
    RunTimersUntilIdle();
    QCOMPARE(text("Label3"), QString("Games and Puzzles: Word Games: Word Link-up (21 to 40 of 40)"));
    workPage();
    QVERIFY(sawRecipe || recipeEarly);
    QCOMPARE(text("FinalScoreLine"), QString("You scored 38 out of 40"));
    clickButton("Command2");
    QVERIFY(!window()->isVisible());
  }
};

QTEST_MAIN(TypedEnginesTest)
#include "typed_engines_qtest.moc"
