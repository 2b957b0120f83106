// A whole text finished by a logged-in learner: whichever button ends it ("Yes", "No" or
// "OK"), its points reach the learner's record on disk at once, and a whole text counts
// its own points (PageScore), never the running total of a paged exercise.
#include <QPushButton>
#include <QtTest>

#include "content/fields.h"
#include "exercises/exercise_window_harness.h"
#include "users/accounts.h"

class TextScoresTest : public QObject, ExerciseWindowHarness {
  Q_OBJECT
  MessageRecorder messages;
  TempProgramFolder dir;

  // Line 2 + n - 1 of a user file holds the best score of catalogue number n.
  QByteArray storedLine(int n) {
    QByteArray bytes;
    ReadFileBytes(dir.path() + "Users/lee.txt", &bytes);
    return bytes.split('\n').value(1 + n);
  }

 private slots:
  void initTestCase() {
    dir.startOnBundledCourse();
    QVERIFY(StartMainWindow());
    QCOMPARE(CreateUser("Lee", "tea", "tea"), NewUserResult::Created);
  }
  void cleanupTestCase() { delete menu; }

  void eachButtonStoresTheTextsPoints_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("button");
    // Every whole-text engine, each of the three buttons more than once.
    QTest::newRow("letter, Yes") << 15 << "Informal Letters 1"
                                 << "ComYes";
    QTest::newRow("placing, No") << 18 << "Looking for a Summer Job 1"
                                 << "ComNo";
    QTest::newRow("questions, Yes") << 19 << "Golf in the Area"
                                    << "ComYes";
    QTest::newRow("true or false, OK") << 20 << "Bingo!"
                                       << "Command2";
    QTest::newRow("choice cloze, No") << 21 << "Alligators"
                                      << "ComNo";
    QTest::newRow("open cloze, OK") << 22 << "A New Camera"
                                    << "Command2";
    QTest::newRow("error correction, Yes") << 24 << "Error Correction 1"
                                           << "ComYes";
    QTest::newRow("word formation, OK") << 25 << "Word Formation Text 3"
                                        << "Command2";
  }

  void eachButtonStoresTheTextsPoints() {
    QFETCH(int, type);
    QFETCH(QString, title);
    QFETCH(QString, button);
    form = QStringLiteral("Exercise%1").arg(type);
    open(title);
    const int n = loaded().Number;
    QVERIFY(n > 0);
    QVERIFY(State().WorkRecord[n] < 2);
    loaded().Score.TotalScore = 50;  // what a paged exercise would have counted: not this text's

    // Two questions right, the rest revealed.
    TextExerciseWindow* w = textWindow();
    for (int right = 0, slot = w->Run.NextOpenSlot(0); slot >= 0; slot = w->Run.NextOpenSlot(slot)) {
      if (right < 2) {
        w->MarkAnswer(slot, true);
        ++right;
      } else {
        w->RevealAnswer(slot);
      }
    }
    QCOMPARE(loaded().Score.PageScore, 2);
    auto* end = control<QPushButton>(button);
    QVERIFY(end->isVisible());

    QTest::mouseClick(end, Qt::LeftButton);
    QCOMPARE(State().WorkRecord[n], std::int16_t(2));
    QCOMPARE(storedLine(n), QByteArray("2\r"));
    RunTimersUntilIdle();  // "Yes" goes on to the next text: the record stays
    QCOMPARE(storedLine(n), QByteArray("2\r"));
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.last()));
  }
};

QTEST_MAIN(TextScoresTest)
#include "text_scores_qtest.moc"
