#pragma once
#include <QString>
#include <optional>

#include "content/exercise_file.h"

// An exercise read for a title but not yet put in place: the one on screen stays intact
// until the new one is known to be good.
struct ExerciseLoad {
  std::optional<ExerciseFile> exercise;  // empty on a fault
  int catalogNumber = 0;                 // the number the title looks up to; 0: none, no score kept
  QString fileName;                      // e.g. "A or An.txt"
  QString message;                       // for the learner, on a fault
};

// Reads ExercisesFolder + the title's file on top of the loaded exercise.
ExerciseLoad LoadExerciseFile(const QString& title);
// Puts a good load in place: tables, CurrentExerciseNumber, RecordSaved := false.
void CommitExerciseLoad(ExerciseLoad&& load);
