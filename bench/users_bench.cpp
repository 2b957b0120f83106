#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "content/program_state.h"
#include "content/run_state.h"
#include "ui/message.h"
#include "users/accounts.h"
#include "users/settings.h"

namespace {
// One finished exercise stored for a logged-in learner: the record's lock taken, the file
// read back and merged, the new file written beside it, flushed and renamed over it.
// QUORVANE_BENCH_FOLDER chooses the disk (the default is the temporary folder).
void BM_SaveWithLockAndReRead(benchmark::State& state) {
  const QByteArray where = qgetenv("QUORVANE_BENCH_FOLDER");
  QTemporaryDir dir(where.isEmpty() ? QDir::tempPath() + "/users_bench-XXXXXX"
                                    : QString(where) + "/users_bench-XXXXXX");
  SetSystemSettingsFile(QString());
  SetProgramFolder(dir.path());
  QDir(dir.path()).mkpath("Users");
  SetMessageHandler([&state](const QString& text) { state.SkipWithError(qPrintable(text)); });
  ResetWorkRecord();
  if (CreateUser("Bench", "pw", "pw") != NewUserResult::Created) state.SkipWithError("no learner");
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
}  // namespace
