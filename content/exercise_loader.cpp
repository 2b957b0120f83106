#include "content/exercise_loader.h"

#include "content/fields.h"
#include "content/program_state.h"
#include "content/text_form.h"

ExerciseLoad LoadExerciseFile(const QString& title, const ExerciseFile& base) {
  const ProgramState& s = State();
  ExerciseLoad load;
  load.title = title;
  load.fileName = ExerciseBaseName(title) + QStringLiteral(".txt");
  // A title without a row keeps no score: under the number loaded before, it would
  // land on another exercise's line of the work record.
  load.catalogNumber = s.Catalog.Lookup(title, 0);
  QByteArray bytes;
  if (!ReadFileBytes(s.ExercisesFolder + load.fileName, &bytes)) {
    load.message =
        QStringLiteral("The exercise file \"%1\" is missing from the Exercises folder.").arg(load.fileName);
    return load;
  }
  LoadProblem problem;
  load.exercise = ParseExercise(bytes, title, base, &problem);
  if (!load.exercise) {
    load.message = QStringLiteral("The exercise file \"%1\" cannot be used:").arg(load.fileName) + kNewLine +
                   QStringLiteral("line %1: %2.").arg(problem.line).arg(problem.message) + Utf8Hint(bytes);
    return load;
  }
  // A file its window cannot show is refused here, before the exercise on screen is replaced.
  const QStringList problems = ShowingProblems(*load.exercise);
  if (!problems.isEmpty()) {
    load.exercise.reset();
    load.message = QStringLiteral("The exercise file \"%1\" cannot be used:").arg(load.fileName) + kNewLine +
                   problems.join(QStringLiteral(".") + kNewLine) + QStringLiteral(".");
  }
  return load;
}

void CommitExerciseLoad(ExerciseLoad&& load, LoadedExercise& into) {
  into.Title = load.title;
  into.File = std::move(*load.exercise);
  into.Number = load.catalogNumber;
  State().Login.RecordSaved = false;
}
