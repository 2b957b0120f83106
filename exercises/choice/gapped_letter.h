#pragma once
#include <QString>
#include <vector>

#include "content/exercise_file.h"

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
};

// The letter of the loaded exercise, at most its first 15 lines (the loader refuses a longer
// one, and one with more than 12 gaps or none).
Letter ReadLetter(const ExerciseFile& ex);

// Places in a line strip, in twips. The dots stand at the left edge when the line begins
// with its gap and 60 after the text before them otherwise; the text after them starts 845
// further on, and 60 more unless it begins with "!" or "?". A line without a gap keeps
// the same spacing.
int DotsLeft(const LetterLine& line, int beforeLeft, int beforeWidth);
int AfterLeft(const LetterLine& line, int dotsLeft);

// The line as one sentence once its gap is filled (the sentence join of the typed engines).
QString WholeLine(const LetterLine& line);

// The tile a reveal of `line` uses up: the gap's own tile while it is left, otherwise another
// one with the same word; -1 when none is left. A reveal takes one tile only, so a second gap
// with that word can still be filled.
int TileForReveal(const Letter& letter, int line, const std::vector<bool>& used);
