/*
 * Drives the main menu window through start-up and repeated exercise openings, checking that each
 * child window is built only when first opened and behaves the same whether built late, reopened
 * or rebuilt after being dropped. initTestCase starts the one menu on a temporary copy of the
 * bundled course; every slot after it shares that menu and the windows it has built, so the slots
 * depend on running in the order written. Several slots end by requiring that messages holds
 * nothing.
 */
#include <QLabel>
#include <QPointer>
#include <QtTest>

#include "app/menu_window.h"
#include "content/program_state.h"
#include "support/test_support.h"
#include "ui/child_window_widget.h"
#include "ui/frame_widget.h"
#include "ui/timer.h"

// Windows are built the first time they are opened; one built then must behave exactly as
// one opened before.
class StartUpTest : public QObject {
  Q_OBJECT
  MessageRecorder messages;
  TempProgramFolder dir;
  MainMenuWindow* menu = nullptr;

  // Reads the heading label of a child window that is already open; the slots compare it with the
  // title and the item range it shows.
  static QString Heading(const QString& form) {
    return FindChildWindow(form)->findChild<QLabel*>("Label3")->text();
  }

 private slots:
  void initTestCase() {
    dir.startOnBundledCourse();
    menu = new MainMenuWindow;
    menu->LoadMainWindow();
    // Timer1 is enabled and pending timers are run so that the timer-driven start-up steps finish
    // before any slot checks which windows exist.
    menu->Timer1.setEnabled(true);
    RunTimersUntilIdle();
  }
  void cleanupTestCase() { delete menu; }

  void nothingIsBuiltBeforeItIsOpened() {
    // No registered window may exist straight after start-up; the window's name goes with a
    // failure so it shows which one was built too early.
    for (const auto& [name, factory] : RegisteredWindows()) QVERIFY2(!menu->IsBuilt(name), qPrintable(name));
    QVERIFY(menu->IsBuilt("HomeScreen") && menu->IsBuilt("StartScreen"));
  }

  void windowsOpenedTwiceStartAfresh() {
    // Two rounds: the first builds Exercise1, Hangman and Exercise26, and the second reopens the
    // built ones, which must give the same heading and visibility.
    for (int round = 0; round < 2; ++round) {
      State().CurrentTitle = "Silent Letters";
      LoadExercise();
      RunTimersUntilIdle();
      QVERIFY(FindChildWindow("Exercise1")->isVisible());
      QCOMPARE(Heading("Exercise1"), QString("Writing: Spelling: Silent Letters (1 to 20 of 60)"));

      QVERIFY(OpenWindow("Hangman"));
      RunTimersUntilIdle();
      QVERIFY(FindChildWindow("Hangman")->isVisible());
      // Opening Hangman must hide Exercise1, and opening Exercise26 must hide Hangman, so only the
      // window just opened is visible.
      QVERIFY(!FindChildWindow("Exercise1")->isVisible());

      State().CurrentTitle = "About Quorvane";
      QVERIFY(OpenWindow("Exercise26"));
      RunTimersUntilIdle();
      QVERIFY(FindChildWindow("Exercise26")->isVisible());
      QVERIFY(!FindChildWindow("Hangman")->isVisible());
    }
    QVERIFY(messages.messages.isEmpty());
    // Exercise3 is never opened in this slot, so it must still be unbuilt.
    QVERIFY(!menu->IsBuilt("Exercise3"));
  }

  // Windows not used lately go, so memory stays flat however much is opened; one that went
  // is built again on its next opening, and the one on screen always stays.
  void oldWindowsGoAndComeBackWhenOpened() {
    // Eight titles opened in turn, enough that the window built for the first title is dropped
    // before the loop ends.
    const char* titles[] = {"Silent Letters",  "Comparative and Superlative",
                            "A or An ?",       "Compound Nouns",
                            "Capital Letters", "As Similes",
                            "A or The ?",      "Indirect Speech"};
    // QPointer becomes null once its window is deleted, which is how the test sees that the first
    // window went.
    QPointer<ChildWindow> first, last;
    for (const char* title : titles) {
      State().CurrentTitle = title;
      LoadExercise();
      RunTimersUntilIdle();
      // The window is looked up by the loaded exercise's type, since each title opens the Exercise
      // window numbered by its type.
      last = FindChildWindow(QStringLiteral("Exercise%1").arg(menu->Loaded().File.Header.ExerciseType));
      if (!first) first = last;
    }
    // Deletions queued with deleteLater happen only when DeferredDelete events are delivered;
    // without this, first would still point to a live window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(!menu->IsBuilt("Exercise1"));
    QVERIFY(last && last->isVisible());

    // Reopening the first title must build Exercise1 again and show the same heading as before it
    // was dropped.
    State().CurrentTitle = "Silent Letters";
    LoadExercise();
    RunTimersUntilIdle();
    QVERIFY(FindChildWindow("Exercise1")->isVisible());
    QCOMPARE(Heading("Exercise1"), QString("Writing: Spelling: Silent Letters (1 to 20 of 60)"));
    QVERIFY(messages.messages.isEmpty());
  }
};

QTEST_MAIN(StartUpTest)
#include "start_up_qtest.moc"
