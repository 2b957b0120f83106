// A save that waits for another save of the same record says so: after half a second the
// pointer is busy and a line along the bottom of the main window tells why; both go when
// the wait ends, here in the busy message.
#include <QApplication>
#include <QLabel>
#include <QtTest>
#include <memory>

#include "app/menu_window.h"
#include "content/program_state.h"
#include "content/run_state.h"
#include "support/test_support.h"
#include "ui/frame_widget.h"
#include "ui/timer.h"
#include "users/accounts.h"
#include "users/record_lock.h"
#include "users/user_file.h"

class SaveWaitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseManualTimers(true); }

  void aLongWaitShowsABusyPointerAndALine() {
    TempProgramFolder folder;
    folder.activate();
    ResetWorkRecord();
    State().Login = LoginState{};
    UserFile anna;
    anna.Password = "rose";
    anna.Name = "Anna";
    folder.write("Users/anna.txt", UserFileBytes(anna, DrawFiller()));
    ReadTeacherPassword();
    MainMenuWindow menu;
    menu.show();
    MessageRecorder rec;
    QCOMPARE(LogIn("Anna", "rose"), LoginResult::LoginOk);

    // Another computer's lock, fresh: it would be taken over only after ten seconds.
    folder.write("Users/anna.txt.lock", "classroom-7 4242 1.0 1\n");
    RecordLock::DefaultWaitMs() = 1200;
    QString line;
    bool busyPointer = false;
    int told = 0;
    const LockWaitObserver shown = SetLockWaitObserver(nullptr);
    QVERIFY(shown);
    SetLockWaitObserver([&](bool waiting) {
      shown(waiting);
      if (!waiting || told++) return;
      const auto* label = MainFrameWidget()->findChild<QLabel*>("SaveWaitLine");
      line = label && label->isVisible() ? label->text() : QString();
      busyPointer =
          QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    });
    RunScore run;
    run.TotalScore = 5;
    StoreBestScore(3, run);
    SetLockWaitObserver(shown);
    RecordLock::DefaultWaitMs() = RecordLock::kWaitMs;

    QVERIFY(told > 1);
    QCOMPARE(line, QString("Saving: waiting for another save of this record to finish..."));
    QVERIFY(busyPointer);
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!MainFrameWidget()->findChild<QLabel*>("SaveWaitLine")->isVisible());
    QCOMPARE(
        rec.messages,
        QStringList{"Your score could not be saved just now: the record of \"Anna\" is busy, as another save "
                    "of it has not finished.\r\n\r\nIt is kept and will be saved with your next score."});
    QVERIFY(State().LoggedIn());
    QCOMPARE(State().WorkRecord[3], std::int16_t(5));
  }
};

QTEST_MAIN(SaveWaitTest)
#include "save_wait_qtest.moc"
