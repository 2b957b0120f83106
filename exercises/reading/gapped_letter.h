#pragma once
#include <QString>
#include <vector>

#include "content/exercise_file.h"
#include "exercises/framework/text_run.h"
#include "exercises/framework/tiles.h"

// The gapped letter (type 15): the lines of a short letter in file order, some with one gap
// each, and the missing words as tiles below it. Item columns of a line: the text before
// the gap (may be empty), the missing word (empty: no gap), the text after the gap. A tile
// fits every gap that wants its word, so two gaps with the same word take either tile.

constexpr int kLetterLines = 15;  // line strips of the window
constexpr int kLetterTiles = 12;

struct LetterLine {
  QString before, word, after;
  bool HasGap() const { return !word.isEmpty(); }
};

struct Letter {
  std::vector<LetterLine> lines;
  std::vector<int> gapLine;  // the line of each gap from the top; tile w carries its word
  int GapCount() const { return static_cast<int>(gapLine.size()); }
  const QString& TileWord(int w) const { return lines[gapLine[w]].word; }
  // The tile of the gap in `line` (its own word's tile counted from the top); -1 for a line
  // without a gap.
  int TileOf(int line) const;
  bool IsGap(int line) const { return TileOf(line) >= 0; }
};

// The letter of the loaded exercise, at most its first 15 lines (the loader refuses a longer
// one, and one with more than 12 gaps or none).
Letter ReadLetter(const ExerciseFile& ex);

// Places in a line strip, in twips: the dots' width and the space either side of them.
constexpr int kLetterEdge = 90, kLetterDotsWidth = 845, kLetterSpace = 60;

// Where things stand in a line strip. The dots stand at the left edge when the line begins
// with its gap and 60 after the text before them otherwise; the text after them starts 845
// further on, and 60 more unless it begins with "!" or "?". A line without a gap keeps
// the same spacing.
int DotsLeft(const LetterLine& line, int beforeLeft, int beforeWidth);
int AfterLeft(const LetterLine& line, int dotsLeft);

// The line as one sentence once its gap is filled (the sentence join of the typed engines).
QString WholeLine(const LetterLine& line);

// The tiles of a letter on a board, in shuffled cells: tile w carries TileWord(w) and fits
// every line that wants that word. A tile used up on a gap is locked.
void DealLetterTiles(TileBoard& board, const Letter& letter);

// Tile w dropped on the gap of `line`: refused on a line without a gap, on a finished one
// and for a used-up tile; right when the words match, and the tile is used up; a wrong tile
// stays in its cell. The marking is the run's.
DropOutcome DropOnGap(TileBoard& board, const TextRun& run, const Letter& letter, int w, int line);

// The tile a reveal of `line` uses up: the gap's own tile while it is left, otherwise another
// one with the same word; -1 when none is left. A reveal takes one tile only, so a second gap
// with that word can still be filled.
int TileForReveal(const Letter& letter, int line, const TileBoard& board);
// The reveal of `line` on the board: that tile is used up and returned.
int RevealGapTile(TileBoard& board, const Letter& letter, int line);
