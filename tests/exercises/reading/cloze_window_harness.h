#pragma once
// What the two cloze window tests share beyond the exercise window harness: the bundled
// course with manual timers, the text as the learner sees it, and "Yes" to the next text.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "exercises/exercise_window_harness.h"
#include "exercises/framework/text_window.h"
#include "support/test_support.h"

class ClozeWindowHarness : protected ExerciseWindowHarness {
 protected:
  TempProgramFolder dir;

  bool Start() {
    dir.startOnBundledCourse();
    return StartMainWindow();
  }

  TextExerciseWindow* window() { return textWindow(); }
  QString text() { return control<QLabel>("TextLabel")->text(); }
  QString heading() { return control<QLabel>("Label3")->text(); }
  const std::array<QString, 5>& options(int gap) { return loaded().File.OptionTable[gap]; }

  void open(const QString& title) {
    ExerciseWindowHarness::open(title);
    QVERIFY(heading().endsWith(title));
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
