// A zoom key pressed with a reading text open, to the whole window painted again at the new
// size, offscreen. The rounds zoom in one step and out again by turns; the figure is per key.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/menu_window.h"
#include "content/program_state.h"
#include "ui/frame_widget.h"
#include "ui/timer.h"
#include "ui/twips.h"
#include "users/accounts.h"

namespace {
void BM_ZoomKeyToRepaintedReadingText(benchmark::State& state) {
  SetProgramFolder(QStringLiteral(QUORVANE_SOURCE_DIR "/data"));
  State().Catalog = ReadCatalogFile(State().NotesFolder + QStringLiteral("Exercise List.txt"));
  ResetWorkRecord();
  UseManualTimers(true);
  MainMenuWindow menu;
  menu.LoadMainWindow();
  menu.activateWindow();
  if (!QTest::qWaitForWindowActive(&menu)) state.SkipWithError("the main window never became active");
  State().CurrentTitle = QStringLiteral("Four Cities");
  LoadExercise();
  RunTimersUntilIdle();
  QCoreApplication::processEvents();
  const double start = Zoom();
  bool in = true;  // in one step, out again: every round is one key
  for (auto _ : state) {
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &menu;
    QTest::keyClick(focus, in ? Qt::Key_Equal : Qt::Key_Minus, Qt::ControlModifier);
    menu.repaint();
    in = !in;
  }
  state.SetLabel(QStringLiteral("between %1% and one step in").arg(qRound(start * 100)).toStdString());
}
BENCHMARK(BM_ZoomKeyToRepaintedReadingText)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  // A screen with room to zoom in, and settings of the benchmark's own.
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
  QFile screens(home.path() + QStringLiteral("/screens.json"));
  if (screens.open(QIODevice::WriteOnly))
    screens.write(R"({"screens": [{"name": "Desk", "x": 0, "y": 0, "width": 1920, "height": 1080,
                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  screens.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
