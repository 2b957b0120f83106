#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>
#include <algorithm>

#include "exercises/exercise_window_harness.h"
#include "exercises/reading/reading_text_widget.h"
#include "exercises/reading/sentence_placing.h"
#include "support/test_support.h"
#include "ui/random.h"
#include "ui/twips.h"

// Exercise18 on the bundled texts: sentences placed by number, "Car Parking" by letter.
class SentencePlacingWindowTest : public QObject, ExerciseWindowHarness {
  Q_OBJECT
  TempProgramFolder dir;

  QWidget* strip(int i) { return control<QWidget>(QStringLiteral("QuestionBox_%1").arg(i)); }
  ReadingTextPanel* panel() { return textWindow()->findChild<ReadingTextPanel*>(); }
  QString sentence(int q) { return loaded().File.Item(q, 2); }
  void answer(int i, char key) {
    box(i)->setFocus();
    QTest::keyClick(box(i), key);
    QTest::keyClick(box(i), Qt::Key_Return);
  }

 private slots:
  void initTestCase() {
    form = "Exercise18";
    SeedRandom(3);
    dir.startOnBundledCourse();
    QVERIFY(StartMainWindow());
  }
  void cleanupTestCase() { delete menu; }

  void placingTheSentences() {
    open("Looking for a Summer Job 1");
    QCOMPARE(text("Label3"), QString("Reading: Looking for a Summer Job 1"));
    // Six strips fill the six top places in some order; the other two stay hidden.
    std::vector<int> tops, expected;
    for (int i = 0; i < 8; ++i) {
      QCOMPARE(strip(i)->isVisible(), i < 6);
      if (i < 6) tops.push_back(strip(i)->y());
      if (i < 6) expected.push_back(TwipRect(0, PlacingStripTop(i) - 975, 1, 1).y());
    }
    std::sort(tops.begin(), tops.end());
    QCOMPARE(tops, expected);
    QCOMPARE(control<QLabel>("Label2_2")->text(), sentence(3));

    // In letters half as large again (as at 150 % scaling) the text is taller than its
    // panel: it scrolls, down to its last line.
    ReadingTextPanel* shown = panel();
    QFont large = shown->LabelText->font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    shown->LabelText->setFont(large);
    QCoreApplication::processEvents();
    QVERIFY(shown->VScroll1->isEnabled());
    QVERIFY(!shown->EndInView());
    QVERIFY(shown->Text().contains("1(......................)"));

    // Only the numbers of the gaps get into a box.
    for (char key : {'9', '0', '7', 'a', ' '}) {
      box(0)->setFocus();
      QTest::keyClick(box(0), key);
      QCOMPARE(box(0)->text(), QString());
    }
    QVERIFY(!ok(0)->isEnabled());

    // Wrong, then right: no point, and the sentence goes into its gap where the reader is.
    shown->VScroll1->setValue(shown->VScroll1->maximum() / 2);
    const int place = shown->VScroll1->value();
    answer(0, '2');
    QCOMPARE(mark(0), QString("Face3.bmp"));
    QCOMPARE(box(0)->text(), QString("2"));
    QVERIFY(box(0)->isEnabled());
    QVERIFY(!shown->Text().contains(sentence(1)));
    QTest::keyClick(box(0), Qt::Key_Backspace);
    QTest::keyClick(box(0), '1');
    QVERIFY(ok(0)->isEnabled());
    QTest::mouseClick(ok(0), Qt::LeftButton);
    QCOMPARE(mark(0), QString("Face1.bmp"));
    QVERIFY(!box(0)->isEnabled());
    QVERIFY(shown->Text().contains(sentence(1)));
    QVERIFY(!shown->Text().contains("1(......................)"));
    QCOMPARE(shown->VScroll1->value(), place);

    // A reveal shows the number and places the sentence; a second click changes nothing.
    clickMark(1);
    QCOMPARE(mark(1), QString("Face1.bmp"));
    QCOMPARE(box(1)->text(), QString("2"));
    QVERIFY(shown->Text().contains(sentence(2)));
    clickMark(1);
    QCOMPARE(mark(1), QString("Face1.bmp"));

    for (int i = 2; i < 6; ++i) {
      QVERIFY(!control<QWidget>("AnotherPanel")->isVisible());
      answer(i, char('1' + i));
      QCOMPARE(mark(i), QString("Face2.bmp"));
    }
    QVERIFY(control<QWidget>("AnotherPanel")->isVisible());
    QVERIFY(!control<QWidget>("DonePanel")->isVisible());
    QCOMPARE(text("Label9"), QString("You scored 4 out of 6"));
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>("ComYes"));
    QCOMPARE(loaded().Score.PageScore, 4);
    shown->VScroll1->setValue(shown->VScroll1->maximum());
    QVERIFY(shown->EndInView());

    // "Yes" opens the next text of the series.
    QTest::mouseClick(control<QPushButton>("ComYes"), Qt::LeftButton);
    RunTimersUntilIdle();
    QCOMPARE(State().CurrentTitle, QString("Looking for a Summer Job 2"));
    QVERIFY(textWindow()->isVisible());
    QCOMPARE(text("Label3"), QString("Reading: Looking for a Summer Job 2"));
    QCOMPARE(mark(0), QString("QuestionMark.bmp"));
    QCOMPARE(panel()->VScroll1->value(), 0);
  }

  // Letters instead of numbers; the text never changes.
  void carParkingTakesLetters() {
    open("Car Parking");
    const QString before = panel()->Text();
    QVERIFY(before.contains("A  Pay and display"));
    QVERIFY(before.contains(QString::fromUtf8("\"Permit holders only\"")));
    QVERIFY(before.contains(QString::fromUtf8("£50")));
    for (char key : {'G', 'g', '1', 'z'}) {
      box(0)->setFocus();
      QTest::keyClick(box(0), key);
      QCOMPARE(box(0)->text(), QString());
    }
    answer(0, 'b');
    QCOMPARE(box(0)->text(), QString("B"));
    QCOMPARE(mark(0), QString("Face3.bmp"));
    QTest::keyClick(box(0), Qt::Key_Backspace);
    answer(0, 'a');
    QCOMPARE(mark(0), QString("Face1.bmp"));
    clickMark(1);
    QCOMPARE(box(1)->text(), QString("B"));
    for (int i = 2; i < 6; ++i) answer(i, char('a' + i));
    QCOMPARE(text("Label9"), QString("You scored 4 out of 6"));
    QCOMPARE(panel()->Text(), before);
    QTest::mouseClick(control<QPushButton>("ComYes"), Qt::LeftButton);
    RunTimersUntilIdle();
    QCOMPARE(State().CurrentTitle, QString("Police Dogs"));
    QVERIFY(FindChildWindow("Exercise20")->isVisible());
    QVERIFY(!textWindow()->isVisible());
  }
};

QTEST_MAIN(SentencePlacingWindowTest)
#include "sentence_placing_qtest.moc"
