#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "content/program_state.h"
#include "content/run_state.h"
#include "ui/message.h"
#include "users/accounts.h"
#include "users/settings.h"

namespace {
// A learner "Bench" (password "pw") logged in, with a record of this version, in a program
// folder of its own on the disk QUORVANE_BENCH_FOLDER names (the default is the temporary folder).
class BenchLearner {
 public:
  explicit BenchLearner(benchmark::State& state) : dir_(Where() + "/users_bench-XXXXXX") {
    SetSystemSettingsFile(QString());
    SetProgramFolder(dir_.path());
    QDir(dir_.path()).mkpath("Users");
    SetMessageHandler([&state](const QString& text) { state.SkipWithError(qPrintable(text)); });
    ResetWorkRecord();
    if (CreateUser("Bench", "pw", "pw") != NewUserResult::Created) state.SkipWithError("no learner");
  }

 private:
  static QString Where() {
    const QByteArray where = qgetenv("QUORVANE_BENCH_FOLDER");
    return where.isEmpty() ? QDir::tempPath() : QString(where);
  }
  QTemporaryDir dir_;
};

// One finished exercise stored for a logged-in learner: the record's lock taken, the file
// read back and merged, the new file written beside it, flushed and renamed over it.
void BM_SaveWithLockAndReRead(benchmark::State& state) {
  BenchLearner learner(state);
  std::int16_t score = 0;
  RunScore run;
  for (auto _ : state) {
    ProgramState& s = State();
    run.TotalScore = run.PageScore = ++score;
    s.Login.RecordSaved = false;
    StoreBestScore(1 + score % 130, run);
  }
}
BENCHMARK(BM_SaveWithLockAndReRead)->Unit(benchmark::kMicrosecond);

// A learner logging in: the record read and the typed password checked against its hash
// (the slow part, on purpose), then the scores loaded.
void BM_LogInWithTheHash(benchmark::State& state) {
  BenchLearner learner(state);
  LogOut();
  for (auto _ : state) {
    if (LogIn("Bench", "pw") != LoginResult::LoginOk) state.SkipWithError("not logged in");
    LogOut();
  }
}
BENCHMARK(BM_LogInWithTheHash)->Unit(benchmark::kMillisecond);
}  // namespace
