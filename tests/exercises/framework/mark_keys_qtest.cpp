#include <QtTest>

#include "exercises/exercise_window_harness.h"
#include "support/test_support.h"

namespace {
QByteArray WordFormsFile(const QList<QPair<QString, QString>>& rows) {
  QString text =
      QStringLiteral("1\r\n1\r\n\"Write the noun.\"\r\n\"Vocabulary:\"\r\n%1\r\n").arg(rows.size());
  for (const auto& [verb, noun] : rows) text += QStringLiteral("\"%1\",\"%2\"\r\n").arg(verb, noun);
  return (text + "0\r\n").toLatin1();
}
}  // namespace

// What a click on a mark does, done from the keyboard, and the marks' names for a screen
// reader, on a paged engine and on a whole-text one.
class MarkKeysTest : public QObject, ExerciseWindowHarness {
  Q_OBJECT
  MessageRecorder messages;
  TempProgramFolder dir;

  QWidget* iconBox(int i) { return control<QWidget>(QStringLiteral("IconBox_%1").arg(i)); }
  // The state part of a mark's name; the name ends with its question.
  QString markName(int i) {
    const QString name = iconBox(i)->accessibleName();
    const QString question = QStringLiteral(", question %1").arg(i + 1);
    return name.endsWith(question) ? name.chopped(question.size()) : name;
  }

  // Slots right, wrong, byF2 and bySpace are open; right and wrong get those answers.
  // okStaysOn: the engine's "OK" is on even while its box is empty.
  void revealFromTheKeyboard(const std::function<void(int, bool)>& answer, int right, int wrong, int bySpace,
                             const std::function<QString(int)>& model, bool okStaysOn = false) {
    for (int i : {right, wrong, bySpace}) {
      QCOMPARE(markName(i), QString("not answered"));
      QVERIFY(iconBox(i)->accessibleDescription().contains("Space"));
      QVERIFY(iconBox(i)->toolTip().contains("F2"));
    }
    answer(right, true);
    QCOMPARE(markName(right), QString("right first time"));
    QVERIFY(iconBox(right)->toolTip().isEmpty());

    answer(wrong, false);
    QCOMPARE(markName(wrong), QString("wrong"));
    QCOMPARE(QApplication::focusWidget(), box(wrong));
    QTest::keyClick(box(wrong), Qt::Key_F2);
    QCOMPARE(mark(wrong), QString("Face1.bmp"));
    QCOMPARE(markName(wrong), QString("done"));
    QCOMPARE(box(wrong)->text(), model(wrong));
    QVERIFY(!box(wrong)->isEnabled());

    // Tab goes from the empty box to its mark (past its "OK" where that stays on); Space
    // there reveals.
    box(bySpace)->clear();
    box(bySpace)->setFocus();
    QTest::keyClick(box(bySpace), Qt::Key_Tab);
    if (okStaysOn) {
      QCOMPARE(QApplication::focusWidget(), ok(bySpace));
      QTest::keyClick(ok(bySpace), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), iconBox(bySpace));
    QTest::keyClick(iconBox(bySpace), Qt::Key_Space);
    QCOMPARE(markName(bySpace), QString("done"));
    QCOMPARE(box(bySpace)->text(), model(bySpace));

    // A finished slot keeps its state whatever key comes.
    QTest::keyClick(iconBox(right), Qt::Key_Space);
    QCOMPARE(markName(right), QString("right first time"));
  }

 private slots:
  void initTestCase() {
    UseManualTimers(true);
    SeedRandom(7);
    dir.copyBundledCourse();
    dir.write(
        "Exercises/Nouns from Verbs 1.txt",
        WordFormsFile({{"decide", "decision"}, {"arrive", "arrival"}, {"grow", "growth"}, {"lose", "loss"}}));
    dir.activate();
    QVERIFY(StartMainWindow());
  }
  void cleanupTestCase() { delete menu; }

  void pagedEngine() {
    form = "Exercise1";
    open("Nouns from Verbs 1");
    QCOMPARE(QApplication::focusWidget(), box(0));
    revealFromTheKeyboard(
        [this](int i, bool right) {
          type(i, right ? column(i, 2) : QStringLiteral("wrong"));
          enter(i);
        },
        0, 1, 3, [this](int i) { return column(i, 2); });
    // The one slot left: F2 in its box finishes the page, as a click on its mark does.
    QTest::keyClick(box(2), Qt::Key_F2);
    QVERIFY(window()->FinalPanel->isVisible());
    QCOMPARE(text("FinalScoreLine"), QString("You scored 1 out of 4"));
    QTest::mouseClick(window()->Command2, Qt::LeftButton);
  }

  // Tab walks each question as box, its "OK" when that is on, then its mark, then the next question's box,
  // also where a page stands on two halves with a button between them.
  void tabRunsBoxThenMark_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::newRow("typed word") << "Exercise1"
                                << "Nouns from Verbs 1";
    QTest::newRow("written sentence, two halves") << "Exercise9"
                                                  << "Indirect Speech";
    QTest::newRow("rewritten sentence, two halves") << "Exercise10"
                                                    << "Adverbs Word Order";
  }
  void tabRunsBoxThenMark() {
    QFETCH(QString, window);
    QFETCH(QString, title);
    form = window;
    open(title);
    for (int i = 0; i < 2; ++i) {
      box(i)->setFocus();
      QTest::keyClick(box(i), Qt::Key_Tab);
      QWidget* ok = control<QWidget>(QStringLiteral("ComOK_%1").arg(i));
      if (QApplication::focusWidget() == ok) QTest::keyClick(ok, Qt::Key_Tab);  // where "OK" is on
      QCOMPARE(QApplication::focusWidget(), iconBox(i));
      QTest::keyClick(iconBox(i), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), box(i + 1));
    }
  }

  void wholeTextEngine() {
    form = "Exercise24";
    open("Error Correction 5");
    const auto model = [this](int i) { return loaded().File.Item(i + 1, 2); };
    const auto shown = [this](int i) { return loaded().File.Item(i + 1, 1); };
    int right = -1, wrong = -1;
    for (int i = 0; i < loaded().File.Header.ItemCount; ++i) {
      if (shown(i) == model(i) && right < 0) right = i;
      if (shown(i) != model(i) && wrong < 0) wrong = i;
    }
    QVERIFY(right >= 0 && wrong >= 0);
    int other = 0;
    while (other == right || other == wrong) ++other;
    revealFromTheKeyboard(
        [this, &model](int i, bool answerRight) {
          box(i)->setText(answerRight ? model(i) : QStringLiteral("wrong"));
          enter(i);
        },
        right, wrong, other, model, true);
  }
};

QTEST_MAIN(MarkKeysTest)
#include "mark_keys_qtest.moc"
