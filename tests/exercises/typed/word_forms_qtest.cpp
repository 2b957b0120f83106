#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "exercises/exercise_window_harness.h"
#include "support/test_support.h"
#include "ui/look_widget.h"
#include "ui/random.h"

namespace {
// 22 items: a full page of 20 and a last page of 2.
const QList<QPair<QString, QString>> kNouns = {
    {"employ", "employment"}, {"decide", "decision"},     {"arrive", "arrival"},
    {"refuse", "refusal"},    {"agree", "agreement"},     {"describe", "description"},
    {"choose", "choice"},     {"fail", "failure"},        {"grow", "growth"},
    {"marry", "marriage"},    {"explain", "explanation"}, {"live", "life"},
    {"lose", "loss"},         {"advise", "advice"},       {"believe", "belief"},
    {"argue", "argument"},    {"deny", "denial"},         {"discover", "discovery"},
    {"enjoy", "enjoyment"},   {"improve", "improvement"}, {"know", "knowledge"},
    {"please", "pleasure"},
};

QByteArray ExerciseText(const QString& instruction, const QString& prefix, const QStringList& rows) {
  QString text =
      QStringLiteral("1\r\n1\r\n\"%1\"\r\n\"%2\"\r\n%3\r\n").arg(instruction, prefix).arg(rows.size());
  for (const QString& row : rows) text += row + "\r\n";
  text += "0\r\n";
  return text.toLatin1();
}

QString Answer(const QString& prompt) {
  for (const auto& [verb, noun] : kNouns)
    if (verb == prompt) return noun;
  return {};
}
}  // namespace

class WordFormsWindowTest : public QObject, ExerciseWindowHarness {
  Q_OBJECT
  MessageRecorder messages;
  TempProgramFolder dir;
  TempProgramFolder bare;  // no pictures in its Graphics folder

  QLabel* prompt(int i) { return control<QLabel>(QStringLiteral("Label2_%1").arg(i)); }
  QWidget* strip(int i) { return control<QWidget>(QStringLiteral("QuestionBox_%1").arg(i)); }

 private slots:
  void initTestCase() {
    form = "Exercise1";
    UseManualTimers(true);
    SeedRandom(11);
    dir.copyBundledCourse();
    QStringList rows;
    for (const auto& [verb, noun] : kNouns) rows << QStringLiteral("\"%1\",\"%2\"").arg(verb, noun);
    dir.write("Exercises/Nouns from Verbs 1.txt",
              ExerciseText("Write the noun formed from each verb.", "Vocabulary:", rows));
    dir.write("Exercises/Simple Past Irregular.txt",
              ExerciseText("Write the past.", "Grammar:", {"\"go\",\"went\"", "\"see\",\"saw\""}));
    dir.activate();
    QVERIFY(StartMainWindow());
  }
  void cleanupTestCase() { delete menu; }

