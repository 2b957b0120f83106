/*
 * Times reading the course catalogue and parsing the bundled exercise files, one at a time and all
 * together. The readable files are listed once with their captions. Each timed round reads its
 * file from disk again before parsing it.
 */
#include <benchmark/benchmark.h>

#include <QDir>
#include <QStringList>

#include "content/catalog.h"
#include "content/course_plan.h"
#include "content/exercise_file.h"
#include "content/fields.h"

namespace {
const QString kData = QStringLiteral(QUORVANE_SOURCE_DIR "/data/");

void ReadCatalogue(benchmark::State& state) {
  for (auto _ : state) {
    ExerciseCatalog cat = ReadCatalogFile(kData + "Notes/Exercise List.txt");
    benchmark::DoNotOptimize(cat.rows.data());
  }
}
BENCHMARK(ReadCatalogue);

// Every exercise file of the bundled course, as (caption, bytes).
struct CourseFile {
  QString caption;
  QByteArray bytes;
};
const std::vector<CourseFile>& CourseFiles() {
  // Built on the first call; a caption whose file cannot be read is left out.
  static const std::vector<CourseFile> files = [] {
    std::vector<CourseFile> out;
    for (const QString& caption : ExerciseCaptions()) {
      QByteArray b;
      if (ReadFileBytes(kData + "Exercises/" + ExerciseBaseName(caption) + ".txt", &b))
        out.push_back({caption, b});
    }
    return out;
  }();
  return files;
}

// Opening and reading one file, as the menu does: range(0) is the file's index.
void LoadOneExercise(benchmark::State& state) {
  const auto& files = CourseFiles();
  // Without any files, the index below would take a remainder by zero.
  if (files.empty()) {
    state.SkipWithError("no exercise files in data/Exercises");
    return;
  }
  // The index wraps around, so with 100 files, indexes 100 to 129 time files 0 to 29 again.
  const CourseFile& f = files[static_cast<size_t>(state.range(0)) % files.size()];
  state.SetLabel(f.caption.toStdString());
  const QString path = kData + "Exercises/" + ExerciseBaseName(f.caption) + ".txt";
  ExerciseFile previous;
  for (auto _ : state) {
    QByteArray bytes;
    ReadFileBytes(path, &bytes);
    auto ex = ParseExercise(bytes, f.caption, previous, nullptr);
    benchmark::DoNotOptimize(ex);
  }
}
// Indexes 0 to 129, one case each.
BENCHMARK(LoadOneExercise)->DenseRange(0, 129, 1);

void LoadWholeCourse(benchmark::State& state) {
  const auto& files = CourseFiles();
  ExerciseFile previous;
  for (auto _ : state) {
    for (const CourseFile& f : files) {
      QByteArray bytes;
      ReadFileBytes(kData + "Exercises/" + ExerciseBaseName(f.caption) + ".txt", &bytes);
      auto ex = ParseExercise(bytes, f.caption, previous, nullptr);
      benchmark::DoNotOptimize(ex);
    }
  }
  // The label gives the number of files parsed in each round.
  state.SetLabel(std::to_string(files.size()) + " files");
}
BENCHMARK(LoadWholeCourse);
}  // namespace
