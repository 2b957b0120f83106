// The first opening of one exercise of each type, offscreen: the menu entry's action to the
// first page painted, with the window built by that choice (a fresh main window each time,
// as a window not kept is built again). Timers run by hand, so the designed two 20 ms
// delays are not counted; what is left is the work a learner waits for beyond them.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <cstdio>
#include <memory>

#include "app/menu_window.h"
#include "content/program_state.h"
#include "ui/child_window_widget.h"
#include "ui/frame_widget.h"
#include "ui/timer.h"
#include "users/accounts.h"

namespace {
// One title of each exercise type, by type.
const char* const kTitles[] = {"Adjectives from Nouns",
                               "Comparative and Superlative",
                               "A or An ?",
                               "Compound Nouns",
                               "Capital Letters",
                               "As Similes",
                               "A or The ?",
                               "Formal and Informal",
                               "Indirect Speech",
                               "Adjectives Word Order",
                               "Add One Letter",
                               "Business Jargon",
                               "Look-alikes",
                               "More Wise Sayings",
                               "Formal Letters 1",
                               "Clothes",
                               "Word Link-up",
                               "Car Parking",
                               "Four Cities",
                               "Bingo!",
                               "A Kidnapped Millionaire",
                               "A New Camera",
                               "Transformation Exercise A",
                               "Error Correction 1",
                               "Word Formation Text 1"};

QAction* EntryFor(const MainMenuWindow& menu, const QString& title) {
  for (QAction* a : menu.findChildren<QAction*>())
    if (a->text() == title && !a->menu()) return a;
  return nullptr;
}

void BM_FirstOpenOfType(benchmark::State& state) {
  const int type = static_cast<int>(state.range(0));
  const QString title = QString::fromLatin1(kTitles[type - 1]);
  for (auto _ : state) {
    state.PauseTiming();
    auto menu = std::make_unique<MainMenuWindow>();
    menu->LoadMainWindow();
    QCoreApplication::processEvents();
    QAction* entry = EntryFor(*menu, title);
    if (!entry) {
      state.SkipWithError("no menu entry");
      break;
    }
    state.ResumeTiming();
    entry->trigger();
    RunTimersUntilIdle();
    QCoreApplication::processEvents();  // the page painted
    state.PauseTiming();
    if (menu->Loaded().File.Header.ExerciseType != type) state.SkipWithError("another type was loaded");
    menu.reset();
    state.ResumeTiming();
  }
  state.SetLabel(title.toStdString());
}
BENCHMARK(BM_FirstOpenOfType)->DenseRange(1, 25)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The offscreen screen says this of every window it shows.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.contains(QLatin1String("propagateSizeHints"))) fprintf(stderr, "%s\n", qPrintable(message));
  });
  QApplication app(argc, argv);
  SetProgramFolder(QStringLiteral(QUORVANE_SOURCE_DIR "/data"));
  State().Catalog = ReadCatalogFile(State().NotesFolder + QStringLiteral("Exercise List.txt"));
  ResetWorkRecord();
  UseManualTimers(true);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
