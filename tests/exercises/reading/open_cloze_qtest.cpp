/*
 * Drives the Exercise22 window through ClozeWindowHarness on the course texts. Typing into a box
 * and pressing Enter or "OK" judges the gap and shows the result as a face bitmap. A right answer
 * is written into the text and the focus moves to the next open box. Clicking a mark reveals the
 * model answer. The first test walks "Sleep" through to its score and on to "A New Camera". The
 * second reveals every gap of that last text, and the third checks that a tall text scrolls.
 */
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

#include "exercises/reading/cloze_window_harness.h"
#include "exercises/reading/text_label_widget.h"

class OpenClozeTest : public QObject, ClozeWindowHarness {
  Q_OBJECT

  void answer(int i, const QString& word) {
    // Types word into box i and then presses Enter in it.
    type(i, word);
    enter(i);
  }

 private slots:
  void initTestCase() {
    form = "Exercise22";
    QVERIFY(Start());
  }

  void typedGapsAreJudgedWrittenAndTheFocusMovesOn() {
    open("Sleep");
    // There are 13 gaps, so boxes 0 to 12 are shown and box 13 is hidden.
    QCOMPARE(loaded().File.QuestionCount, 13);
    QVERIFY(control<QWidget>("QuestionBox_12")->isVisible());
    QVERIFY(!control<QWidget>("QuestionBox_13")->isVisible());
    QVERIFY(box(0)->hasFocus());
    QVERIFY(!ok(0)->isEnabled());
    QTest::keyClick(box(0), Qt::Key_Return);  // Enter in an empty box does nothing
    QCOMPARE(mark(0), QString("QuestionMark.bmp"));

    QTest::keyClicks(box(0), "of");
    QVERIFY(ok(0)->isEnabled());
    QTest::keyClick(box(0), Qt::Key_Return);
    QCOMPARE(mark(0), QString("Face2.bmp"));
    QVERIFY(!box(0)->isEnabled());
    QVERIFY(text().contains("about a third of our lives"));
    QVERIFY(box(1)->hasFocus());

    // A wrong answer leaves the text in the box, keeps the box enabled and focused, and leaves the
    // numbered gap marker in the text.
    answer(1, "how");
    QCOMPARE(mark(1), QString("Face3.bmp"));
    QCOMPARE(box(1)->text(), QString("how"));
    QVERIFY(box(1)->isEnabled());
    QVERIFY(box(1)->hasFocus());
    QVERIFY(text().contains("understand 2....(....) we"));

    // A small first letter where the model has a capital, an alternative, blanks around:
    // right, and written into the text as typed.
    answer(11, "when ");
    QCOMPARE(mark(11), QString("Face2.bmp"));
    QCOMPARE(box(11)->text(), QString("When "));
    QVERIFY(text().contains("\nWhen  you find it hard"));
    QVERIFY(box(12)->hasFocus());

    answer(3, " longer");
    QCOMPARE(mark(3), QString("Face2.bmp"));
    QVERIFY(text().contains("teenagers need even  longer."));

    answer(4, "tHem");  // a capital inside the word is wrong
    QCOMPARE(mark(4), QString("Face3.bmp"));

    // The last box: the focus wraps round to the first open one.
    answer(12, "out");
    QCOMPARE(mark(12), QString("Face2.bmp"));
    QVERIFY(box(1)->hasFocus());

    // Clicking the mark of an unanswered gap reveals "why". It scores nothing and disables both
    // the box and its "OK".
    clickMark(1);
    QCOMPARE(mark(1), QString("Face1.bmp"));
    QCOMPARE(box(1)->text(), QString("why"));
    QVERIFY(!box(1)->isEnabled());
    QVERIFY(!ok(1)->isEnabled());
    QVERIFY(text().contains("understand why we"));

    // Column 1 of each question's options is its model answer. Gaps 0, 3, 11 and 12 plus these
    // seven make 11 right. Gap 1 was revealed and gap 4 was wrong first, which gives 11 out of 13.
    for (int i : {2, 4, 5, 6, 7, 8, 9, 10}) {
      box(i)->setText(options(i + 1)[1]);
      QTest::mouseClick(ok(i), Qt::LeftButton);
    }
    QCOMPARE(mark(4), QString("Face1.bmp"));
    QVERIFY(!text().contains("....("));
    QCOMPARE(window()->Label9->text(), QString("You scored 11 out of 13"));
    // "Yes" opens the next text of the chain with every box empty and every mark reset.
    yesOpens("A New Camera");
    QVERIFY(box(0)->isEnabled());
    QVERIFY(box(0)->text().isEmpty());
    QCOMPARE(mark(1), QString("QuestionMark.bmp"));
  }

  void theLastTextOfTheChainEndsWithAllDone() {
    open("A New Camera");
    const int gaps = loaded().File.QuestionCount;
    // Revealing each gap scores 0. The text is the last of the chain, so the done panel appears,
    // and Enter on its button closes the window.
    for (int i = 0; i < gaps; ++i) clickMark(i);
    QVERIFY(window()->DonePanel->isVisible());
    QCOMPARE(window()->Label7->text(), QString("You scored 0 out of %1").arg(gaps));
    QVERIFY(window()->Command2->hasFocus());
    QTest::keyClick(window()->Command2, Qt::Key_Return);
    QVERIFY(!window()->isVisible());
  }

  // A text taller than its place scrolls instead of being cut off.
  void aLongTextScrolls() {
    open("Levi Strauss");
    auto* panel = window()->findChild<TextLabelPanel*>();
    QVERIFY(panel);
    // The file's own text fits its place, so the panel only scrolls once 40 longer lines are set.
    QVERIFY(!panel->Scrolls());
    QStringList lines;
    for (int i = 1; i <= 40; ++i)
      lines << QStringLiteral("Line %1 of a text far longer than its place.").arg(i);
    panel->SetText(lines.join('\n'));
    QVERIFY(panel->Scrolls());
    QVERIFY(panel->verticalScrollBar()->maximum() > 0);
    QCOMPARE(panel->focusPolicy(), Qt::StrongFocus);
    panel->verticalScrollBar()->setValue(panel->verticalScrollBar()->maximum());
    // At the bar's maximum, the label's last pixel row is visible.
    QVERIFY(panel->TextLabel->visibleRegion().boundingRect().bottom() >= panel->TextLabel->height() - 1);
  }
};

QTEST_MAIN(OpenClozeTest)
#include "open_cloze_qtest.moc"
