/*
 * Drives the shared whole-text window through TextProbe, a minimal engine registered under its own
 * form name. openText fills the loaded ExerciseFile by hand, hands it to the child window and
 * opens it; the tests then type, press Return or OK, or click marks. They check the face each
 * answer shows, where focus moves, the score line and which end panel appears. They also check
 * that "Yes" sets CurrentTitle to the next title of the series and arms the main window's Timer2,
 * while "OK" on the last text and "No" leave the title and the timer alone.
 */
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "exercises/exercise_window_harness.h"
#include "support/test_support.h"
#include "ui/child_window_widget.h"
#include "ui/twips.h"

namespace {
// The smallest whole-text engine: a typed answer per line, right when it equals column 1
// of its row; a row with an empty column 1 asks nothing.
class TextProbe : public TextExerciseWindow {
 public:
  static constexpr int kLines = 4;
  // Each of the four strips is a white box placed 600 twips below the one before it, and it holds
  // the line's answer box, OK button and mark.
  explicit TextProbe(QWidget* parent) : TextExerciseWindow(parent, 24, kLines) {
    for (int i = 0; i < kLines; ++i) {
      QFrame* strip = ExerciseUi::Box(Background, ExerciseUi::Numbered("QuestionBox", i), Qt::white,
                                      TwipRect(600, 600 + 600 * i, 9000, 405));
      AddAnswerBox(i, strip, QRect(600, 60, 4000, 285));
      AddOkButton(i, strip, QRect(4800, 30, 540, 345));
      AddMark(i, strip, QRect(8595, 0, 405, 405));
    }
  }

 protected:
  // Lines with an empty column 1 are hidden and set aside, so the run never counts them and focus
  // passes over them. The count returned is the number of questions the run is scored against.
  int SetUpQuestions() override {
    int questions = 0;
    for (int i = 0; i < kLines; ++i) {
      const bool asked = !ItemText(i + 1, 1).isEmpty();
      Text1[i]->clear();
      Text1[i]->setEnabled(asked);
      Text1[i]->parentWidget()->setVisible(asked);
      ComOK[i]->setEnabled(false);
      if (asked)
        ++questions;
      else
        Run.SetAside(i);
    }
    return questions;
  }
  // The answer must match column 1 exactly. A pasted typographic apostrophe is still judged right
  // and shown as the plain one, so the text is already normalised when this comparison runs.
  bool CheckAnswer(int slot) override { return Text1[slot]->text() == ItemText(slot + 1, 1); }
  void OnRevealed(int slot) override {
    // The answer is written into the box before the base's reveal handling runs.
    Text1[slot]->setText(ItemText(slot + 1, 1));
    TextExerciseWindow::OnRevealed(slot);
  }
};
}  // namespace

// openText sets form to this name, and FindChildWindow uses form to find the probe.
QUORVANE_REGISTER_WINDOW(TextProbe, "TextProbe");

class TextWindowTest : public QObject, ExerciseWindowHarness {
  Q_OBJECT
  MessageRecorder messages;
  TempProgramFolder dir;

  void paste(int i, const QString& text) {
    box(i)->clear();
    // insert delivers the whole string at once, so a character that key clicks cannot type, such
    // as the typographic apostrophe, still reaches the box.
    box(i)->insert(text);
  }

  // Opens the probe on a text whose column 1 holds the answers, as the loader would.
  void openText(const QString& title, const QStringList& answers) {
    form = "TextProbe";
    ExerciseFile& ex = loaded().File;
    // The file is reset before filling, so no rows or header from an earlier text are left over.
    ex = ExerciseFile{};
    ex.Header.ExerciseType = 24;
    ex.Header.Instruction = "Correct the lines.";
    ex.Header.TitlePrefix = "Writing:";
    ex.Header.ItemCount = static_cast<int>(answers.size());
    for (int r = 0; r < answers.size(); ++r) ex.Item(r + 1, 1) = answers[r];
    State().CurrentTitle = loaded().Title = title;
    FindChildWindow(form)->HandExercise(&loaded());
    FindChildWindow(form)->Open();
    // Any deferred work done on opening runs before the window is checked as visible.
    RunTimersUntilIdle();
    QVERIFY(frameWindow()->isVisible());
  }

 private slots:
  void initTestCase() {
    dir.startOnBundledCourse();
    QVERIFY(StartMainWindow());
  }
  void cleanupTestCase() { delete menu; }

