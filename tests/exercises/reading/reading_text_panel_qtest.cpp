#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

#include "exercises/reading/reading_text_widget.h"

// The text panel of the reading windows, on its own: it scrolls exactly when the wrapped
// text is taller than the panel, whatever the file said about its line count.
class ReadingTextPanelTest : public QObject {
  Q_OBJECT

  QWidget* host = nullptr;
  ReadingTextPanel* panel = nullptr;

  static QString Paragraphs(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
      lines << QStringLiteral(
                   "Paragraph %1: a line long enough to wrap once or twice in the panel, because "
                   "real reading texts keep a whole paragraph on one line of the file.")
                   .arg(i);
    lines << QStringLiteral("The last line.");
    return lines.join("\r\n");
  }

 private slots:
  void init() {
    host = new QWidget;
    host->resize(1000, 600);
    panel = new ReadingTextPanel(host, QRect(120, 120, 13575, 6135), false);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
  }
  void cleanup() { delete host; }

  void shortTextDoesNotScroll() {
    panel->ShowText("One line.\r\nAnd another.");
    QVERIFY(!panel->VScroll1->isEnabled());
    QVERIFY(panel->EndInView());
  }

  // Few lines in the file, but each wraps: the bar works, and its end shows the last line.
  void tallTextScrollsToItsLastLine() {
    panel->ShowText(Paragraphs(14));
    QVERIFY(panel->VScroll1->isEnabled());
    QCOMPARE(panel->VScroll1->value(), 0);
    QVERIFY(!panel->EndInView());
    panel->VScroll1->setValue(panel->VScroll1->maximum());
    QVERIFY(panel->EndInView());
  }

  // A larger font (as at 150 % scaling) makes a text that fitted too tall: it scrolls then.
  void largerFontStillReachesTheEnd() {
    QStringList lines;
    for (int i = 1; i <= 20; ++i) lines << QStringLiteral("Line %1").arg(i);
    panel->ShowText(lines.join("\r\n"));
    QVERIFY(!panel->VScroll1->isEnabled());
    QFont big = panel->LabelText->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    panel->LabelText->setFont(big);
    QCoreApplication::processEvents();
    QVERIFY(panel->VScroll1->isEnabled());
    panel->VScroll1->setValue(panel->VScroll1->maximum());
    QVERIFY(panel->EndInView());
  }

  void changedTextKeepsItsPlace() {
    panel->ShowText(Paragraphs(14));
    panel->VScroll1->setValue(panel->VScroll1->maximum() / 2);
    const int value = panel->VScroll1->value();
    QVERIFY(value > 0);
    panel->ChangeText(Paragraphs(14).replace("Paragraph 1:", "The first paragraph, now filled in:"));
    QCOMPARE(panel->VScroll1->value(), value);
    QVERIFY(panel->Text().startsWith("The first paragraph"));
    panel->ShowText(Paragraphs(3));
    QCOMPARE(panel->VScroll1->value(), 0);
  }

  // Keys read and scroll the text but never change it.
  void keysCannotEditIt() {
    panel->ShowText(Paragraphs(14));
    const QString before = panel->Text();
    panel->LabelText->setFocus();
    QTest::keyClicks(panel->LabelText, "typed");
    QTest::keyClick(panel->LabelText, Qt::Key_Backspace);
    QTest::keyClick(panel->LabelText, Qt::Key_Delete);
    QTest::keyClick(panel->LabelText, Qt::Key_Return);
    QCOMPARE(panel->Text(), before);
    QTest::keyClick(panel->LabelText, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(panel->EndInView());
  }
};

QTEST_MAIN(ReadingTextPanelTest)
#include "reading_text_panel_qtest.moc"
