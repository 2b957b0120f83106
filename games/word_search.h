#pragma once
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <vector>

// The word search without a window: drawing the words, placing them in the grid, and
// judging what the learner marks. All draws use the program's generator (ui/random.h).

struct PuzzleWord {
  QString Word;        // as placed in the grid: the entry without its first blank
  QString Clue;        // the entry as the list of words to find shows it
  int StartCell = -1;  // cell of the first and the last letter; -1 while not placed
  int EndCell = -1;
  bool Found = false;
};

struct Puzzle {
  int Columns = 20;
  int Rows = 20;
  std::vector<char16_t> Grid;     // cell n = row * Columns + column; 0 = empty
  std::vector<PuzzleWord> Words;  // in the order placed: longest first
  int FoundCount = 0;

  int WordCount() const { return static_cast<int>(Words.size()); }
  bool AllFound() const { return FoundCount >= WordCount(); }
};

// Draws `count` entries that differ in the grid and orders them longest first (words of
// one length keep the order drawn). Entries must be usable by the word search.
std::vector<PuzzleWord> DrawPuzzleWords(const QStringList& entries, int count);

// The eight directions, 1..8: right, left, down, up, down-right, down-left, up-right, up-left.
struct Direction {
  int dx;
  int dy;
};
Direction DirectionStep(int direction);

// Places the words one at a time, a slice of attempts per call, so that a window can run
// it from timer ticks and break it off between them.
class PuzzleMaker {
 public:
  static constexpr int kAttemptsPerTick = 26;
  static constexpr int kTicksBeforeGivingUp = 25;

  // mask: eight decimal digits 0/1, the leftmost for direction 8 (11111111: all).
  void Start(std::vector<PuzzleWord> words, int mask = 11111111, int columns = 20, int rows = 20);
  // Moves on to the next word.
  void NextWord();
  // Up to 26 attempts at the current word. True when the word is done (placed or given up);
  // false when it needs another tick.
  bool PlacementTick();
  bool AllWordsDone() const { return CurrentWord >= puzzle_.WordCount(); }
  // Leaves out the words given up, fills the empty cells with A..Z and hands the puzzle over.
  Puzzle Finish();

  // One attempt in a direction: true when the word was written.
  bool PlaceAttempt(int wordIndex, int direction);

  int CurrentWord = 0;  // 1-based; 0 before the first word
  int TickCount = 0;
  bool GiveUp = false;
  std::array<bool, 8> DirectionAllowed{};

 private:
  std::vector<int> directionsFor(int wordIndex) const;
  Puzzle puzzle_;
};

// The whole maker at once, without timers.
Puzzle MakePuzzle(std::vector<PuzzleWord> words, int mask = 11111111, int columns = 20, int rows = 20);

// Grid geometry inside Box, in twips.
namespace GridGeometry {
constexpr int kLeft = 120;
constexpr int kTop = 120;
constexpr int kCellWidth = 360;
constexpr int kCellHeight = 330;
// Presses count for a cell from 30 twips above its letters.
constexpr int kPressTop = 90;
}  // namespace GridGeometry

// The anchor of a cell: where a found line starts or ends and what a hint circles.
QPoint CellAnchor(int cell, int columns);
// The cell a point falls in, -1 outside the grid.
int CellAt(QPoint twips, int columns, int rows);

// Index of the word not yet found whose end cells the press and release hit, in either
// order; -1 when none (or when both points are in one cell).
int JudgeSelection(const Puzzle& puzzle, QPoint press, QPoint release);

// Marking with the keyboard: a cursor walks the cells, and Space or Enter marks first one
// end of a word and then the other, as a press and a release of the mouse do.
struct GridCursor {
  int Cell = 0;
  int FirstEnd = -1;  // the cell marked first; -1 while no line is begun

  void Reset() { *this = GridCursor{}; }
  // One step in a direction (dx, dy of -1, 0 or 1); the cursor stops at the edges.
  void Move(int dx, int dy, int columns, int rows);
  // The first call fixes one end and returns nothing; the second returns the line from
  // that end to the cursor, to be judged as a mouse line is, and begins afresh.
  std::optional<std::pair<int, int>> Mark();
  void Drop() { FirstEnd = -1; }  // Escape: the half-made line is forgotten
};

// What a screen reader tells of the keyboard's place in the grid: "Letter K, row 3,
// column 5", the line begun, and the words still to find.
QString GridCursorDescription(const Puzzle& puzzle, const GridCursor& cursor);

// A start cell of a word not yet found, each such cell equally likely; -1 when all are found.
int HintCell(const Puzzle& puzzle);
