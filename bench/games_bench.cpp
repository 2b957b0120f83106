#include <benchmark/benchmark.h>

#include "games/word_search.h"
#include "ui/random.h"

namespace {
const QStringList kAnimals = {
    "hippopotamus", "rhinoceros", "crocodile", "polar bear", "orang-utan", "mountain goat", "kangaroo",
    "chimpanzee",   "giraffe",    "elephant",  "leopard",    "cheetah",    "gorilla",       "buffalo",
    "antelope",     "hyena",      "zebra",     "lion",       "tiger",      "wolf",          "fox",
    "otter",        "badger",     "beaver",    "moose",      "camel",      "jaguar",        "koala",
    "lynx",         "panda",      "bison",     "yak",        "porcupine",  "hedgehog",      "squirrel",
    "chipmunk",     "raccoon",    "armadillo", "wildebeest", "meerkat"};

// The maker alone, without timers: 20 drawn words into a 20 x 20 grid, then the fill.
void BM_MakePuzzle(benchmark::State& state) {
  SeedRandom(1);
  const std::vector<PuzzleWord> words = DrawPuzzleWords(kAnimals, 20);
  for (auto _ : state) {
    Puzzle p = MakePuzzle(words);
    benchmark::DoNotOptimize(p.Grid.data());
  }
}
BENCHMARK(BM_MakePuzzle);

// Drawing the 20 words from a list of 40, as "Start" does before making.
void BM_DrawPuzzleWords(benchmark::State& state) {
  SeedRandom(1);
  for (auto _ : state) {
    auto words = DrawPuzzleWords(kAnimals, 20);
    benchmark::DoNotOptimize(words.data());
  }
}
BENCHMARK(BM_DrawPuzzleWords);

// Judging one mouse release: the last word marked backwards (every word looked at), and a miss.
void BM_JudgeSelection(benchmark::State& state) {
  SeedRandom(1);
  const Puzzle p = MakePuzzle(DrawPuzzleWords(kAnimals, 20));
  const PuzzleWord& last = p.Words.back();
  const bool hit = state.range(0) == 1;
  const QPoint press = CellAnchor(last.EndCell, p.Columns);
  const QPoint release = hit ? CellAnchor(last.StartCell, p.Columns) : QPoint(7000, 6500);
  for (auto _ : state) benchmark::DoNotOptimize(JudgeSelection(p, press, release));
  state.SetLabel(hit ? "found" : "missed");
}
BENCHMARK(BM_JudgeSelection)->Arg(1)->Arg(0);
}  // namespace
