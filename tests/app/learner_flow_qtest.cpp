// A learner's whole road through the bundled course: an account, an exercise worked
// through its window, the best score kept on disk and shown in the work record.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/menu_window.h"
#include "app/user_commands_window.h"
#include "content/fields.h"
#include "content/program_state.h"
#include "exercises/framework/exercise_window.h"
#include "pages/text_pages_window.h"
#include "support/test_support.h"
#include "ui/frame_widget.h"
#include "ui/line_box_widget.h"
#include "ui/random.h"
#include "users/accounts.h"
#include "users/change_password_dialog.h"

class LearnerFlowTest : public QObject {
  Q_OBJECT
  MessageRecorder messages;
  TempProgramFolder dir;
  MainMenuWindow* menu = nullptr;

  ExerciseWindow* exercise() { return dynamic_cast<ExerciseWindow*>(FindChildWindow("Exercise1")); }

  // Works the loaded exercise page by page: every answer right except the first `wrong`
  // slots of the first page, which get a wrong try first. Returns the final score line.
  QString workThrough(int wrong) {
    ExerciseWindow* w = exercise();
    RunTimersUntilIdle(100);
    bool firstPage = true;
    for (;;) {
      for (int slot = 0; slot < w->Run.PageCount; ++slot) {
        const int item = w->Run.SlotItem[slot];
        QLineEdit* box = w->Text1[slot];
        if (firstPage && slot < wrong) {
          box->setText("zzz");
          QTest::keyClick(box, Qt::Key_Return);
        }
        box->setText(menu->Loaded().File.Item(item, 2));
        QTest::keyClick(box, Qt::Key_Return);
      }
      firstPage = false;
      if (w->FinalPanel->isVisible()) break;
      if (!w->PagePanel->isVisible()) return "page did not end";
      QTest::mouseClick(w->Command1, Qt::LeftButton);
      RunTimersUntilIdle(100);
    }
    const QString line = w->FinalScoreLine->text();
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    return line;
  }

  // Line 2 + n - 1 of a user file holds the best score of catalogue number n.
  QList<QByteArray> userFileLines(const QString& key = "maria") {
    QByteArray bytes;
    ReadFileBytes(dir.path() + "Users/" + key + ".txt", &bytes);
    return bytes.split('\n');
  }

  // Types the right answer of a slot of the type-1 exercise on screen.
  void answerRight(int slot) {
    ExerciseWindow* w = exercise();
    QLineEdit* box = w->Text1[slot];
    box->setText(menu->Loaded().File.Item(w->Run.SlotItem[slot], 2));
    QTest::keyClick(box, Qt::Key_Return);
  }

 private slots:
  void initTestCase() {
    SeedRandom(11);
    dir.startOnBundledCourse();
    ReadTeacherPassword();
    menu = new MainMenuWindow;
    menu->LoadMainWindow();
  }
  void cleanupTestCase() { delete menu; }

