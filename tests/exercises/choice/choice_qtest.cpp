#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "exercises/choice/choice_exercise.h"
#include "exercises/exercise_window_harness.h"
#include "notes/notes_pages_window.h"
#include "support/test_support.h"
#include "ui/child_window_widget.h"
#include "ui/line_box_widget.h"
#include "ui/random.h"
#include "ui/twips.h"

namespace {
// An item as the learner reads it: the question line, its choices and, for a gap
// sentence, the line once the gap is filled.
struct Item {
  QString line;
  QString right;
  QStringList wrong;
  QString done;
};

// Type 3: 7 items, one page on two halves.
const QList<QStringList> kSingularOrPlural = {
    {"The news - - - - very good today.", "is", "are"},
    {"The police - - - - looking for the boy.", "are", "is"},
    {"Mathematics - - - - my best subject.", "is", "are"},
    {"These scissors - - - - not sharp.", "are", "is"},
    {"Everybody - - - - passed the test.", "has", "have"},
    {"The furniture - - - - very old.", "is", "are"},
    {"His teeth - - - - very white.", "are", "is"},
};

// Type 8: 13 items, a full page and a page of one; some with two choices only. A sixth
// column, not written to the file, is the completed sentence where it is not simply
// before, choice and after with one blank each.
const QList<QStringList> kSimpleOrContinuous = {
    {"Listen! Somebody", "at the door.", "is knocking", "knocks", ""},
    {"My brother", "to work by train.", "travels", "is travelling", "travel"},
    {"Water", "at 100 degrees.", "boils", "is boiling", "boil"},
    {"Please be quiet. The baby", "now.", "is sleeping", "sleeps", ""},
    {"Oh, I", "what you mean.", "understand", "am understanding", ""},
    {"The kettle", "! Turn it off.", "is boiling", "boils", "", "The kettle is boiling! Turn it off."},
    {"We usually", "dinner at seven.", "have", "are having", "has"},
    {"This soup", "delicious.", "tastes", "is tasting", ""},
    {"I can't talk now. I", "dinner.", "am cooking", "cook", ""},
    {"The sun", "in the east.", "rises", "is rising", "rise"},
    {"This car", "to my uncle.", "belongs", "is belonging", "belong"},
    {"Tom", "football in the park now.", "is playing", "plays", ""},
    {"I", "you're right.", "think", "am thinking", ""},
};

// Type 8 under its one title with whole sentences: 6 items, so no second half.
const QList<QStringList> kFormalAndInformalRows = {
    {"We regret to inform you that your application has been unsuccessful.", "", "Formal", "Informal", ""},
    {"Thanks a lot for the lovely present!", "", "Informal", "Formal", ""},
    {"Please find attached a copy of my CV.", "", "Formal", "Informal", ""},
    {"Got to dash now. Speak soon!", "", "Informal", "Formal", ""},
    {"Refreshments will be served in the hall.", "", "Formal", "Informal", ""},
    {"How's it going at your new job?", "", "Informal", "Formal", ""},
};

// Type 13: 7 items.
const QList<QStringList> kQuestionTags = {
    {"It's a lovely day,", "", "isn't it?", "doesn't it?", "wasn't it?"},
    {"She lives in Leeds,", "", "doesn't she?", "isn't she?", ""},
    {"You've been to Paris,", "", "haven't you?", "didn't you?", ""},
    {"He can swim,", "", "can't he?", "doesn't he?", "isn't he?"},
    {"You won't tell,", "", "will you?", "won't you?", ""},
    {"I'm late again,", "", "aren't I?", "isn't I?", ""},
    {"Let's go,", "", "shall we?", "don't we?", ""},
};

QString Quoted(const QStringList& fields) {
  QStringList quoted;
  for (const QString& f : fields) quoted << '"' + f + '"';
  return quoted.join(',');
}

QByteArray ExerciseText(int type, int helpKind, const QString& instruction, const QList<QStringList>& rows) {
  QString text = QStringLiteral("%1,%2,\"%3\",\"Grammar:\",%4\r\n")
                     .arg(type)
                     .arg(helpKind)
                     .arg(instruction)
                     .arg(rows.size());
  for (const QStringList& row : rows) text += Quoted(row.mid(0, type == 3 ? 3 : 5)) + "\r\n";
  return text.toLatin1();
}
}  // namespace

