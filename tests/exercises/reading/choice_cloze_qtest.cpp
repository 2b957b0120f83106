/*
 * Drives the Exercise21 choice-cloze window of the bundled course through ClozeWindowHarness: each
 * strip's four radio buttons and its own "OK", reveals made by clicking a strip's mark, paging
 * between the first board of eight strips and the second, and the result panels with "Yes" to the
 * next text. The helpers find controls by object name, and choice() tells the right button by
 * comparing its caption with index 1 of the gap's option table. initTestCase must run first, since
 * it sets the form and starts the main window in which every test opens its text.
 */
#include <QApplication>
#include <QRadioButton>
#include <QtTest>

#include "exercises/framework/exercise_run.h"
#include "exercises/reading/cloze_window_harness.h"
#include "ui/random.h"

class ChoiceClozeTest : public QObject, ClozeWindowHarness {
  Q_OBJECT

  QRadioButton* option(int strip, int k) {
    // The button number comes first in the name and the strip second, as in Option3_0 for button 3
    // of strip 0.
    return control<QRadioButton>(QStringLiteral("Option%1_%2").arg(k).arg(strip));
  }
  QPushButton* next() { return control<QPushButton>("ComNext"); }
  QPushButton* back() { return control<QPushButton>("ComBack"); }
  // The button of a strip that carries the right word (or a wrong one).
  QRadioButton* choice(int strip, bool right) {
    // options() takes the 1-based gap, so strip s reads options(s + 1), whose index 1 holds the
    // right word; the first button whose match equals `right` is returned, or nullptr if none
    // does.
    for (int k = 1; k <= 4; ++k)
      if ((option(strip, k)->text() == options(strip + 1)[1]) == right) return option(strip, k);
    return nullptr;
  }
  // A click on a word's round button, as a learner aims it.
  void pick(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }
  // A pick must move the focus to the strip's "OK" before Return is pressed on it, so a focus
  // fault fails here rather than in a later check.
  void answer(int strip, bool right) {
    pick(choice(strip, right));
    QVERIFY(ok(strip)->hasFocus());
    QTest::keyClick(ok(strip), Qt::Key_Return);  // "OK" by keyboard
  }

 private slots:
  void initTestCase() {
    // The form is set before Start, which starts the main window.
    form = "Exercise21";
    QVERIFY(Start());
  }

  void eachStripShowsItsFourWordsWithTheRightOneSomewhere() {
    // Comparing the sorted captions with the sorted options shows that the four buttons carry the
    // four words in some order; box 14 stays hidden since the text has 14 gaps, numbered 0 to 13.
    open("Alligators");
    QCOMPARE(loaded().File.QuestionCount, 14);
    QVERIFY(next()->isEnabled());
    QVERIFY(!back()->isEnabled());
    for (int i = 0; i < 14; ++i) {
      QStringList shown;
      for (int k = 1; k <= 4; ++k) shown << option(i, k)->text();
      QStringList words{options(i + 1)[1], options(i + 1)[2], options(i + 1)[3], options(i + 1)[4]};
      std::sort(shown.begin(), shown.end());
      std::sort(words.begin(), words.end());
      QCOMPARE(shown, words);
      QCOMPARE(mark(i), QString("QuestionMark.bmp"));
      QVERIFY(!ok(i)->isEnabled());
    }
    QVERIFY(!control<QWidget>("QuestionBox_14")->isVisibleTo(window()));  // only 14 gaps
  }