  // A whole exercise as a learner works it: right, wrong then right, revealed, an
  // accepted alternative, blanks around an answer, "More" and the final "OK".
  void worksAWholeExercise() {
    open("Nouns from Verbs 1");
    QCOMPARE(text("Label3"), QString("Vocabulary: Nouns from Verbs 1 (1 to 20 of 22)"));
    QCOMPARE(text("Label4"), QString("Write the noun formed from each verb."));
    QCOMPARE(text("Label5"), QString("0 / 20"));
    QVERIFY(control<QWidget>("Picture1")->isVisible());
    for (int i = 0; i < 20; ++i) {
      QVERIFY(strip(i)->isVisible());
      QCOMPARE(mark(i), QString("QuestionMark.bmp"));
      QCOMPARE(control<QLabel>(QStringLiteral("Label1_%1").arg(i))->text(), QString::number(i + 1));
    }
    QCOMPARE(QApplication::focusWidget(), box(0));
    QVERIFY(!ok(0)->isEnabled());

    // Enter in an empty box neither checks nor moves on.
    enter(0);
    QCOMPARE(mark(0), QString("QuestionMark.bmp"));
    QCOMPARE(QApplication::focusWidget(), box(0));

    // Slot 1 right at once, by Enter.
    type(0, Answer(prompt(0)->text()));
    QVERIFY(ok(0)->isEnabled());
    enter(0);
    QCOMPARE(mark(0), QString("Face2.bmp"));
    QVERIFY(!box(0)->isEnabled());
    QVERIFY(!ok(0)->isEnabled());
    QCOMPARE(text("Label5"), QString("1 / 20"));
    QCOMPARE(QApplication::focusWidget(), box(1));

    // Slot 2 wrong, then right by "OK": no point.
    type(1, "wrongness");
    enter(1);
    QCOMPARE(mark(1), QString("Face3.bmp"));
    QVERIFY(box(1)->isEnabled());
    QCOMPARE(box(1)->text(), QString("wrongness"));
    QCOMPARE(QApplication::focusWidget(), box(1));
    type(1, Answer(prompt(1)->text()));
    QTest::mouseClick(ok(1), Qt::LeftButton);
    QCOMPARE(mark(1), QString("Face1.bmp"));
    QCOMPARE(text("Label5"), QString("1 / 20"));

    // Slot 3 revealed; a second click on its mark changes nothing.
    clickMark(2);
    QCOMPARE(box(2)->text(), Answer(prompt(2)->text()));
    QVERIFY(!box(2)->isEnabled());
    QCOMPARE(mark(2), QString("Face1.bmp"));
    QCOMPARE(QApplication::focusWidget(), box(3));
    clickMark(2);
    QCOMPARE(mark(2), QString("Face1.bmp"));
    QCOMPARE(window()->Run.FinishedOnPage, 3);

    // Nor does a click on the mark of a slot answered right.
    clickMark(0);
    QCOMPARE(mark(0), QString("Face2.bmp"));

    // The rest from the bottom up, with blanks around one answer and the accepted
    // "employee" wherever "employ" is asked.
    for (int i = 19; i >= 3; --i) {
      QVERIFY(!control<QWidget>("PagePanel")->isVisible());
      const QString verb = prompt(i)->text();
      type(i, verb == "employ" ? QString("employee") : i == 7 ? "  " + Answer(verb) + " " : Answer(verb));
      enter(i);
      QCOMPARE(mark(i), QString("Face2.bmp"));
      if (i == 7) QCOMPARE(box(i)->text(), Answer(verb));  // shown as accepted, without the blanks
    }
    QVERIFY(control<QWidget>("PagePanel")->isVisible());
    QVERIFY(!control<QWidget>("FinalPanel")->isVisible());
    QCOMPARE(text("PageScoreLine"), QString("You scored 18 out of 20"));
    QCOMPARE(text("TotalLine"), QString());
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("Command1"));
    QCOMPARE(loaded().Score.PageScore, 18);

