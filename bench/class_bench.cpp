/*
 * Times loading the class window's data for 30, 500 and 5000 learners and fits the times to linear
 * growth. The learner files are written once per size, and the catalogue is read before the loop.
 * Only reading the files and building the two tables is timed.
 */
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <random>

#include "content/catalog.h"
#include "pages/class_record.h"
#include "users/user_file.h"

namespace {
const QString kData = QStringLiteral(QUORVANE_SOURCE_DIR "/data/");

// A records folder of n generated learners, one in fifty of them damaged, made once per n.
const QTemporaryDir& ClassFolder(int n) {
  static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
  auto& dir = folders[n];
  if (dir) return *dir;
  dir = std::make_unique<QTemporaryDir>();
  // Seeding with n gives each size the same learners on every run.
  std::mt19937 random(n);
  for (int i = 0; i < n; ++i) {
    UserFile u;
    u.Password = QStringLiteral("pass%1").arg(i);
    u.Name = QStringLiteral("Learner %1").arg(i);
    for (int slot = 1; slot < kWorkRecordSlots; ++slot) {
      // Rolls 0 to 3 (40%) give -1, roll 4 gives 0, and the rest give a score from 0 to 39.
      const int roll = static_cast<int>(random() % 10);
      u.Scores[slot] = static_cast<std::int16_t>(roll < 4 ? -1 : roll == 4 ? 0 : random() % 40);
    }
    QByteArray bytes = UserFileBytes(u, QString(24, u'k'));
    // Files 49, 99, 149 and so on are cut to half their bytes.
    if (i % 50 == 49) bytes.truncate(bytes.size() / 2);
    QFile f(dir->filePath(QStringLiteral("learner%1.txt").arg(i)));
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
  }
  return *dir;
}

// What one opening of the class window does: read every file, build both tables.
void OpenClass(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const QString folder = ClassFolder(n).path() + u'/';
  const ExerciseCatalog catalog = ReadCatalogFile(kData + "Notes/Exercise List.txt");
  for (auto _ : state) {
    const ClassRecords records = ReadClassRecords(folder);
    const ClassTable learners = LearnersTable(records, catalog);
    const ClassTable exercises = ExercisesTable(records, catalog);
    benchmark::DoNotOptimize(learners.rows.data());
    benchmark::DoNotOptimize(exercises.rows.data());
  }
  state.SetComplexityN(n);
}
BENCHMARK(OpenClass)->Arg(30)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}  // namespace
