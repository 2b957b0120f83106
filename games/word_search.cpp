/*
 * Builds and plays word-search puzzles on a grid stored row by row, with cell = row × columns +
 * column. DrawPuzzleWords picks distinct entries, longest first. PuzzleMaker places them in order:
 * Start, then for each word NextWord followed by PlacementTick until it returns true, and Finish
 * last; MakePuzzle runs that whole loop at once. Grid cells hold capital UTF-16 codes, with 0
 * meaning empty until Finish fills the gaps with random letters. The remaining functions map twips
 * to cells, judge a dragged line, pick a hint and move a keyboard cursor.
 */
#include "games/word_search.h"

#include <algorithm>

#include "games/word_list.h"
#include "ui/random.h"

std::vector<PuzzleWord> DrawPuzzleWords(const QStringList& entries, int count) {
  // Draw among the entries whose grid form is not taken yet: the same chances as drawing
  // again after a repeat, but it ends however the list is made up.
  struct Candidate {
    QString entry, word, key;
  };
  std::vector<Candidate> left;
  for (const QString& e : entries) {
    const QString word = GridForm(e);
    left.push_back({e, word, GameCapitals(word)});
  }
  std::vector<PuzzleWord> drawn;
  while (static_cast<int>(drawn.size()) < count && !left.empty()) {
    // Every candidate sharing the chosen key is removed, so no two drawn words share a grid form
    // and the loop ends once the list runs out. With "Sun", "SUN" and "moon", drawing "Sun" also
    // removes "SUN".
    const Candidate chosen = left[RandomInt(static_cast<int>(left.size()))];
    std::erase_if(left, [&](const Candidate& c) { return c.key == chosen.key; });
    drawn.push_back({chosen.word, chosen.entry});
  }
  // The sort is stable, so words of equal length keep their draw order. The longest comes first,
  // and directionsFor gives it straight directions only.
  std::stable_sort(drawn.begin(), drawn.end(),
                   [](const PuzzleWord& a, const PuzzleWord& b) { return a.Word.size() > b.Word.size(); });
  return drawn;
}