    // Opening a top-level menu renames CurrentTitle; the exercise keeps its own.
    State().CurrentTitle = "Vocabulary";
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    RunTimersUntilIdle();
    QVERIFY(!control<QWidget>("PagePanel")->isVisible());
    QCOMPARE(text("Label3"), QString("Vocabulary: Nouns from Verbs 1 (21 to 22 of 22)"));
    QCOMPARE(text("Label5"), QString("0 / 2"));
    QVERIFY(strip(0)->isVisible() && strip(1)->isVisible());
    for (int i = 2; i < 20; ++i) QVERIFY(!strip(i)->isVisible());
    QCOMPARE(mark(0), QString("QuestionMark.bmp"));
    QVERIFY(box(0)->isEnabled() && box(0)->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), box(0));

    type(0, Answer(prompt(0)->text()));
    enter(0);
    type(1, "nonsense");
    enter(1);
    QCOMPARE(mark(1), QString("Face3.bmp"));
    clickMark(1);
    QCOMPARE(mark(1), QString("Face1.bmp"));
    QVERIFY(control<QWidget>("FinalPanel")->isVisible());
    QVERIFY(!control<QWidget>("PagePanel")->isVisible());
    QCOMPARE(text("FinalScoreLine"), QString("You scored 19 out of 22"));
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("Command2"));
    QCOMPARE(loaded().Score.TotalScore, 19);

    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
    QVERIFY(!window()->isVisible());
    QVERIFY(!control<QWidget>("FinalPanel")->isVisible());
    QVERIFY(FindChildWindow("HomeScreen")->isVisible());
    QCOMPARE(QApplication::focusWidget(), FindChildWindow("HomeScreen"));  // the keyboard is not lost
  }

  // The two 20 ms steps count from the learner's choice: time spent building the window
  // shortens the first wait. The first page is filled in the second wait but stands on
  // screen only at its tick, with the keyboard in the first box.
  void firstPageStandsFortyMillisecondsAfterTheChoice() {
    State().CurrentTitle = "Nouns from Verbs 1";
    LoadExercise();
    ExerciseWindow* w = window();
    w->hide();
    w->Timer1.setEnabled(false);
    w->Open(TimerClockNs() - 7 * kTimerNsPerMs);  // as if reading and building had taken 7 ms
    const int before = w->Run.ShownCount;         // where the last run ended
    AdvanceTimers(12);
    QCOMPARE(w->Run.ShownCount, before);
    AdvanceTimers(2);  // the start tick at 13 ms, the filling a millisecond later
    QCOMPARE(w->Run.ShownCount, 20);
    QVERIFY(!prompt(0)->text().isEmpty());
    // Set up but out of sight: not painted, and a click there reaches none of its controls.
    const auto onScreen = [w](QWidget* c) { return c->isVisible() && !HeldUnseen(w->Background); };
    QVERIFY(!onScreen(strip(0)));
    QWidget* top = w->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, box(0)->mapTo(top, box(0)->rect().center()));
    QVERIFY(QApplication::focusWidget() != box(0));
    QCoreApplication::sendPostedEvents();  // what the event loop does in the wait
    AdvanceTimers(18);                     // 32 ms: one short of the page tick
    QVERIFY(!onScreen(strip(0)));
    AdvanceTimers(1);
    for (int i = 0; i < 20; ++i) QVERIFY(onScreen(strip(i)));
    QCOMPARE(QApplication::focusWidget(), box(0));
    QCOMPARE(text("Label3"), QString("Vocabulary: Nouns from Verbs 1 (1 to 20 of 22)"));
    QCOMPARE(text("Label5"), QString("0 / 20"));
    // The page drawn ahead is on the window just as its controls draw it now.
    QCoreApplication::sendPostedEvents();
    const QRect area(w->Background->mapTo(top, QPoint()), w->Background->size());
    const auto picture = [&](const QPixmap& p) {
      return p.toImage().convertToFormat(QImage::Format_RGB32).copy(area);
    };
    QCOMPARE(picture(top->screen()->grabWindow(top->winId())), picture(top->grab()));
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, box(1)->mapTo(top, box(1)->rect().center()));
    QCOMPARE(QApplication::focusWidget(), box(1));  // the page takes clicks again
    w->FinishExercise();
  }

  // "Finish" after a page keeps its points for the hand-over; the next opening starts afresh.
  void finishAfterTheFirstPage() {
    open("Nouns from Verbs 1");
    type(0, Answer(prompt(0)->text()));
    enter(0);
    for (int i = 1; i < 20; ++i) clickMark(i);
    QCOMPARE(text("PageScoreLine"), QString("You scored 1 out of 20"));
    QTest::mouseClick(control<QPushButton>("Command3"), Qt::LeftButton);
    QVERIFY(!window()->isVisible());
    QVERIFY(!control<QWidget>("PagePanel")->isVisible());
    QVERIFY(FindChildWindow("HomeScreen")->isVisible());
    QCOMPARE(loaded().Score.TotalScore, 1);

    open("Nouns from Verbs 1");
    QCOMPARE(loaded().Score.TotalScore, 0);
    QCOMPARE(text("Label3"), QString("Vocabulary: Nouns from Verbs 1 (1 to 20 of 22)"));
    QCOMPARE(text("Label5"), QString("0 / 20"));
    QVERIFY(!control<QWidget>("PagePanel")->isVisible());
    for (int i = 0; i < 20; ++i) {
      QCOMPARE(mark(i), QString("QuestionMark.bmp"));
      QVERIFY(box(i)->isEnabled() && box(i)->text().isEmpty());
    }
  }

  void simplePastIrregularHasItsOwnInstruction() {
    open("Simple Past Irregular");
    QCOMPARE(text("Label4"), QString("Give the simple past form of these verbs"));
    QVERIFY(control<QWidget>("Picture1")->isVisible());
    QCOMPARE(text("Label3"), QString("Grammar: Simple Past Irregular (1 to 2 of 2)"));
  }

  // The one-letter variant, with the Graphics folder empty: marks stay blank, the
  // exercise runs all the same.
  void findTheLetterWithoutPictures() {
    bare.write("Exercises/Find the Letter.txt",
               ExerciseText("Type the missing letter.", "Spelling:",
                            {"\"ba_loon\",\"balloon\",\"l\"", "\"ca_le\",\"castle\",\"s\"",
                             "\"ele_hant\",\"elephant\",\"p\""}));
    bare.activate();
    open("Find the Letter");
    QVERIFY(!control<QWidget>("Picture1")->isVisible());
    QCOMPARE(text("Label3"), QString("Spelling: Find the Letter (1 to 3 of 3)"));
    for (int i = 3; i < 20; ++i) QVERIFY(!strip(i)->isVisible());
    int balloon = -1, castle = -1, elephant = -1;
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(box(i)->maxLength(), 1);
      QVERIFY(box(i)->alignment() & Qt::AlignHCenter);
      const QString p = prompt(i)->text();
      (p == "ba_loon" ? balloon : p == "ca_le" ? castle : elephant) = i;
    }
    QVERIFY(balloon >= 0 && castle >= 0 && elephant >= 0);

    // A capital is shown and judged as its small letter; "s" makes a bassoon.
    QTest::keyClick(box(balloon), Qt::Key_S, Qt::ShiftModifier);
    QCOMPARE(box(balloon)->text(), QString("s"));
    enter(balloon);
    QCOMPARE(mark(balloon), QString("Face2.bmp"));
    QCOMPARE(prompt(balloon)->text(), QString("bassoon"));
    QVERIFY(control<QLabel>(QStringLiteral("IconBox_%1").arg(balloon))->pixmap().isNull());

    // A wrong letter stays selected, so the next one typed replaces it.
    QTest::keyClick(box(elephant), Qt::Key_A, Qt::ShiftModifier);
    enter(elephant);
    QCOMPARE(mark(elephant), QString("Face3.bmp"));
    QCOMPARE(prompt(elephant)->text(), QString("ele_hant"));
    QTest::keyClick(box(elephant), Qt::Key_P);
    QCOMPARE(box(elephant)->text(), QString("p"));
    enter(elephant);
    QCOMPARE(mark(elephant), QString("Face1.bmp"));
    QCOMPARE(prompt(elephant)->text(), QString("elephant"));

    clickMark(castle);
    QCOMPARE(prompt(castle)->text(), QString("castle"));
    QCOMPARE(box(castle)->text(), QString("s"));
    QCOMPARE(text("FinalScoreLine"), QString("You scored 1 out of 3"));
    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
    QVERIFY(!window()->isVisible());
  }
};

QTEST_MAIN(WordFormsWindowTest)
#include "word_forms_qtest.moc"