  // The arrow keys select a gap's words in turn, round the ends, and keep the focus on them;
  // Enter then checks the selected word.
  void arrowKeysSelectAndEnterChecks() {
    open("Alligators");
    option(0, 1)->setFocus();
    const struct {
      Qt::Key key;
      int selected;
    } steps[] = {{Qt::Key_Right, 2}, {Qt::Key_Down, 3}, {Qt::Key_Left, 2}, {Qt::Key_Up, 1}, {Qt::Key_Up, 4}};
    // Traced, the steps run 1 to 2, 2 to 3, 3 to 2, 2 to 1, and Up from button 1 wraps round to
    // button 4; each selection also turns "OK" on.
    for (const auto& step : steps) {
      QTest::keyClick(QApplication::focusWidget(), step.key);
      QVERIFY(option(0, step.selected)->isChecked());
      QVERIFY(option(0, step.selected)->hasFocus());
      QVERIFY(ok(0)->isEnabled());
    }
    QRadioButton* right = choice(0, true);
    right->setFocus();
    // Right then Left brings the selection back to the right word's button, so Return on it checks
    // the right word.
    QTest::keyClick(right, Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QVERIFY(right->isChecked());
    QTest::keyClick(right, Qt::Key_Return);
    QCOMPARE(mark(0), MarkPicture(SlotRight));
  }

  void choicesInTwoStripsAreKeptApartAndEachOkJudgesItsOwn() {
    open("Alligators");
    // A wrong pick in strip 0 stays checked after a pick in strip 1, so each strip keeps its own
    // group; a right first try gives Face2 and a point, a wrong try Face3 with the gap left as
    // dots, and a right answer after it Face1 with no point.
    QRadioButton* wrong0 = choice(0, false);
    pick(wrong0);
    pick(choice(1, true));
    QVERIFY(wrong0->isChecked());
    QVERIFY(choice(1, true)->isChecked());
    QTest::mouseClick(ok(1), Qt::LeftButton);
    QCOMPARE(mark(1), QString("Face2.bmp"));
    QCOMPARE(mark(0), QString("QuestionMark.bmp"));
    QVERIFY(text().contains("In Florida alone there"));
    QVERIFY(!choice(1, false)->isEnabled());

    QTest::mouseClick(ok(0), Qt::LeftButton);
    QCOMPARE(mark(0), QString("Face3.bmp"));
    QVERIFY(text().contains("1....(....)"));
    answer(0, true);  // right after a wrong try: finished, no point
    QCOMPARE(mark(0), QString("Face1.bmp"));
    QVERIFY(text().contains("the much\nsmaller Chinese alligator"));
    QCOMPARE(loaded().Score.PageScore, 1);
  }

  void aRevealChoosesTheRightWordAndWritesIt() {
    open("Alligators");
    // A reveal checks and disables the right button and disables "OK"; clicking the mark of a
    // finished strip changes nothing.
    clickMark(4);
    QCOMPARE(mark(4), QString("Face1.bmp"));
    QVERIFY(choice(4, true)->isChecked());
    QVERIFY(!choice(4, true)->isEnabled());
    QVERIFY(!ok(4)->isEnabled());
    QVERIFY(text().contains("tell them apart."));
    clickMark(4);  // a finished strip stays as it is
    QCOMPARE(mark(4), QString("Face1.bmp"));
  }

  void aWholeTextIsWorkedThroughBothBoardsToYes() {
    open("Forrest Gump");
    // After strip 7, the last of the first board, the focus moves to "Next"; 13 strips answered
    // right and the 14th revealed give 13 out of 14.
    for (int i = 0; i < 8; ++i) answer(i, true);
    QVERIFY(next()->hasFocus());  // the first board done, the second still open
    QTest::keyClick(next(), Qt::Key_Space);
    QVERIFY(control<QWidget>("QuestionBox_8")->isVisible());
    QVERIFY(!control<QWidget>("QuestionBox_0")->isVisible());
    QVERIFY(back()->isEnabled());
    for (int i = 8; i < 13; ++i) answer(i, true);
    clickMark(13);
    QVERIFY(text().contains("giant of a man who even\ntravels into space."));
    QVERIFY(text().contains("Hanks won the\nOscar for Best Actor for the second year running."));  // gap 10
    QVERIFY(!text().contains("....("));
    QCOMPARE(window()->Label9->text(), QString("You scored 13 out of 14"));
    yesOpens("Walk-a-Lot");
    QCOMPARE(mark(0), QString("QuestionMark.bmp"));
    QVERIFY(control<QWidget>("QuestionBox_0")->isVisible());  // the first board again
  }

  void theLastTextOfTheChainEndsWithAllDone() {
    open("Learn and Live");
    const int gaps = loaded().File.QuestionCount;
    // Revealing the first eight gaps scores nothing, so the total is gaps - 8.
    for (int i = 0; i < 8; ++i) clickMark(i);
    QVERIFY(next()->hasFocus());
    QTest::mouseClick(next(), Qt::LeftButton);
    for (int i = 8; i < gaps; ++i) answer(i, true);
    QVERIFY(window()->DonePanel->isVisible());
    QVERIFY(!window()->AnotherPanel->isVisible());
    QCOMPARE(window()->Label7->text(), QString("You scored %1 out of %2").arg(gaps - 8).arg(gaps));
    QTest::mouseClick(window()->Command2, Qt::LeftButton);
    QVERIFY(!window()->isVisible());
  }

  // Texts of nine gaps and of eight: both end once every gap is answered, whatever the
  // board; eight gaps leave "Next" off.
  void shortTextsEnd_data() {
    QTest::addColumn<int>("gaps");
    QTest::newRow("nine") << 9;
    QTest::newRow("eight") << 8;
  }
  void shortTextsEnd() {
    QFETCH(int, gaps);
    // Builds a type-21 text with gaps 1 to 4 on the first text line and the rest on the second,
    // then one option row per gap whose right word is r<g>.
    QByteArray file = "21\r\n0\r\nChoose.\r\nPrefix:\r\n2\r\n" + QByteArray::number(gaps) + ",0,0\r\n";
    QByteArray line1, line2;
    for (int g = 1; g <= gaps; ++g) (g <= 4 ? line1 : line2) += "w " + QByteArray::number(g) + "....(....) ";
    file += line1 + "\r\n" + line2 + "\r\n";
    for (int g = 1; g <= gaps; ++g) file += "r" + QByteArray::number(g) + ",x,y,z\r\n";
    const QString title = "Walk-a-Lot";
    QFile bundled(SourceDir() + "/data/Exercises/" + title + ".txt");
    QVERIFY(bundled.open(QIODevice::ReadOnly));
    const QByteArray original = bundled.readAll();
    // The file is written over "Walk-a-Lot" in the temporary program folder, and the bundled bytes
    // read above are written back at the end.
    dir.write("Exercises/" + title + ".txt", file);
    open("Walk-a-Lot");
    // "Next" is on only when there are more than eight gaps, so nine gaps need a second board and
    // eight do not.
    QCOMPARE(next()->isEnabled(), gaps > 8);
    for (int i = 0; i < 8; ++i) answer(i, true);
    if (gaps > 8) {
      QVERIFY(next()->hasFocus());
      QTest::mouseClick(next(), Qt::LeftButton);
      answer(8, true);
    }
    QVERIFY(window()->AnotherPanel->isVisible());
    QCOMPARE(window()->Label9->text(), QString("You scored %1 out of %1").arg(gaps));
    // An answered gap shows its right word, so gap 9 of the nine-gap text reads "w r9 ".
    QVERIFY(text().contains(QString("w r%1 ").arg(gaps)));
    dir.write("Exercises/" + title + ".txt", original);
  }
};

// QTEST_MAIN creates the application object and runs the private slots in the order they are
// declared.
QTEST_MAIN(ChoiceClozeTest)
#include "choice_cloze_qtest.moc"
