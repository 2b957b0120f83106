#pragma once
// What the two cloze window tests share: the bundled course with manual timers, a text
// opened as the menu opens it, its controls by name, and the text as the learner sees it.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "app/menu_window.h"
#include "content/program_state.h"
#include "exercises/framework/text_window.h"
#include "support/test_support.h"
#include "ui/frame_widget.h"
#include "ui/timer.h"

class ClozeWindowHarness {
 protected:
  TempProgramFolder dir;
  MainMenuWindow* menu = nullptr;
  QString form;  // "Exercise21" or "Exercise22"

  bool Start() {
    dir.startOnBundledCourse();
    menu = new MainMenuWindow;
    menu->LoadMainWindow();
    menu->activateWindow();
    return QTest::qWaitForWindowActive(menu);
  }

  TextExerciseWindow* window() { return dynamic_cast<TextExerciseWindow*>(FindChildWindow(form)); }
  template <class T>
  T* control(const QString& name) {
    T* c = window()->findChild<T*>(name);
    if (!c) qFatal("no control %s", qPrintable(name));
    return c;
  }
  QPushButton* ok(int i) { return control<QPushButton>(QStringLiteral("ComOK_%1").arg(i)); }
  QString mark(int i) { return window()->MarkOf(i); }
  void clickMark(int i) { QTest::mouseClick(control<QWidget>(QStringLiteral("IconBox_%1").arg(i)), Qt::LeftButton); }
  QString text() { return control<QLabel>("TextLabel")->text(); }
  QString heading() { return control<QLabel>("Label3")->text(); }
  const std::array<QString, 5>& options(int gap) { return State().Exercise.OptionTable[gap]; }

  // Loads `title` as the menu does and lets its window set up the questions.
  void open(const QString& title) {
    State().CurrentTitle = title;
    LoadExercise();
    RunTimersUntilIdle();
    QVERIFY(window()->isVisible());
    QCOMPARE(heading().endsWith(title), true);
  }

  // "Yes" on the result panel, and the next text of the chain opened in the same window.
  void yesOpens(const QString& next) {
    QVERIFY(window()->AnotherPanel->isVisible());
    QVERIFY(window()->ComYes->hasFocus());
    QTest::mouseClick(window()->ComYes, Qt::LeftButton);
    RunTimersUntilIdle();
    QCOMPARE(State().CurrentTitle, next);
    QVERIFY(window()->isVisible());
    QVERIFY(heading().endsWith(next));
    QVERIFY(!window()->AnotherPanel->isVisible());
  }
};
