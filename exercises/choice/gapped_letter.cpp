/*
 * Turns the exercise items into a Letter, gives the twip places of a line's dots and after-text,
 * and picks the tile a reveal uses. ReadLetter's gapLine numbers the tiles that TileForReveal
 * checks against used.
 */
#include "exercises/choice/gapped_letter.h"

#include <algorithm>

#include "exercises/framework/answer_check.h"

Letter ReadLetter(const ExerciseFile& ex) {
  Letter letter;
  // A negative count reads no lines; past 15, only the first 15 are read.
  const int count = std::clamp(ex.Header.ItemCount, 0, kLetterLines);
  for (int r = 1; r <= count; ++r) {
    letter.lines.push_back({ex.Item(r, 1), ex.Item(r, 2), ex.Item(r, 3)});
    // A gap past the twelfth gets no tile, so TileForReveal returns -1 for its line.
    if (letter.lines.back().HasGap() && letter.GapCount() < kLetterTiles) letter.gapLine.push_back(r - 1);
  }
  return letter;
}

int DotsLeft(const LetterLine& line, int beforeLeft, int beforeWidth) {
  return line.before.isEmpty() ? 90 : beforeLeft + beforeWidth + 60;
}

int AfterLeft(const LetterLine& line, int dotsLeft) {
  const bool closeUp = line.after.startsWith(u'!') || line.after.startsWith(u'?');
  return dotsLeft + 845 + (closeUp ? 0 : 60);
}

QString WholeLine(const LetterLine& line) { return JoinSentence(line.before, line.word, line.after); }

int TileForReveal(const Letter& letter, int line, const std::vector<bool>& used) {
  const auto left = [&](int w) { return w >= 0 && w < static_cast<int>(used.size()) && !used[w]; };
  const auto own = std::find(letter.gapLine.begin(), letter.gapLine.end(), line);
  if (own == letter.gapLine.end()) return -1;
  const int ownTile = static_cast<int>(own - letter.gapLine.begin());
  if (left(ownTile)) return ownTile;
  for (int w = 0; w < letter.GapCount(); ++w)
    if (left(w) && letter.TileWord(w) == letter.lines[line].word) return w;
  return -1;
}
