// Files that load but carry odd content, through every engine window: text that looks like
// markup, and the smallest and largest item counts worked through to the final box.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "exercises/exercise_window_harness.h"
#include "support/test_support.h"
#include "ui/random.h"

namespace {
// Labels without word wrap: shown as written, a label is as wide as its characters; read
// as markup, the tags would vanish and the label would shrink.
bool ShownAsWritten(const QLabel* label) {
  return label->sizeHint().width() >= label->fontMetrics().horizontalAdvance(label->text());
}
}  // namespace

class OddContentTest : public QObject, ExerciseWindowHarness {
  Q_OBJECT
  MessageRecorder messages;
  TempProgramFolder dir;

  QLabel* prompt(int i) { return control<QLabel>(QStringLiteral("Label2_%1").arg(i)); }
  QRadioButton* optionShowing(int i, const QString& caption) {
    for (QRadioButton* b : window()->findChildren<QRadioButton*>())
      if (b->objectName().endsWith(QStringLiteral("_%1").arg(i)) &&
          QString(b->text()).replace("&&", "&") == caption)
        return b;
    qFatal("slot %d has no option %s", i, qPrintable(caption));
  }

 private slots:
  void initTestCase() { QVERIFY(StartOnBundledCourse(dir, 3)); }
  void cleanupTestCase() { delete menu; }

  // Course text with tags, entities and ampersands is shown and judged as written.
  void markupIsShownAsWritten() {
    struct Case {
      const char* form;
      QByteArray file;
      QString answer;  // typed or chosen
      QString done;    // the question line once answered right
    };
    const Case cases[] = {
        {"Exercise1", "1,1,\"<b>Write</b> it\",\"<u>Odd:</u>\",1\r\n\"<i>x</i> &lt; y\",\"R&D <1>\"\r\n0\r\n",
         "R&D <1>", "<i>x</i> &lt; y"},
        {"Exercise3", "3,1,\"i\",\"<u>Odd:</u>\",1\r\n\"<i>A</i> - - - - x\",\"a&b\",\"<br>\"\r\n", "a&b",
         "<i>A</i> - - - - x"},
        {"Exercise8", "8,1,\"i\",\"<u>Odd:</u>\",1\r\n\"<b>He</b>\",\"&amp; left.\",\"goes\",\"go\",\"\"\r\n",
         "goes", "<b>He</b> goes &amp; left."},
        {"Exercise13",
         "13,0,\"i\",\"<u>Odd:</u>\",1\r\n\"<b>It's</b>\",\"\",\"isn't it?\",\"<i>no</i>\",\"&\"\r\n",
         "isn't it?", "<b>It's</b> isn't it?"},
    };
    for (const Case& c : cases) {
      form = c.form;
      dir.write("Exercises/Odd Title.txt", c.file);
      open("Odd Title");
      QVERIFY2(text("Label3").startsWith("<u>Odd:</u> Odd Title"), c.form);
      QVERIFY2(ShownAsWritten(control<QLabel>("Label3")), c.form);
      if (form == "Exercise1") {
        QTest::keyClicks(control<QLineEdit>("Text1_0"), c.answer);
        QTest::keyClick(control<QLineEdit>("Text1_0"), Qt::Key_Return);
      } else {
        QRadioButton* b = optionShowing(0, c.answer);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
        QTest::mouseClick(ok(0), Qt::LeftButton);
      }
      QCOMPARE(mark(0), QString("Face2.bmp"));
      QCOMPARE(prompt(0)->text(), c.done);
      QVERIFY2(ShownAsWritten(prompt(0)), c.form);
      QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
    }
  }

  // One item and 160 identical ones, every slot revealed twice, both halves turned, page
  // after page to the final box.
  void smallestAndLargestCountsRunToTheEnd() {
    const char* rows[] = {"\"same\",\"same\"", "\"q\",\"a\",\"b\"", "\"q\",\"x\",\"a\",\"b\",\"\"",
                          "\"q\",\"\",\"a\",\"b\",\"c\""};
    const char* forms[] = {"Exercise1", "Exercise3", "Exercise8", "Exercise13"};
    for (int f = 0; f < 4; ++f) {
      for (int count : {1, 160}) {
        form = forms[f];
        const int type = QString(forms[f]).mid(8).toInt();
        QByteArray file = QByteArray::number(type) + ",0,i,p," + QByteArray::number(count) + "\r\n";
        file += (QByteArray(rows[f]) + "\r\n").repeated(count);
        if (type == 1) file += "0\r\n";
        dir.write("Exercises/Odd Title.txt", file);
        open("Odd Title");
        int shown = 0;
        while (!control<QWidget>("FinalPanel")->isVisible()) {
          const int onPage = window()->Run.PageCount;
          QVERIFY2(onPage > 0, forms[f]);
          for (int i = 0; i < onPage; ++i) {
            QWidget* slotMark = control<QWidget>(QStringLiteral("IconBox_%1").arg(i));
            if (!slotMark->isVisible()) QTest::mouseClick(control<QPushButton>("ComRight"), Qt::LeftButton);
            QVERIFY2(slotMark->isVisible(), forms[f]);
            clickMark(i);
            clickMark(i);
          }
          shown += onPage;
          QCOMPARE(
              text("Label3"),
              QStringLiteral("p Odd Title (%1 to %2 of %3)").arg(shown - onPage + 1).arg(shown).arg(count));
          if (control<QWidget>("PagePanel")->isVisible()) {
            QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
            RunTimersUntilIdle();
          }
        }
        QCOMPARE(shown, count);
        QCOMPARE(text("FinalScoreLine"), QStringLiteral("You scored 0 out of %1").arg(count));
        QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
        QVERIFY(!window()->isVisible());
      }
    }
    QVERIFY(messages.messages.isEmpty());
  }
};

QTEST_MAIN(OddContentTest)
#include "odd_content_qtest.moc"
