#pragma once
// What the exercise window tests share: the main window with every child window built,
// an exercise opened as the menu opens it, and the controls of its window by name.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/menu_window.h"
#include "content/program_state.h"
#include "exercises/framework/exercise_window.h"
#include "exercises/framework/text_window.h"
#include "support/test_support.h"
#include "ui/frame_widget.h"
#include "ui/random.h"
#include "ui/timer.h"

class ExerciseWindowHarness {
 protected:
  MainMenuWindow* menu = nullptr;
  QString form;  // the window under test, e.g. "Exercise1"

  // From initTestCase, once the program folder is active.
  bool StartMainWindow() {
    menu = new MainMenuWindow;
    menu->LoadMainWindow();
    menu->activateWindow();
    return QTest::qWaitForWindowActive(menu);
  }
  // From initTestCase, for tests on the bundled course as shipped: manual timers, a pinned
  // seed, the course copied into `dir` and made the program folder, the main window up.
  bool StartOnBundledCourse(TempProgramFolder& dir, std::uint64_t seed) {
    UseManualTimers(true);
    SeedRandom(seed);
    dir.copyBundledCourse();
    dir.activate();
    return StartMainWindow();
  }

  // The window under test on its frame, whatever the shape of its run; window() for a
  // paged one, textWindow() for a whole-text one.
  ExerciseFrame* frameWindow() { return dynamic_cast<ExerciseFrame*>(FindChildWindow(form)); }
  ExerciseWindow* window() { return dynamic_cast<ExerciseWindow*>(FindChildWindow(form)); }
  TextExerciseWindow* textWindow() { return dynamic_cast<TextExerciseWindow*>(FindChildWindow(form)); }
  template <class T>
  T* control(const QString& name) {
    T* c = frameWindow()->findChild<T*>(name);
    if (!c) qFatal("no control %s", qPrintable(name));
    return c;
  }
  QPushButton* ok(int i) { return control<QPushButton>(QStringLiteral("ComOK_%1").arg(i)); }
  QString text(const char* name) { return control<QLabel>(name)->text(); }
  QString mark(int i) { return frameWindow()->MarkOf(i); }
  QWidget* panel(const char* name) { return control<QWidget>(name); }
  QLabel* label(const char* name, int i) { return control<QLabel>(QStringLiteral("%1_%2").arg(name).arg(i)); }
  static QWidget* focus() { return QApplication::focusWidget(); }
  // Typed answers as a learner gives them: the box emptied, the text typed, Enter.
  QLineEdit* box(int i) { return control<QLineEdit>(QStringLiteral("Text1_%1").arg(i)); }
  void type(QLineEdit* b, const QString& text) {
    b->clear();
    QTest::keyClicks(b, text);
  }
  void type(int i, const QString& text) { type(box(i), text); }
  void enter(QLineEdit* b) { QTest::keyClick(b, Qt::Key_Return); }
  void enter(int i) { enter(box(i)); }
  void clickMark(int i) {
    QTest::mouseClick(control<QWidget>(QStringLiteral("IconBox_%1").arg(i)), Qt::LeftButton);
  }
  // A tile dragged as a learner drags it: a press on its word, a move over `over` to `at`,
  // the release there.
  static void dragWord(QLabel* word, QWidget* over, QPoint at) {
    QTest::mousePress(word, Qt::LeftButton, {}, word->rect().center());
    const QPoint p = word->mapFromGlobal(over->mapToGlobal(at));
    QTest::mouseMove(word, p);
    QTest::mouseRelease(word, Qt::LeftButton, {}, p);
  }
  // The exercise the menu loaded last, with the score of its run.
  LoadedExercise& loaded() const { return menu->Loaded(); }
  // Column c of the item shown in a slot.
  QString column(int slot, int c) { return loaded().File.Item(window()->Run.SlotItem[slot], c); }

  // Loads the exercise of `title` as the menu does and lets its window draw the first page.
  void open(const QString& title) {
    State().CurrentTitle = title;
    LoadExercise();
    RunTimersUntilIdle();
    QVERIFY(frameWindow()->isVisible());
  }
};