Direction DirectionStep(int direction) {
  static constexpr Direction steps[8] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                         {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  // Directions 1..4 are right, left, down and up; 5..8 are diagonals. A positive dy moves one row
  // down. Values outside 1..8 are clamped to 1 or 8.
  return steps[std::clamp(direction, 1, 8) - 1];
}

void PuzzleMaker::Start(std::vector<PuzzleWord> words, int mask, int columns, int rows) {
  puzzle_ = Puzzle{};
  puzzle_.Columns = columns;
  puzzle_.Rows = rows;
  // Zero marks an empty cell; PlaceAttempt crosses only letters, and Finish fills whatever stays
  // zero.
  puzzle_.Grid.assign(static_cast<size_t>(columns * rows), 0);
  puzzle_.Words = std::move(words);
  for (PuzzleWord& w : puzzle_.Words) w.StartCell = w.EndCell = -1;
  for (int i = 0; i < 8; ++i) {
    // Each decimal digit of the mask enables one direction, lowest digit first: 1111 allows
    // directions 1..4 only, and 11110000 allows only the diagonals 5..8.
    DirectionAllowed[i] = mask % 10 != 0;
    mask /= 10;
  }
  CurrentWord = 0;
  TickCount = 0;
  GiveUp = false;
}

void PuzzleMaker::NextWord() {
  ++CurrentWord;
  GiveUp = false;
  TickCount = 0;
}

std::vector<int> PuzzleMaker::directionsFor(int wordIndex) const {
  // The first (longest) word runs straight, and so does any word as long as a row or a column.
  const qsizetype length = puzzle_.Words[wordIndex].Word.size();
  // If the mask enables none of directions 1..4, these words get an empty list and are never
  // placed.
  const int last = wordIndex == 0 || length == puzzle_.Columns || length == puzzle_.Rows ? 4 : 8;
  std::vector<int> dirs;
  for (int d = 1; d <= last; ++d)
    if (DirectionAllowed[d - 1]) dirs.push_back(d);
  return dirs;
}

bool PuzzleMaker::PlacementTick() {
  const int index = CurrentWord - 1;
  // CurrentWord counts from 1 after NextWord, so a tick with no current word reports itself done.
  if (index < 0 || index >= puzzle_.WordCount()) return true;
  ++TickCount;
  // Past kTicksBeforeGivingUp the next failed attempt still returns true. The word keeps StartCell
  // -1 and Finish drops it.
  if (TickCount > kTicksBeforeGivingUp) GiveUp = true;
  const std::vector<int> dirs = directionsFor(index);
  for (int tries = 1;; ++tries) {
    const bool placed = !dirs.empty() && PlaceAttempt(index, dirs[RandomInt(static_cast<int>(dirs.size()))]);
    if (placed || GiveUp) return true;
    if (tries >= kAttemptsPerTick) return false;
  }
}

bool PuzzleMaker::PlaceAttempt(int wordIndex, int direction) {
  PuzzleWord& w = puzzle_.Words[wordIndex];
  const int length = static_cast<int>(w.Word.size());
  const int C = puzzle_.Columns, R = puzzle_.Rows;
  const Direction step = DirectionStep(direction);
  // A word longer than the side it runs along could not fit from any start.
  if (length < 1 || (step.dx != 0 && length > C) || (step.dy != 0 && length > R)) return false;

  // A start from which the word stays inside the grid, every such start equally likely.
  auto start = [length](int delta, int size) {
    if (delta == 0) return RandomInt(size);
    const int offset = RandomInt(size - length + 1);
    // A backward run counts its start from the far end. With size 10, length 4 and delta -1, the
    // offset is 0..6, so the start is 9..3 and the word ends at 6..0.
    return delta > 0 ? offset : size - 1 - offset;
  };
  const int row = start(step.dy, R);
  const int column = start(step.dx, C);
  const int cellStep = step.dy * C + step.dx;
  const int first = row * C + column;

  const QString letters = GameCapitals(w.Word);
  for (int p = 0; p < length; ++p) {
    const char16_t held = puzzle_.Grid[first + p * cellStep];
    // Words cross only where they share a letter.
    if (held != 0 && held != letters[p].unicode()) return false;
  }
  for (int p = 0; p < length; ++p) puzzle_.Grid[first + p * cellStep] = letters[p].unicode();
  w.StartCell = first;
  // For example, with 10 columns, start cell 12, length 4 and direction 5 (cellStep 11), the end
  // is 12 + 3 × 11 = 45.
  w.EndCell = first + (length - 1) * cellStep;
  return true;
}

Puzzle PuzzleMaker::Finish() {
  // Words never placed are removed here, so a puzzle can hold fewer words than were drawn.
  std::erase_if(puzzle_.Words, [](const PuzzleWord& w) { return w.StartCell < 0; });
  for (char16_t& cell : puzzle_.Grid)
    if (cell == 0) cell = static_cast<char16_t>(u'A' + RandomInt(26));
  puzzle_.FoundCount = 0;
  for (PuzzleWord& w : puzzle_.Words) w.Found = false;
  // puzzle_ is moved out; Start rebuilds it before any later use.
  return std::move(puzzle_);
}

Puzzle MakePuzzle(std::vector<PuzzleWord> words, int mask, int columns, int rows) {
  PuzzleMaker maker;
  maker.Start(std::move(words), mask, columns, rows);
  while (!maker.AllWordsDone()) {
    maker.NextWord();
    while (!maker.PlacementTick()) {
    }
  }
  return maker.Finish();
}

QPoint CellAnchor(int cell, int columns) {
  using namespace GridGeometry;
  const int row = cell / columns, column = cell % columns;
  // The anchor lies 210 twips right of and below the cell's grid origin, computed from kLeft and
  // kTop.
  return {kLeft + kCellWidth * column + 210, kTop + kCellHeight * row + 210};
}

namespace {
int FloorDiv(int a, int b) {
  // Rounds toward minus infinity. FloorDiv(-5, 10) is -1, where plain division would give 0 and
  // count a point just outside the grid as column 0.
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}
}  // namespace

int CellAt(QPoint twips, int columns, int rows) {
  using namespace GridGeometry;
  const int column = FloorDiv(twips.x() - kLeft, kCellWidth);
  // Rows are measured from kPressTop rather than the kTop used by CellAnchor.
  const int row = FloorDiv(twips.y() - kPressTop, kCellHeight);
  if (column < 0 || column >= columns || row < 0 || row >= rows) return -1;
  return row * columns + column;
}

int JudgeSelection(const Puzzle& puzzle, QPoint press, QPoint release) {
  const int a = CellAt(press, puzzle.Columns, puzzle.Rows);
  const int b = CellAt(release, puzzle.Columns, puzzle.Rows);
  if (a < 0 || b < 0 || a == b) return -1;
  for (int k = 0; k < puzzle.WordCount(); ++k) {
    const PuzzleWord& w = puzzle.Words[k];
    // A drag matches from either end, but only for a word still unfound; a press and release on
    // one cell is refused above.
    if (!w.Found && ((a == w.StartCell && b == w.EndCell) || (b == w.StartCell && a == w.EndCell))) return k;
  }
  return -1;
}

int HintCell(const Puzzle& puzzle) {
  std::vector<int> cells;
  for (const PuzzleWord& w : puzzle.Words)
    if (!w.Found && std::find(cells.begin(), cells.end(), w.StartCell) == cells.end())
      cells.push_back(w.StartCell);
  if (cells.empty()) return -1;
  return cells[RandomInt(static_cast<int>(cells.size()))];
}

void GridCursor::Move(int dx, int dy, int columns, int rows) {
  if (columns <= 0 || rows <= 0) return;
  // Moves stop at the edges with no wrap: with 10 columns, cell 19 moved right stays 19.
  const int column = std::clamp(Cell % columns + dx, 0, columns - 1);
  const int row = std::clamp(Cell / columns + dy, 0, rows - 1);
  Cell = row * columns + column;
}

std::optional<std::pair<int, int>> GridCursor::Mark() {
  // The first Mark stores one end; the second returns both ends and clears the stored one, ready
  // for the next line.
  if (FirstEnd < 0) {
    FirstEnd = Cell;
    return std::nullopt;
  }
  const std::pair<int, int> line{FirstEnd, Cell};
  FirstEnd = -1;
  return line;
}

namespace {
QString CellPlace(int cell, int columns) {
  return QStringLiteral("row %1, column %2").arg(cell / columns + 1).arg(cell % columns + 1);
}
}  // namespace

QString GridCursorDescription(const Puzzle& puzzle, const GridCursor& cursor) {
  const int cells = static_cast<int>(puzzle.Grid.size());
  if (puzzle.Columns <= 0 || cursor.Cell < 0 || cursor.Cell >= cells) return QString();
  // For example: "Letter Q, row 2, column 4; line begun at row 1, column 1; 3 words to find". Rows
  // and columns are numbered from 1.
  QString text = QStringLiteral("Letter %1, %2")
                     .arg(QChar(puzzle.Grid[cursor.Cell]), CellPlace(cursor.Cell, puzzle.Columns));
  if (cursor.FirstEnd >= 0 && cursor.FirstEnd < cells)
    text += QStringLiteral("; line begun at %1").arg(CellPlace(cursor.FirstEnd, puzzle.Columns));
  const int left = puzzle.WordCount() - puzzle.FoundCount;
  text += left == 1 ? QStringLiteral("; 1 word to find") : QStringLiteral("; %1 words to find").arg(left);
  return text;
}
