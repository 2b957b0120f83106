/*
 * Drives the sentence-writing window (form "Exercise9") with Qt Test over a copy of the bundled
 * course. Three of the course's exercise files are replaced by small ones written with
 * ExerciseText, so the item counts and answers are known. Manual timers and a fixed random seed
 * are set before the main window starts. slotOf finds an item's slot by its answer, rather than by
 * position. The tests cover a page filled in two halves, a learner's long form replacing the
 * stored answer, and Questions and Negative Sentences, where the texts around the box differ.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "exercises/exercise_window_harness.h"
#include "support/test_support.h"
#include "ui/random.h"

namespace {
// Builds exercise-file bytes: a header with 9, 0, the quoted instruction, the quoted category
// "Grammar: Verbs:" and the row count, then one line per row, all with CRLF endings. With eight
// rows the header ends in ",8". Each row holds three quoted fields: a prompt, the opening (column
// 2) and the answer (column 3).
QByteArray ExerciseText(const QString& instruction, const QStringList& rows) {
  QString text = QStringLiteral("9,0,\"%1\",\"Grammar: Verbs:\",%2\r\n").arg(instruction).arg(rows.size());
  for (const QString& row : rows) text += row + "\r\n";
  // Encoded as Latin-1, so the rows must use only characters from that set.
  return text.toLatin1();
}
}  // namespace

class SentenceWritingWindowTest : public QObject, ExerciseWindowHarness {
  Q_OBJECT
  MessageRecorder messages;
  TempProgramFolder dir;

  QWidget* widget(const char* name) { return control<QWidget>(name); }
  // Searches only the shown slots, 0 to PageCount - 1, comparing column 3. qFatal ends the whole
  // test program when no slot holds the answer.
  int slotOf(const QString& answer) {
    for (int i = 0; i < window()->Run.PageCount; ++i)
      if (column(i, 3) == answer) return i;
    qFatal("no slot for %s", qPrintable(answer));
  }

 private slots:
  void initTestCase() {
    form = "Exercise9";
    // Manual timers and a fixed seed keep each run the same; both are set before the window
    // starts.
    UseManualTimers(true);
    SeedRandom(9);
    // The course must be copied first, then overwritten, then activated before StartMainWindow, so
    // the program reads the written files.
    dir.copyBundledCourse();
    // Eight items: a page of six slots and two on its second half.
    dir.write(
        "Exercises/Indirect Speech.txt",
        ExerciseText("Report it.", {
                                       "\"One.\",\"Emma said that she\",\"had lost her keys.\"",
                                       "\"Two.\",\"Klaus said that he\",\"comes from Berlin.\"",
                                       "\"Three.\",\"Peter said that he\",\"was tired.\"",
                                       "\"Four.\",\"Lisa said that she\",\"didn't eat meat.\"",
                                       "\"Five.\",\"Paul asked me if I\",\"liked jazz.\"",
                                       "\"Six.\",\"Grandad asked us if we\",\"were hungry.\"",
                                       "\"Seven.\",\"The guard told us\",\"not to touch the paintings.\"",
                                       "\"Eight.\",\"Dad said that our flight\",\"would leave late.\"",
                                   }));
    // The first question has an empty opening; the second opens with "Where".
    dir.write("Exercises/Questions.txt",
              ExerciseText("Ask.", {"\"I saw JOHN.\",\"\",\"Who did you see?\"",
                                    "\"IN LEEDS.\",\"Where\",\"does she live?\""}));
    // One item whose column 2 is a full sentence rather than an opening.
    dir.write("Exercises/Negative Sentences.txt",
              ExerciseText("Negative.", {"\"I like tea.\",\"I do not like tea.\",\"I don't like tea.\""}));
    dir.activate();
    QVERIFY(StartMainWindow());
  }
  void cleanupTestCase() { delete menu; }

  void worksAPageInTwoHalves() {
    open("Indirect Speech");
    // Eight items fill one page of twelve slots in two halves, six and two.
    QCOMPARE(text("Label3"), QString("Grammar: Verbs: Indirect Speech (1 to 8 of 8)"));
    QVERIFY(widget("Page1")->isVisible() && !widget("Page2")->isVisible());
    // On the first half only the way forward is enabled.
    QVERIFY(!widget("ComLeft")->isEnabled() && widget("ComRight")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), box(0));
    for (int i = 0; i < 8; ++i) {
      QCOMPARE(label("Label2", i)->text(), column(i, 1));
      // Label8 shows the opening plus one blank. The box sits to the right of that label.
      QCOMPARE(label("Label8", i)->text(), column(i, 2) + ' ');
      QVERIFY(box(i)->x() > label("Label8", i)->width());
    }
    // Slots 8 to 11 have no item and stay hidden.
    for (int i = 8; i < 12; ++i)
      QVERIFY(!control<QWidget>(QStringLiteral("QuestionFrame_%1").arg(i))->isVisible());

    // A wrong try: the full stop is added, the caret goes back where it stood at Enter.
    type(0, "nothing at all");
    QTest::keyClick(box(0), Qt::Key_Home);
    QTest::keyClick(box(0), Qt::Key_Right);
    enter(0);
    QCOMPARE(mark(0), QString("Face3.bmp"));
    // A wrong answer still gets the full stop added, yet the caret returns to 1, where it was at
    // Enter.
    QCOMPARE(box(0)->text(), QString("nothing at all."));
    QCOMPARE(box(0)->cursorPosition(), 1);
    QCOMPARE(QApplication::focusWidget(), box(0));
    // Revealing replaces the box with the whole sentence in Label8 and moves focus on.
    clickMark(0);
    QCOMPARE(label("Label8", 0)->text(), column(0, 2) + ' ' + column(0, 3));
    QVERIFY(!box(0)->isVisible());
    QCOMPARE(QApplication::focusWidget(), box(1));

    // The other five of the first half, right; a short form joins the opening without its blank.
    for (int i = 1; i < 6; ++i) {
      const QString answer = column(i, 3);
      // Builds each right answer in the form under test. An answer starting "had " becomes "'d"
      // plus the rest ("had lost her keys." gives "'d lost her keys."). The fixed wording "came
      // from Berlin" replaces "comes from Berlin.". Any other answer loses its last character, the
      // full stop.
      QString typed = answer.startsWith("had ")        ? "'d" + answer.mid(3)
                      : answer == "comes from Berlin." ? QString("came from Berlin")
                                                       : answer.left(answer.size() - 1);
      type(i, typed);
      // One slot is confirmed with the OK button, to cover the mouse path.
      if (i == 3)
        QTest::mouseClick(ok(i), Qt::LeftButton);
      else
        enter(i);
      QCOMPARE(mark(i), QString("Face2.bmp"));
      QVERIFY(!box(i)->isVisible());
      // The label shows what was typed, with the full stop added only when missing. The opening
      // and the answer are joined by a blank unless the answer starts with an apostrophe.
      const QString shown = typed.endsWith('.') ? typed : typed + '.';
      QCOMPARE(label("Label8", i)->text(), column(i, 2) + (typed.startsWith('\'') ? "" : " ") + shown);
      // Only while another slot on this half remains; after slot 5 focus goes to ComRight.
      if (i < 5) QCOMPARE(QApplication::focusWidget(), box(i + 1));
    }
    // Six finished: the way on to the second half takes the focus.
    QCOMPARE(QApplication::focusWidget(), widget("ComRight"));
    QTest::keyClick(widget("ComRight"), Qt::Key_Space);
    QVERIFY(!widget("Page1")->isVisible() && widget("Page2")->isVisible());
    // On the second half the buttons swap: back is enabled, forward is not.
    QVERIFY(widget("ComLeft")->isEnabled() && !widget("ComRight")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), box(6));

    type(6, column(6, 3));
    enter(6);
    QCOMPARE(QApplication::focusWidget(), box(7));
    type(7, column(7, 3));
    enter(7);
    QVERIFY(widget("FinalPanel")->isVisible());
    // 7 of 8: slot 0 was revealed after a wrong try.
    QCOMPARE(text("FinalScoreLine"), QString("You scored 7 out of 8"));
    QTest::keyClick(widget("Command2"), Qt::Key_Return);
    QVERIFY(!window()->isVisible());
  }

  // The learner's long form becomes the item's answer for the rest of the run.
  void theAnswerTakesTheLearnersForm() {
    open("Indirect Speech");
    // The slot is looked up because the item's position isn't assumed. Slots 6 and over are on the
    // second half, which must be shown first.
    const int slot = slotOf("didn't eat meat.");
    if (slot >= 6) QTest::mouseClick(control<QPushButton>("ComRight"), Qt::LeftButton);
    type(slot, "did not eat meat");
    enter(slot);
    QCOMPARE(mark(slot), QString("Face2.bmp"));
    // After a right long form the item's answer is the learner's wording, with the full stop
    // added.
    QCOMPARE(column(slot, 3), QString("did not eat meat."));
    // Hidden instead of finished, so the run ends without a score panel.
    window()->hide();
  }

  void questionsAndTheHiddenSecondAnswer() {
    open("Questions");
    // Two items fit on the first half, so there is no second half to go to.
    QVERIFY(!widget("ComRight")->isEnabled());
    const int who = slotOf("Who did you see?"), where = slotOf("does she live?");
    // An empty opening leaves the label empty. Otherwise the label shows the opening plus a blank.
    QCOMPARE(label("Label8", who)->text(), QString());
    QCOMPARE(label("Label8", where)->text(), QString("Where "));
    type(who, "whom did you see");
    enter(who);
    QCOMPARE(mark(who), QString("Face2.bmp"));
    // Typed in small letters with no mark, the answer is shown with its capital and the question's
    // "?".
    QCOMPARE(label("Label8", who)->text(), QString("Whom did you see?"));
    type(where, "does she live");
    enter(where);
    QCOMPARE(label("Label8", where)->text(), QString("Where does she live?"));
    QVERIFY(widget("FinalPanel")->isVisible());
    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);

    open("Negative Sentences");
    // Column 2 here is not shown as an opening.
    QCOMPARE(label("Label8", 0)->text(), QString());
    // With no opening the box starts at the left edge of the line.
    QCOMPARE(box(0)->x(), 2);  // 30 twips in from the line
    type(0, "I do not like tea");
    enter(0);
    QCOMPARE(mark(0), QString("Face2.bmp"));
    // The long form typed is accepted and shown with its full stop.
    QCOMPARE(label("Label8", 0)->text(), QString("I do not like tea."));
    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
  }
};

QTEST_MAIN(SentenceWritingWindowTest)
#include "sentence_writing_qtest.moc"
