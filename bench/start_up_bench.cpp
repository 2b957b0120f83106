// Start-up and a first exercise page, offscreen: the work between main() and the start screen
// (the splash itself is a small window shown before any of it), and a menu choice to its
// first drawn page. Timers run by hand, so the designed 20 to 50 ms delays are not counted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/menu_window.h"
#include "content/program_state.h"
#include "ui/frame_widget.h"
#include "ui/timer.h"
#include "users/accounts.h"

namespace {
void UseBundledCourse() {
  SetProgramFolder(QStringLiteral(QUORVANE_SOURCE_DIR "/data"));
  State().Catalog = ReadCatalogFile(State().NotesFolder + QStringLiteral("Exercise List.txt"));
  ResetWorkRecord();
  UseManualTimers(true);
}

void BM_MainWindowToStartScreen(benchmark::State& state) {
  UseBundledCourse();
  for (auto _ : state) {
    MainMenuWindow menu;
    menu.LoadMainWindow();
    menu.Timer1.setEnabled(true);
    RunTimersUntilIdle();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(FindChildWindow(QStringLiteral("StartScreen")));
  }
}
BENCHMARK(BM_MainWindowToStartScreen)->Unit(benchmark::kMillisecond);

void BM_MenuChoiceToFirstPage(benchmark::State& state) {
  UseBundledCourse();
  MainMenuWindow menu;
  menu.LoadMainWindow();
  const bool firstTime = state.range(0) == 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<MainMenuWindow> fresh;
    if (firstTime) {  // the engine window is built by this choice
      fresh = std::make_unique<MainMenuWindow>();
      fresh->LoadMainWindow();
    }
    state.ResumeTiming();
    State().CurrentTitle = QStringLiteral("Nouns from Verbs 1");
    LoadExercise();
    RunTimersUntilIdle();
    QCoreApplication::processEvents();
  }
  state.SetLabel(firstTime ? "window built by the choice" : "window built before");
}
BENCHMARK(BM_MenuChoiceToFirstPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
