#pragma once
#include <QString>
#include <optional>

#include "content/exercise_file.h"
#include "content/run_state.h"

// An exercise read for a title but not yet put in place: the one on screen stays intact
// until the new one is known to be good.
struct ExerciseLoad {
  std::optional<ExerciseFile> exercise;  // empty on a fault
  QString title;
  int catalogNumber = 0;  // the number the title looks up to; 0 without a row
  QString fileName;       // e.g. "A or An.txt"
  QString message;        // for the learner, on a fault
};

// Reads ExercisesFolder + the title's file on top of `base`, the exercise loaded before
// (a type keeps what it does not read).
ExerciseLoad LoadExerciseFile(const QString& title, const ExerciseFile& base = ExerciseFile());
// Puts a good load in place in `into`: title, tables and number; RecordSaved := false. The
// run's score stays until the window starts its run.
void CommitExerciseLoad(ExerciseLoad&& load, LoadedExercise& into);
