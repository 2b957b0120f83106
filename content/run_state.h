#pragma once
#include <QString>
#include <cstdint>
#include <functional>

#include "content/exercise_file.h"

// The score of one run of an exercise: the run's marks count into it, and the learner's
// record takes it when the run ends or is left.
struct RunScore {
  std::int16_t PageScore = 0;   // first-try right answers on the page (a whole text is one page)
  std::int16_t TotalScore = 0;  // first-try right answers since the run started (paged runs)
  // Told of every point once it is counted; the owner decides what a point means beyond the
  // run (the main window's: the learner's record is behind and must be written again).
  std::function<void()> OnPoint;

  void AddPoint(bool intoTotal) {
    ++PageScore;
    if (intoTotal) ++TotalScore;
    if (OnPoint) OnPoint();
  }
};

// An exercise as its window runs it: the title it was chosen by, its catalogue number (0:
// none, so no score is kept), its tables and the score of its run. The main window owns the
// one the menu loads and hands it to the window it opens.
struct LoadedExercise {
  QString Title;
  int Number = 0;
  ExerciseFile File;
  RunScore Score;
};