  void marksEveryQuestionAndOffersAnotherText() {
    openText("Error Correction 4", {"it's", "", "two", "three"});
    QCOMPARE(text("Label3"), QString("Writing: Error Correction 4"));
    QCOMPARE(text("Label4"), QString("Correct the lines."));
    QVERIFY(!control<QWidget>("Picture1")->isVisible());
    QVERIFY(!panel("AnotherPanel")->isVisible() && !panel("DonePanel")->isVisible());
    for (int i = 0; i < 4; ++i) QCOMPARE(mark(i), QString("QuestionMark.bmp"));
    QCOMPARE(focus(), box(0));

    QTest::keyClick(box(0), Qt::Key_Return);  // empty: nothing happens
    QCOMPARE(mark(0), QString("QuestionMark.bmp"));

    // A typographic apostrophe is read, and shown, as the plain one.
    paste(0, QString::fromUtf8("it\u2019s"));
    QVERIFY(ok(0)->isEnabled());
    QTest::keyClick(box(0), Qt::Key_Return);
    QCOMPARE(mark(0), QString("Face2.bmp"));
    QCOMPARE(box(0)->text(), QString("it's"));
    QVERIFY(!box(0)->isEnabled() && !ok(0)->isEnabled());
    QCOMPARE(focus(), box(2));  // the line without a question is passed over

    type(2, "too");
    QTest::mouseClick(ok(2), Qt::LeftButton);
    QCOMPARE(mark(2), QString("Face3.bmp"));
    QVERIFY(box(2)->isEnabled());
    type(2, "two");
    QTest::keyClick(box(2), Qt::Key_Return);
    QCOMPARE(mark(2), QString("Face1.bmp"));
    QCOMPARE(textWindow()->Run.AnsweredCount(), 2);

    clickMark(0);  // finished: nothing changes
    QCOMPARE(mark(0), QString("Face2.bmp"));
    clickMark(1);  // no question there
    QCOMPARE(mark(1), QString("QuestionMark.bmp"));
    QCOMPARE(textWindow()->Run.AnsweredCount(), 2);

    clickMark(3);
    QCOMPARE(mark(3), QString("Face1.bmp"));
    QCOMPARE(box(3)->text(), QString("three"));
    QVERIFY(!box(3)->isEnabled());
    QVERIFY(panel("AnotherPanel")->isVisible());
    QVERIFY(!panel("DonePanel")->isVisible());
    QCOMPARE(text("Label9"), QString("You scored 1 out of 3"));
    QCOMPARE(text("AnotherLine"), QString("Another one?"));
    QCOMPARE(loaded().Score.PageScore, 1);
    QCOMPARE(focus(), control<QWidget>("ComYes"));

    // "Yes": the window closes and the main window loads the next text 20 ms later.
    QTest::mouseClick(control<QPushButton>("ComYes"), Qt::LeftButton);
    QVERIFY(!frameWindow()->isVisible());
    QVERIFY(!panel("AnotherPanel")->isVisibleTo(frameWindow()));
    QCOMPARE(State().CurrentTitle, QString("Error Correction 5"));
    QVERIFY(menu->Timer2.isEnabled());
    menu->Timer2.setEnabled(false);  // the probe's texts are not files to load
  }

  void lastTextOfASeriesEndsWithAllDone() {
    openText("Error Correction 5", {"a", "b"});
    QVERIFY(!panel("AnotherPanel")->isVisible());
    type(0, "a");
    QTest::keyClick(box(0), Qt::Key_Return);
    QCOMPARE(focus(), box(1));
    clickMark(1);
    QVERIFY(panel("DonePanel")->isVisible());
    QVERIFY(!panel("AnotherPanel")->isVisible());
    QCOMPARE(text("AllDoneLine"), QString("All done"));
    QCOMPARE(text("Label7"), QString("You scored 1 out of 2"));
    QCOMPARE(focus(), control<QWidget>("Command2"));
    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
    QVERIFY(!frameWindow()->isVisible());
    QCOMPARE(State().CurrentTitle, QString("Error Correction 5"));
    QVERIFY(!menu->Timer2.isEnabled());
  }

  void noClosesWithoutAnotherText() {
    openText("Error Correction 2", {"a"});
    QVERIFY(!panel("DonePanel")->isVisible());  // a new run hides the last run's panels
    clickMark(0);
    QVERIFY(panel("AnotherPanel")->isVisible());
    QTest::mouseClick(control<QPushButton>("ComNo"), Qt::LeftButton);
    QVERIFY(!frameWindow()->isVisible());
    QCOMPARE(State().CurrentTitle, QString("Error Correction 2"));
    QVERIFY(!menu->Timer2.isEnabled());
  }
};

QTEST_MAIN(TextWindowTest)
#include "text_window_qtest.moc"
