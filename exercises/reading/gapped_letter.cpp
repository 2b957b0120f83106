/*
 * Builds the gapped letter from the exercise file and runs its tiles on a TileBoard. ReadLetter
 * collects the lines and the line of each gap. DealLetterTiles deals one tile per gap and makes
 * every line a target matched by word. DropOnGap and RevealGapTile then lock tiles as gaps are
 * filled. Tile w is always the w-th gap from the top, so gapLine maps tiles to lines, while the
 * board's home cells give their shuffled positions.
 */
#include "exercises/reading/gapped_letter.h"

#include <algorithm>
#include <utility>

#include "exercises/framework/answer_check.h"

Letter ReadLetter(const ExerciseFile& ex) {
  Letter letter;
  // A negative count gives no lines; a larger one is cut to the 15 strips.
  const int count = std::clamp(ex.Header.ItemCount, 0, kLetterLines);
  for (int r = 1; r <= count; ++r) {
    letter.lines.push_back({ex.Item(r, 1), ex.Item(r, 2), ex.Item(r, 3)});
    // Gaps after the twelfth keep their text but get no tile, so IsGap is false for their lines.
    if (letter.lines.back().HasGap() && letter.GapCount() < kLetterTiles) letter.gapLine.push_back(r - 1);
  }
  return letter;
}

int DotsLeft(const LetterLine& line, int beforeLeft, int beforeWidth) {
  // Example: text before at 120 twips and 1000 wide puts the dots at 120 + 1000 + 60 = 1180; with
  // nothing before, they sit at 90.
  return line.before.isEmpty() ? kLetterEdge : beforeLeft + beforeWidth + kLetterSpace;
}

int AfterLeft(const LetterLine& line, int dotsLeft) {
  const bool closeUp = line.after.startsWith(u'!') || line.after.startsWith(u'?');
  // Example: dots at 1180 put the text after at 1180 + 845 + 60 = 2085, or at 2025 when it starts
  // with "!" or "?".
  return dotsLeft + kLetterDotsWidth + (closeUp ? 0 : kLetterSpace);
}

QString WholeLine(const LetterLine& line) {
  return JoinSentence(line.before, line.word, line.after);
}

int Letter::TileOf(int line) const {
  const auto at = std::find(gapLine.begin(), gapLine.end(), line);
  return at == gapLine.end() ? -1 : static_cast<int>(at - gapLine.begin());
}

void DealLetterTiles(TileBoard& board, const Letter& letter) {
  std::vector<QString> words, wanted;
  for (int w = 0; w < letter.GapCount(); ++w) words.push_back(letter.TileWord(w));
  for (int k = 0; k < static_cast<int>(letter.lines.size()); ++k)
    wanted.push_back(letter.IsGap(k) ? letter.lines[k].word : QString());
  // Read here because the parameters built from std::move may be constructed before a size
  // argument is evaluated.
  const int lines = static_cast<int>(wanted.size());  // before the words move away
  // Target q is line q for every line, so a line without a gap is a target that wants an empty
  // word.
  board.Deal(letter.GapCount(), lines, TileFit::ByText, std::move(words), std::move(wanted));
}

DropOutcome DropOnGap(TileBoard& board, const TextRun& run, const Letter& letter, int w, int line) {
  // The tile and the line are checked before the word, so a used-up tile or a finished gap is
  // refused rather than marked wrong.
  if (w < 0 || w >= board.TileCount() || board.Locked(w) || !letter.IsGap(line) || run.IsFinished(line))
    return DropOutcome::Refused;
  // A wrong tile is neither placed nor locked, so it can be tried again.
  if (!board.Fits(w, line)) return DropOutcome::Wrong;
  board.Lock(w);
  return DropOutcome::Right;
}

int TileForReveal(const Letter& letter, int line, const TileBoard& board) {
  const int own = letter.TileOf(line);
  if (own < 0) return -1;
  // A tile index past the board's count counts as used up.
  const auto left = [&](int w) { return w < board.TileCount() && !board.Locked(w); };
  if (left(own)) return own;
  for (int w = 0; w < letter.GapCount(); ++w)
    if (left(w) && letter.TileWord(w) == letter.lines[line].word) return w;
  return -1;
}

int RevealGapTile(TileBoard& board, const Letter& letter, int line) {
  const int w = TileForReveal(letter, line, board);
  board.Lock(w);
  return w;
}