class ChoiceWindowTest : public QObject, ExerciseWindowHarness {
  Q_OBJECT
  MessageRecorder messages;
  TempProgramFolder dir;
  QList<Item> items;  // the loaded exercise as the learner reads it

  QRadioButton* option(int i, int k) {
    return control<QRadioButton>(QStringLiteral("Option%1_%2").arg(k).arg(i));
  }
  QLabel* line(int i) { return control<QLabel>(QStringLiteral("Label2_%1").arg(i)); }
  QWidget* frame(int i) { return control<QWidget>(QStringLiteral("QuestionFrame_%1").arg(i)); }
  QWidget* page(int n) { return control<QWidget>(QStringLiteral("Page%1").arg(n)); }
  QPushButton* comLeft() { return control<QPushButton>("ComLeft"); }
  QPushButton* comRight() { return control<QPushButton>("ComRight"); }
  int finished() { return window()->Run.FinishedOnPage; }

  void press(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  // A click on the round button itself, where a learner aims.
  void choose(int i, int k) {
    QRadioButton* b = option(i, k);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
  }

  const Item& itemOf(int i) {
    for (const Item& item : items)
      if (item.line == line(i)->text() || item.done == line(i)->text()) return item;
    qFatal("slot %d shows an unknown question: %s", i, qPrintable(line(i)->text()));
  }
  int buttonOf(int i, const QString& caption) {
    for (int k = 1; k <= 3; ++k) {
      auto* b = window()->findChild<QRadioButton*>(QStringLiteral("Option%1_%2").arg(k).arg(i));
      if (b && b->isVisibleTo(b->parentWidget()) && b->text() == caption) return k;
    }
    qFatal("slot %d has no button %s", i, qPrintable(caption));
  }
  int rightButton(int i) { return buttonOf(i, itemOf(i).right); }
  int wrongButton(int i) { return buttonOf(i, itemOf(i).wrong.first()); }
  void answer(int i, bool right) {
    choose(i, right ? rightButton(i) : wrongButton(i));
    press(ok(i));
  }
  int checked(int i) {
    for (int k = 1; k <= 3; ++k) {
      auto* b = window()->findChild<QRadioButton*>(QStringLiteral("Option%1_%2").arg(k).arg(i));
      if (b && b->isChecked()) return k;
    }
    return 0;
  }
  bool locked(int i) {
    for (int k = 1; k <= 3; ++k) {
      auto* b = window()->findChild<QRadioButton*>(QStringLiteral("Option%1_%2").arg(k).arg(i));
      if (b && b->isEnabled()) return false;
    }
    return !ok(i)->isEnabled();
  }

  void open(const QString& title, const QString& windowName, const QList<QStringList>& rows) {
    form = windowName;
    items.clear();
    for (const QStringList& r : rows) {
      if (form == "Exercise3") {  // question, right, wrong
        items << Item{r[0], r[1], {r[2]}, r[0]};
        continue;
      }
      Item item{
          r[0] + " - - - - " + r[1], r[2], {r[3]}, r.value(5, r[0] + ' ' + r[2] + ' ' + r[1]).trimmed()};
      if (!r[4].isEmpty()) item.wrong << r[4];
      if (title == "Formal and Informal") item.line = item.done = r[0];
      items << item;
    }
    ExerciseWindowHarness::open(title);
  }

 private slots:
  void initTestCase() {
    UseManualTimers(true);
    SeedRandom(5);
    dir.copyBundledCourse();
    dir.write("Exercises/Singular or Plural.txt",
              ExerciseText(3, 1, "Choose the word that completes each sentence.", kSingularOrPlural));
    dir.write(
        "Exercises/Simple or Continuous.txt",
        ExerciseText(
            8, 0, "Choose the right form of the verb, present simple or present continuous, then click OK.",
            kSimpleOrContinuous));
    dir.write("Exercises/Formal and Informal.txt",
              ExerciseText(8, 0, "Formal or informal?", kFormalAndInformalRows));
    dir.write("Exercises/Question Tags.txt", ExerciseText(13, 0, "Choose the right tag.", kQuestionTags));
    dir.activate();
    QVERIFY(StartMainWindow());
  }
  void cleanupTestCase() { delete menu; }

  // Seven two-choice questions: five on the first half, two on the second.
  void twoChoiceQuestionsOnBothHalves() {
    open("Singular or Plural ?", "Exercise3", kSingularOrPlural);
    QCOMPARE(text("Label3"), QString("Grammar: Singular or Plural ? (1 to 7 of 7)"));
    QCOMPARE(text("Label5"), QString("0 / 7"));
    QVERIFY(control<QWidget>("Picture1")->isVisible() && control<QWidget>("HelpLabel")->isEnabled());
    QVERIFY(page(1)->isVisible() && !page(2)->isVisible());
    for (int i = 0; i < 10; ++i) {
      QCOMPARE(frame(i)->parentWidget(), page(i < 5 ? 1 : 2));
      QCOMPARE(frame(i)->isVisibleTo(frame(i)->parentWidget()), i < 7);
    }
    for (int i = 0; i < 7; ++i) {
      QCOMPARE(mark(i), QString("QuestionMark.bmp"));
      QCOMPARE(checked(i), 0);
      QVERIFY(option(i, 1)->isEnabled() && option(i, 2)->isEnabled());
      QVERIFY(!ok(i)->isEnabled());
      QVERIFY(option(i, 1)->y() < option(i, 2)->y());  // one above the other
    }
    QVERIFY(comRight()->isEnabled());
    QVERIFY(!comLeft()->isEnabled());

    // A choice waits for its "OK", which takes the focus; "OK" checks its own slot's choice.
    choose(1, wrongButton(1));
    QVERIFY(ok(1)->isEnabled());
    QCOMPARE(focus(), ok(1));
    choose(3, rightButton(3));
    QCOMPARE(focus(), ok(3));
    QCOMPARE(checked(1), wrongButton(1));
    press(ok(1));
    QCOMPARE(mark(1), QString("Face3.bmp"));
    QCOMPARE(mark(3), QString("QuestionMark.bmp"));
    // Wrong: the choice stays, open to change, and the focus stays on "OK".
    QCOMPARE(checked(1), wrongButton(1));
    QVERIFY(option(1, 1)->isEnabled() && ok(1)->isEnabled());
    QCOMPARE(focus(), ok(1));
    press(ok(1));  // the same choice again is wrong again
    QCOMPARE(mark(1), QString("Face3.bmp"));
    answer(1, true);
    QCOMPARE(mark(1), QString("Face1.bmp"));
    QVERIFY(locked(1));
    press(ok(3));
    QCOMPARE(mark(3), QString("Face2.bmp"));
    QCOMPARE(text("Label5"), QString("1 / 7"));
    QCOMPARE(line(3)->text(), itemOf(3).line);  // a question keeps its gap

    // A reveal selects the right choice; a second click, or one on a right slot, does nothing.
    clickMark(0);
    QCOMPARE(mark(0), QString("Face1.bmp"));
    QCOMPARE(checked(0), rightButton(0));
    QVERIFY(locked(0));
    clickMark(0);
    clickMark(3);
    QCOMPARE(mark(3), QString("Face2.bmp"));
    QCOMPARE(finished(), 3);

    // An unconfirmed choice on the second half is dropped when the learner turns to it.
    press(comRight());
    QVERIFY(!page(1)->isVisible() && page(2)->isVisible());
    choose(5, rightButton(5));
    press(comLeft());
    QVERIFY(page(1)->isVisible() && !page(2)->isVisible());
    QVERIFY(comRight()->isEnabled() && !comLeft()->isEnabled());

    answer(2, true);
    QVERIFY(focus() != comRight());
    answer(4, true);  // the fifth finished slot: on to the second half
    QCOMPARE(focus(), comRight());
    press(comRight());
    QVERIFY(comLeft()->isEnabled() && !comRight()->isEnabled());
    QCOMPARE(checked(5), 0);
    QVERIFY(!ok(5)->isEnabled());

    answer(5, true);
    answer(6, false);
    QVERIFY(!control<QWidget>("FinalPanel")->isVisible());
    clickMark(6);
    QVERIFY(control<QWidget>("FinalPanel")->isVisible());
    QVERIFY(!control<QWidget>("PagePanel")->isVisible());
    QCOMPARE(text("FinalScoreLine"), QString("You scored 4 out of 7"));
    QCOMPARE(focus(), control<QWidget>("Command2"));

    // Help of kind 1 opens the word table without its third column.
    ChildWindow* help = FindChildWindow("HelpPage1");
    QVERIFY(help);
    QTest::mouseClick(control<QWidget>("HelpLabel"), Qt::LeftButton);
    RunTimersUntilIdle();
    QVERIFY(help->isVisible());
    QVERIFY(!qobject_cast<NotesPageWindow*>(help)->LabelText[2]->isVisible());
    help->hide();

    press(control<QPushButton>("Command2"));
    QVERIFY(!window()->isVisible());
    QVERIFY(FindChildWindow("HomeScreen")->isVisible());
  }

  // Thirteen gap sentences: a full page of two halves, then a page of one.
  void gapSentencesOverTwoPages() {
    open("Simple or Continuous ?", "Exercise8", kSimpleOrContinuous);
    QCOMPARE(text("Label3"), QString("Grammar: Simple or Continuous ? (1 to 12 of 13)"));
    QVERIFY(control<QWidget>("Picture1")->isVisible());
    // The instruction ends 240 twips left of the score line.
    QLabel* label4 = control<QLabel>("Label4");
    QCOMPARE(label4->geometry().right() + 1, control<QLabel>("Label5")->x() - Px(ExerciseFrame::kScoreGap));
    QVERIFY(label4->x() < Px(kChoiceInstructionMaxLeft));
    for (int i = 0; i < 12; ++i) {
      QCOMPARE(frame(i)->parentWidget(), page(i < 6 ? 1 : 2));
      QVERIFY(option(i, 1)->y() == option(i, 3)->y() && option(i, 1)->x() < option(i, 2)->x());
      const bool three = itemOf(i).wrong.size() == 2;  // buttonOf finds every choice
      QCOMPARE(option(i, 3)->isVisibleTo(option(i, 3)->parentWidget()), three);
      if (!three) QVERIFY(option(i, 3)->text().isEmpty());
    }
    QVERIFY(comRight()->isEnabled());

    // Right at once, right after a wrong try, revealed: each fills in its gap.
    answer(0, true);
    QCOMPARE(mark(0), QString("Face2.bmp"));
    QCOMPARE(line(0)->text(), itemOf(0).done);
    QVERIFY(locked(0));
    const Item second = itemOf(1);
    answer(1, false);
    QCOMPARE(mark(1), QString("Face3.bmp"));
    QCOMPARE(line(1)->text(), second.line);
    answer(1, true);
    QCOMPARE(mark(1), QString("Face1.bmp"));
    QCOMPARE(line(1)->text(), second.done);
    const Item third = itemOf(2);
    clickMark(2);
    QCOMPARE(line(2)->text(), third.done);
    QCOMPARE(option(2, checked(2))->text(), third.right);
    QVERIFY(locked(2));

    // A choice on the second half survives turning back and forth.
    press(comRight());
    choose(7, wrongButton(7));
    press(comLeft());
    press(comRight());
    QCOMPARE(checked(7), wrongButton(7));
    QVERIFY(ok(7)->isEnabled());
    press(comLeft());

    for (int i = 3; i < 12; ++i) {
      if (i == 6) press(comRight());
      const Item item = itemOf(i);
      answer(i, true);
      QCOMPARE(line(i)->text(), item.done);
    }
    QVERIFY(control<QWidget>("PagePanel")->isVisible());
    QCOMPARE(text("PageScoreLine"), QString("You scored 10 out of 12"));
    QCOMPARE(text("TotalLine"), QString());

    press(control<QPushButton>("Command1"));
    RunTimersUntilIdle();
    QCOMPARE(text("Label3"), QString("Grammar: Simple or Continuous ? (13 to 13 of 13)"));
    QVERIFY(page(1)->isVisible() && frame(0)->isVisible());
    for (int i = 1; i < 12; ++i) QVERIFY(!frame(i)->isVisibleTo(frame(i)->parentWidget()));
    QVERIFY(!comLeft()->isEnabled() && !comRight()->isEnabled());
    QCOMPARE(mark(0), QString("QuestionMark.bmp"));
    QCOMPARE(checked(0), 0);
    QVERIFY(!locked(0));
    const Item last = itemOf(0);
    answer(0, true);
    QCOMPARE(line(0)->text(), last.done);
    QCOMPARE(text("FinalScoreLine"), QString("You scored 11 out of 13"));
    press(control<QPushButton>("Command2"));
  }

  // Whole sentences, no gap, nothing written in; six items need no second half.
  void formalAndInformalKeepsItsSentences() {
    open("Formal and Informal", "Exercise8", kFormalAndInformalRows);
    QCOMPARE(control<QLabel>("Label4")->x(),
             Px(kChoiceInstructionMaxLeft));  // a short instruction starts no further right
    QVERIFY(!comRight()->isEnabled() && !comLeft()->isEnabled());
    for (int i = 0; i < 6; ++i) {
      QVERIFY(!line(i)->text().contains(" - - - - "));
      QVERIFY(!option(i, 3)->isVisibleTo(option(i, 3)->parentWidget()));
    }
    for (int i = 6; i < 12; ++i) QVERIFY(!frame(i)->isVisibleTo(page(2)));
    const QString sentence = itemOf(0).line;
    answer(0, true);
    QCOMPARE(line(0)->text(), sentence);
    const QString revealed = itemOf(1).line;
    clickMark(1);
    QCOMPARE(line(1)->text(), revealed);
    QCOMPARE(text("Label5"), QString("1 / 6"));
    for (int i = 2; i < 6; ++i) answer(i, true);
    QCOMPARE(text("FinalScoreLine"), QString("You scored 5 out of 6"));
    press(control<QPushButton>("Command2"));
  }

  // Type 13: no Help box; the sixth finished slot sends the focus on to the second half.
  void sentenceGapWithoutHelp() {
    open("Question Tags", "Exercise13", kQuestionTags);
    QVERIFY(!control<QWidget>("Picture1")->isVisible());
    QVERIFY(comRight()->isEnabled());
    for (int i = 0; i < 5; ++i) clickMark(i);
    QVERIFY(focus() != comRight());
    answer(5, false);
    answer(5, true);
    QCOMPARE(focus(), comRight());
    QCOMPARE(line(5)->text(), itemOf(5).done);
    QCOMPARE(line(0)->text(), itemOf(0).done);
    press(comRight());
    clickMark(6);
    QCOMPARE(text("FinalScoreLine"), QString("You scored 0 out of 7"));
    press(control<QPushButton>("Command2"));
  }

  // The keyboard alone: arrow keys choose as radio buttons do, Enter confirms, F2 reveals,
  // and every page starts at the first choice of its first question.
  void keyboardChoosesAndConfirms() {
    open("Simple or Continuous", "Exercise8", kSimpleOrContinuous);
    // No notes for this exercise: the Help box stays, greyed.
    QVERIFY(control<QWidget>("Picture1")->isVisible() && !control<QWidget>("HelpLabel")->isEnabled());
    QCOMPARE(focus(), option(0, 1));

    for (int i : {0, 1}) {
      const int choices = itemOf(i).wrong.size() + 1;
      option(i, 1)->setFocus();
      QTest::keyClick(option(i, 1), Qt::Key_Left);  // round to the last choice
      QCOMPARE(checked(i), choices);
      QCOMPARE(focus(), option(i, choices));
      QVERIFY(ok(i)->isEnabled());
      for (int k = 0; k < choices; ++k) QTest::keyClick(focus(), Qt::Key_Right);
      QCOMPARE(checked(i), choices);
      while (checked(i) != rightButton(i)) QTest::keyClick(focus(), Qt::Key_Down);
      QTest::keyClick(focus(), Qt::Key_Return);
      QCOMPARE(mark(i), QString("Face2.bmp"));
    }

    option(2, 1)->setFocus();
    QTest::keyClick(option(2, 1), Qt::Key_F2);
    QCOMPARE(mark(2), QString("Face1.bmp"));
    QCOMPARE(checked(2), rightButton(2));

    for (int i = 3; i < 6; ++i) clickMark(i);
    press(comRight());
    for (int i = 6; i < 12; ++i) clickMark(i);
    press(control<QPushButton>("Command1"));
    RunTimersUntilIdle();
    QCOMPARE(focus(), option(0, 1));
    QVERIFY(!checked(0));
    clickMark(0);
    press(control<QPushButton>("Command2"));
  }
};

QTEST_MAIN(ChoiceWindowTest)
#include "choice_qtest.moc"