  void bestScoreIsKeptOnDiskAndShown() {
    QCOMPARE(CreateUser("Maria", "sun", "sun"), NewUserResult::Created);
    QVERIFY(State().LoggedIn());

    State().CurrentTitle = "Silent Letters";
    LoadExercise();
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.last()));
    QCOMPARE(menu->Loaded().Number, 103);
    const int items = menu->Loaded().File.Header.ItemCount;
    QCOMPARE(workThrough(2), QString("You scored %1 out of %2").arg(items - 2).arg(items));
    QCOMPARE(State().WorkRecord[103], items - 2);
    QVERIFY(FindChildWindow("HomeScreen")->isVisible());
    QCOMPARE(userFileLines().value(2 + 102), QByteArray::number(items - 2) + "\r");

    // A worse second run keeps the best; opening a menu afterwards writes nothing new.
    LoadExercise();
    workThrough(5);
    QCOMPARE(State().WorkRecord[103], items - 2);
    menu->TopLevelOpened(0);
    QCOMPARE(userFileLines().value(2 + 102), QByteArray::number(items - 2) + "\r");

    // Logging in again reads it back, and the work record lists it with its maximum.
    LogOut();
    QCOMPARE(LogIn("maria", "sun"), LoginResult::LoginOk);
    QCOMPARE(State().WorkRecord[103], items - 2);
    RunUserCommand(1);
    RunTimersUntilIdle(100);
    auto* page = dynamic_cast<TextPagesWindow*>(FindChildWindow("Exercise26"));
    QVERIFY(page && page->isVisible());
    const int row = page->TextLabel[0]->rows().indexOf("Silent Letters");
    QVERIFY2(row >= 0, qPrintable(page->TextLabel[0]->rows().join(" | ")));
    QCOMPARE(page->TextLabel[1]->rows().value(row).trimmed(), QString::number(items - 2));
    QCOMPARE(page->TextLabel[2]->rows().value(row).trimmed(), QString::number(items));
  }

  void pointsScoredAfterAMenuWroteTheRecordStillReachTheFile() {
    State().CurrentTitle = "Special Plurals";
    LoadExercise();
    RunTimersUntilIdle(100);
    const int n = menu->Loaded().Number;
    answerRight(0);
    menu->TopLevelOpened(0);  // a look at the menu mid-run writes the point so far
    QCOMPARE(userFileLines().value(1 + n), QByteArray("1\r"));
    answerRight(1);
    menu->TopLevelOpened(0);
    QCOMPARE(userFileLines().value(1 + n), QByteArray("2\r"));

    answerRight(2);
    ExerciseWindow* w = exercise();
    for (int slot = 3; slot < w->Run.PageCount; ++slot) w->RevealAnswer(slot);
    QVERIFY(w->PagePanel->isVisible());
    QTest::mouseClick(w->Command3, Qt::LeftButton);  // "Finish"
    QCOMPARE(State().WorkRecord[n], 3);
    QCOMPARE(userFileLines().value(1 + n), QByteArray("3\r"));
  }

  void aScoreFromBeforeALoginIsNotTheNewUsers() {
    const auto scoreAnonymously = [this] {
      LogOut();
      State().CurrentTitle = "Silent Letters";
      LoadExercise();
      RunTimersUntilIdle(100);
      answerRight(0);
      HideAllWindows();
    };
    const auto storeAfterThePasswordDialog = [] {
      // The dialog clears RecordSaved, so the next menu stores whatever the counters hold.
      ChangePasswordForm()->Open();
      RunTimersUntilIdle(100);
      ChangePasswordForm()->Cancel();
      TheMenu()->TopLevelOpened(0);
    };

    scoreAnonymously();
    QCOMPARE(CreateUser("Kim", "moon", "moon"), NewUserResult::Created);
    storeAfterThePasswordDialog();
    QCOMPARE(State().WorkRecord[103], -1);
    QCOMPARE(userFileLines("kim").value(2 + 102), QByteArray("-1\r"));

    scoreAnonymously();
    QCOMPARE(LogIn("kim", "moon"), LoginResult::LoginOk);
    storeAfterThePasswordDialog();
    QCOMPARE(userFileLines("kim").value(2 + 102), QByteArray("-1\r"));

    LogOut();
    QCOMPARE(LogIn("maria", "sun"), LoginResult::LoginOk);
  }

  void closingTheProgramStoresTheExerciseLeftOpen() {
    State().CurrentTitle = "Find the Letter";
    LoadExercise();
    RunTimersUntilIdle(100);
    ExerciseWindow* w = exercise();
    QLineEdit* box = w->Text1[0];
    box->setText(menu->Loaded().File.Item(w->Run.SlotItem[0], 3));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(menu->Loaded().Score.TotalScore, 1);
    menu->close();  // leaves the exercise without its OK
    QCOMPARE(State().WorkRecord[122], 1);
    QCOMPARE(userFileLines().value(2 + 121), QByteArray("1\r"));
  }
};

QTEST_MAIN(LearnerFlowTest)
#include "learner_flow_qtest.moc"
