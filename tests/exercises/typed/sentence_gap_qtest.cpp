/*
 * Qt Test of the Exercise7 sentence-gap window. Each page shows Run.PageCount strips, and each
 * strip is tied to a file row through Run.SlotItem; column 1 of a row is the text before the gap,
 * column 2 the answer and column 3 the text after. One slot walks every bundled title, checking
 * the layout against the layout constants converted with Px, answering by keyboard and paging
 * until the final panel shows. Other slots write kPronouns over bundled exercise files to test how
 * typed answers are judged, and the last slot opens the help notes. Timers are set to manual use,
 * and every page change is followed by RunTimersUntilIdle.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "exercises/exercise_window_harness.h"
#include "exercises/framework/answer_check.h"
#include "exercises/typed/sentence_gap.h"
#include "support/test_support.h"
#include "ui/random.h"
#include "ui/twips.h"

namespace {
// Each title is expected to take at most two pages and to end at 20 out of 20.
const QStringList kBundledTitles = {
    "Present Simple",
    "Present Continuous",
    "Present Perfect",
    "Past Continuous",
    "Future Tense",
    "Past Perfect",
    "The Conditional",
    "Other Compound Tenses",
    "Practice with All Tenses",
    "A or The ?",
    "Personal Pronouns",
    "Possessive Pronouns",
    "Reflexive Pronouns",
    "Gap Fill",
    "Word Formation Exercise 1",
    "Word Formation Exercise 2",
};

// Thirteen pronoun items: row 13 is the one where "we" is also right.
const char* kPronouns =
    "7,0,\"Type the pronoun.\",\"Grammar:\",13\r\n"
    "\"\",\"She\",\"works here.\",\"(my aunt)\"\r\n"
    "\"My sister and\",\"I\",\"are twins.\",\"(the speaker)\"\r\n"
    "\"Give it to\",\"him\",\".\",\"(Tom)\"\r\n"
    "\"Anna phoned. Did\",\"she\",\"leave a message?\",\"(Anna)\"\r\n"
    "\"This is for\",\"you\",\", Mum!\",\"(Mum)\"\r\n"
    "\"Please help\",\"us\",\"now.\",\"(my wife and me)\"\r\n"
    "\"Feed\",\"it\",\"now.\",\"(the cat)\"\r\n"
    "\"Ask\",\"them\",\"today.\",\"(the twins)\"\r\n"
    "\"Call\",\"her\",\"later.\",\"(Gran)\"\r\n"
    "\"Help\",\"me\",\"please.\",\"(the speaker)\"\r\n"
    "\"Mr Hill is kind.\",\"He\",\"helps us.\",\"(Mr Hill)\"\r\n"
    "\"Is\",\"he\",\"at home?\",\"(Dad)\"\r\n"
    "\"\",\"They\",\"went home.\",\"(my friends)\"\r\n";
}  // namespace

class SentenceGapWindowTest : public QObject, ExerciseWindowHarness {
  Q_OBJECT
  MessageRecorder messages;
  TempProgramFolder dir;

  // Gives the file row of a slot on the current page; column and slotOfRow both go through it.
  int row(int slot) { return window()->Run.SlotItem[slot]; }
  QString column(int slot, int c) { return loaded().File.Item(row(slot), c); }
  // Returns -1 when the row is not on the current page, which is why every row below is guarded
  // with >= 0.
  int slotOfRow(int r) {
    for (int i = 0; i < window()->Run.PageCount; ++i)
      if (row(i) == r) return i;
    return -1;
  }

 private slots:
  void initTestCase() {
    form = "Exercise7";
    // Timers are run by hand in this test; page changes below are each followed by
    // RunTimersUntilIdle.
    UseManualTimers(true);
    SeedRandom(7);
    dir.startOnBundledCourse();
    QVERIFY(StartMainWindow());
  }
  void cleanupTestCase() { delete menu; }

  // Every bundled item, answered with its own answer by keyboard, is right at once; its
  // line fits beside "OK", its box is as wide as its answer and the finished sentence
  // has its blanks in the right places.
  void everyBundledItemWorksByKeyboard() {
    for (const QString& title : kBundledTitles) {
      open(title);
      const QRect score = control<QLabel>("Label5")->geometry(),
                  instruction = control<QLabel>("Label4")->geometry();
      // The instruction never starts right of kGapInstructionMaxLeft. Otherwise it sits with its
      // right edge kScoreGap left of the score label, to within one pixel.
      QVERIFY(instruction.x() <= Px(kGapInstructionMaxLeft));
      QVERIFY(qAbs(instruction.x() -
                   std::min(Px(kGapInstructionMaxLeft),
                            score.x() - instruction.width() - Px(ExerciseFrame::kScoreGap))) <= 1);
      // Picture1 shows only when the file header's HelpKind is non-zero.
      QCOMPARE(control<QWidget>("Picture1")->isVisible(), loaded().File.Header.HelpKind != 0);
      for (int page = 0; !control<QWidget>("FinalPanel")->isVisible(); ++page) {
        // A title that runs past two pages fails, naming itself.
        QVERIFY2(page < 2, qPrintable(title));
        for (int i = 0; i < window()->Run.PageCount; ++i) {
          const QString before = column(i, 1), answer = column(i, 2);
          // With no text before the gap, the box starts at kGapTextLeft. Otherwise it starts one
          // pixel past Label2's right edge plus kGapAfterText.
          QVERIFY(box(i)->x() == (before.isEmpty()
                                      ? Px(kGapTextLeft)
                                      : label("Label2", i)->geometry().right() + 1 + Px(kGapAfterText)));
          // "Present Simple" has a fixed box width from GapBoxWidth. Every other title needs a box
          // at least Px(1000) wide and at least as wide as its answer.
          if (title == "Present Simple")
            QCOMPARE(box(i)->width(), Px(GapBoxWidth(kPresentSimple, 0)));
          else
            QVERIFY(box(i)->width() >= std::max(Px(1000), box(i)->fontMetrics().horizontalAdvance(answer)));
          // "Reflexive Pronouns" hides Label7, so its line ends at Label6.
          QCOMPARE(label("Label7", i)->isVisible(), title != "Reflexive Pronouns");
          const QWidget* last = title == "Reflexive Pronouns" ? label("Label6", i) : label("Label7", i);
          QVERIFY2(last->geometry().right() < ok(i)->x(),
                   qPrintable(title + ": " + before + " ... " + answer));
          // OK starts enabled only in "A or The ?".
          QCOMPARE(ok(i)->isEnabled(), title == "A or The ?");

          QCOMPARE(QApplication::focusWidget(), box(i));
          type(i, answer);
          enter(i);
          QVERIFY2(mark(i) == "Face2.bmp", qPrintable(title + ": " + answer));
          QVERIFY(!box(i)->isVisible() && !label("Label6", i)->isVisible() &&
                  !label("Label7", i)->isVisible());
          const QString sentence = label("Label2", i)->text();
          // Once closed, Label2 alone carries the joined sentence; the box, Label6 and Label7 are
          // hidden.
          QCOMPARE(sentence, JoinSentence(before, answer, column(i, 3)));
          // The join must leave no double blank and no blank before punctuation. For example,
          // "Give it to" + "him" + "." must read "Give it to him.", not "Give it to him .".
          for (const char* wrong : {"  ", " .", " ,", " ?", " !"})
            QVERIFY2(!sentence.contains(QLatin1String(wrong)), qPrintable(title + ": " + sentence));
          QVERIFY(label("Label2", i)->width() >=
                  label("Label2", i)->fontMetrics().horizontalAdvance(sentence));
        }
        // Between pages, the page panel takes focus on Command1, so Return alone turns the page.
        if (control<QWidget>("PagePanel")->isVisible()) {
          QCOMPARE(QApplication::focusWidget(), control<QWidget>("Command1"));
          QTest::keyClick(control<QPushButton>("Command1"), Qt::Key_Return);
          RunTimersUntilIdle();
        }
      }
      QCOMPARE(text("FinalScoreLine"), QString("You scored 20 out of 20"));
      QTest::keyClick(control<QPushButton>("Command2"), Qt::Key_Return);
      QVERIFY(!window()->isVisible());
    }
  }

  // Wrong tries, the capital, "i", row 13, a reveal and Enter in an empty box.
  void checksAsALearnerTypes() {
    // Writing this file replaces the bundled exercise with the 13 pronoun rows.
    dir.write("Exercises/Personal Pronouns.txt", kPronouns);
    open("Personal Pronouns");
    // Ten strips fit on a page, so 13 rows take two pages: rows 1 to 10, then 11 to 13.
    QCOMPARE(text("Label3"), QString("Grammar: Personal Pronouns (1 to 10 of 13)"));
    // Indexed by row from 1 to 13; index 0 is unused.
    int page1[14];
    for (int r = 1; r <= 13; ++r) page1[r] = slotOfRow(r);
    const int aunt = page1[1];
    // The seeded order decides which rows land on page 1, so each row is checked only if it is
    // there.
    if (aunt >= 0) {
      // Enter in an empty box judges nothing and leaves the question mark.
      enter(aunt);
      QCOMPARE(mark(aunt), QString("QuestionMark.bmp"));
      QVERIFY(!ok(aunt)->isEnabled());
      // Wrong: the box shows the answer trimmed, keeps the focus and can be tried again.
      type(aunt, " her ");
      QVERIFY(ok(aunt)->isEnabled());
      enter(aunt);
      QCOMPARE(mark(aunt), QString("Face3.bmp"));
      // The box shows the wrong answer trimmed of its blanks.
      QCOMPARE(box(aunt)->text(), QString("her"));
      QCOMPARE(QApplication::focusWidget(), box(aunt));
      // A blank before "she" keeps its small letter, which the pronoun list accepts.
      type(aunt, " she");
      QTest::mouseClick(ok(aunt), Qt::LeftButton);
      // Right only at the second try gives Face1, and the empty text before the gap leaves "She"
      // capitalised at the start.
      QCOMPARE(mark(aunt), QString("Face1.bmp"));
      QCOMPARE(label("Label2", aunt)->text(), QString("She works here."));
    }
    if (page1[2] >= 0) {
      type(page1[2], "i");
      enter(page1[2]);
      // "i" is taken as "I" and counts as right first time.
      QCOMPARE(mark(page1[2]), QString("Face2.bmp"));
      QCOMPARE(label("Label2", page1[2])->text(), QString("My sister and I are twins."));
    }
    if (page1[3] >= 0) {
      type(page1[3], "her");
      enter(page1[3]);
      QCOMPARE(mark(page1[3]), QString("Face3.bmp"));
      // A reveal after a wrong try still gives Face1, closes the gap and hides the box.
      clickMark(page1[3]);
      QCOMPARE(mark(page1[3]), QString("Face1.bmp"));
      QCOMPARE(label("Label2", page1[3])->text(), QString("Give it to him."));
      QVERIFY(!box(page1[3])->isVisible());
    }
    // Whatever else this page holds: row 13 takes "we", the rest their answers.
    for (int i = 0; i < window()->Run.PageCount; ++i) {
      // Boxes of strips already closed above are disabled and skipped.
      if (!box(i)->isEnabled()) continue;
      // Row 13's model is "They", but here "we" is also accepted and closes the line as "We went
      // home.".
      type(i, row(i) == 13 ? QString("we") : column(i, 2));
      enter(i);
    }
    if (page1[13] >= 0) QCOMPARE(label("Label2", page1[13])->text(), QString("We went home."));
    QVERIFY(control<QWidget>("PagePanel")->isVisible());
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    RunTimersUntilIdle();
    QCOMPARE(text("Label3"), QString("Grammar: Personal Pronouns (11 to 13 of 13)"));
    // The second page holds the three remaining rows in slots 0 to 2.
    for (int i = 0; i < 3; ++i) {
      type(i, row(i) == 13 ? QString("we") : column(i, 2));
      enter(i);
      QCOMPARE(mark(i), QString("Face2.bmp"));
      if (row(i) == 13) QCOMPARE(label("Label2", i)->text(), QString("We went home."));
    }
    QVERIFY(control<QWidget>("FinalPanel")->isVisible());
    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
  }

  // Elsewhere "we" on row 13 is only "we".
  void rowThirteenBelongsToPersonalPronouns() {
    // The same rows under another title, where "we" on row 13 is judged wrong.
    dir.write("Exercises/Possessive Pronouns.txt", kPronouns);
    open("Possessive Pronouns");
    for (int page = 0; page < 2; ++page) {
      for (int i = 0; i < window()->Run.PageCount; ++i) {
        if (row(i) != 13) {
          clickMark(i);
          continue;
        }
        type(i, "we");
        enter(i);
        QCOMPARE(mark(i), QString("Face3.bmp"));
        // The wrong answer stays in the box, shown with a capital because it opens the sentence.
        QCOMPARE(box(i)->text(), QString("We"));
        clickMark(i);
        QCOMPARE(label("Label2", i)->text(), QString("They went home."));
      }
      if (page == 0) {
        QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
        RunTimersUntilIdle();
      }
    }
    // Every strip was either revealed or wrong before being revealed, so none scores.
    QCOMPARE(text("FinalScoreLine"), QString("You scored 0 out of 13"));
    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
  }

  // The Help link opens the irregular verbs where the exercise names them.
  void helpOpensTheNotes() {
    open("Present Perfect");
    QTest::mouseClick(control<QWidget>("HelpLabel"), Qt::LeftButton);
    RunTimersUntilIdle();
    // For "Present Perfect", the help link opens the window named HelpPage2.
    QVERIFY(FindChildWindow("HelpPage2")->isVisible());
  }
};

QTEST_MAIN(SentenceGapWindowTest)
#include "sentence_gap_qtest.moc"
