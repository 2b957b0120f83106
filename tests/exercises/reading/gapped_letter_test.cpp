/*
 * Tests the gapped-letter exercise without a window. ReadLetter turns an exercise file into lines
 * of three parts, and a non-empty middle part makes the line a gap. WholeLine joins the three
 * parts of a line. DotsLeft and AfterLeft place the dots and the text after them. DropOnGap and
 * RevealGapTile judge word tiles on a TileBoard. LetterPlay repeats the window's order of steps:
 * read the letter, deal the tiles, start the TextRun, set aside the lines without a gap, and mark
 * the run only after the board has judged a drop.
 */
#include "exercises/reading/gapped_letter.h"

#include <gtest/gtest.h>

#include "content/program_state.h"
#include "exercises/framework/exercise_run.h"

namespace {

// Builds an exercise file of type 15 in which item row r (counted from 1) holds the r-th triple as
// columns 1 to 3: the text before the gap, the gap word and the text after it.
ExerciseFile LetterFile(std::initializer_list<std::array<const char*, 3>> lines) {
  ExerciseFile ex;
  ex.Header.ExerciseType = 15;
  ex.Header.ItemCount = static_cast<int>(lines.size());
  int r = 1;
  for (const auto& l : lines) {
    // Item columns count from 1 but the array from 0, hence c - 1.
    for (int c = 1; c <= 3; ++c) ex.Item(r, c) = QString::fromUtf8(l[c - 1]);
    ++r;
  }
  return ex;
}

// Rows 2, 3 and 5 have a middle word, so the zero-based gap lines are 1, 2 and 4. Tile k carries
// the word of the k-th gap from the top, so tile 0 is "for" and tile 2 is "Jo".
TEST(GappedLetter, TilesCarryTheGapsFromTheTop) {
  const Letter letter = ReadLetter(LetterFile({
      {"Dear Sam,", "", ""},
      {"Thank you", "for", "your letter."},
      {"It came", "on", "Monday."},
      {"Love,", "", ""},
      {"", "Jo", ""},
  }));
  ASSERT_EQ(letter.lines.size(), 5u);
  EXPECT_EQ(letter.gapLine, (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(letter.TileWord(0), "for");
  EXPECT_EQ(letter.TileWord(2), "Jo");
  EXPECT_FALSE(letter.lines[0].HasGap());
}

// A single blank joins the parts, but none goes before a part that begins with ",", ".", "!" or
// "?". An empty part adds no blank either. A part that begins with a quote mark still gets its
// blank.
TEST(GappedLetter, WholeLines) {
  struct {
    LetterLine line;
    const char* whole;
  } cases[] = {
      {{"Thank you for your", "letter", "of 5 May."}, "Thank you for your letter of 5 May."},
      {{"Thank you for your", "letter", ", which arrived today"},
       "Thank you for your letter, which arrived today"},
      {{"What a", "surprise", "!"}, "What a surprise!"},
      {{"Could you", "help", "?"}, "Could you help?"},
      {{"nothing could be", "done", ". As we"}, "nothing could be done. As we"},
      {{"", "per", "night, with breakfast."}, "per night, with breakfast."},  // no leading blank
      {{"Yours", "faithfully", ","}, "Yours faithfully,"},
      {{"Best", "wishes", ""}, "Best wishes"},
      {{"", "Emma", ""}, "Emma"},
      {{"I'm", "sure", "\"it\" will"}, "I'm sure \"it\" will"},
  };
  for (const auto& c : cases) EXPECT_EQ(WholeLine(c.line), c.whole) << c.whole;
}

TEST(GappedLetter, DotsAndTheTextAfterThem) {
  struct {
    LetterLine line;
    int dots, after;
  } cases[] = {
      {{"Thank you", "for", "your letter."}, 120 + 900 + 60, 120 + 900 + 60 + 845 + 60},
      {{"", "per", "night"}, 90, 90 + 845 + 60},        // the gap begins the line
      {{"What a", "surprise", "!"}, 1080, 1080 + 845},  // "!" and "?" stand closer
      {{"Is it", "true", "?"}, 1080, 1080 + 845},
      {{"Yours", "faithfully", ","}, 1080, 1080 + 845 + 60},
      {{"No gap here", "", "and after"}, 1080, 1080 + 845 + 60},  // same spacing without a gap
  };
  for (const auto& c : cases) {
    // Every case is given left 120 and width 900. A line with text before the gap puts its dots at
    // 120 + 900 + 60 = 1080, and a line that starts with the gap puts them at 90. The text after
    // the dots starts 845 further on, plus 60 unless it begins with "!" or "?".
    const int dots = DotsLeft(c.line, 120, 900);
    EXPECT_EQ(dots, c.dots) << WholeLine(c.line).toStdString();
    EXPECT_EQ(AfterLeft(c.line, dots), c.after) << WholeLine(c.line).toStdString();
  }
}

// A letter in play without a window: the board, the run and the letter, with the window's
// order of steps (the run marks after the board has judged).
struct LetterPlay {
  Letter letter;
  TileBoard board;
  TextRun run;
  explicit LetterPlay(const ExerciseFile& ex) : letter(ReadLetter(ex)) {
    DealLetterTiles(board, letter);
    // The run gets one slot for each of kLetterLines lines but expects only GapCount answers.
    // Lines without a gap are set aside, which is why three right drops on TwoAts complete it.
    run.Start(kLetterLines, letter.GapCount());
    for (int k = 0; k < kLetterLines; ++k)
      if (!letter.IsGap(k)) run.SetAside(k);
  }
  DropOutcome drop(int w, int line) {
    const DropOutcome o = DropOnGap(board, run, letter, w, line);
    // A refused drop leaves the run untouched. A wrong try followed by a right one is why a gap
    // can end as SlotDone with no point.
    if (o != DropOutcome::Refused) run.Mark(line, o == DropOutcome::Right);
    return o;
  }
  int reveal(int line) {
    // -2 keeps the run's refusal apart from RevealGapTile's own -1 for "no tile".
    if (!run.Reveal(line)) return -2;  // finished already: the board is not asked
    return RevealGapTile(board, letter, line);
  }
};

ExerciseFile TwoAts() {
  return LetterFile({
      {"Dear Jo,", "", ""},
      {"free", "at", "last."},
      {"meet you", "at", "the station"},
      {"Thanks", "for", "writing"},
  });
}

TEST(GappedLetter, TwoGapsWithOneWordTakeEitherTile) {
  LetterPlay p(TwoAts());
  // The tile is judged by its word, not its index, so tile 1 fits gap 1. The tile is then locked
  // and cannot be dropped again.
  EXPECT_EQ(p.drop(1, 1), DropOutcome::Right);  // the second "at" on the first gap
  EXPECT_EQ(p.run.SlotState[1], SlotRight);
  EXPECT_TRUE(p.board.Locked(1));
  EXPECT_EQ(p.drop(1, 2), DropOutcome::Refused) << "a used-up tile";
  EXPECT_EQ(p.drop(0, 2), DropOutcome::Right);
  EXPECT_EQ(p.drop(2, 3), DropOutcome::Right);
  EXPECT_TRUE(p.run.AllAnswered());
  EXPECT_EQ(p.run.Score().PageScore, 3);
}

TEST(GappedLetter, AWrongTileStaysAndTheRightOneThenScoresNothing) {
  LetterPlay p(TwoAts());
  // A wrong tile stays unplaced and unlocked, so it can be tried again and again. The gap's later
  // right answer ends in SlotDone and scores 0.
  EXPECT_EQ(p.drop(2, 1), DropOutcome::Wrong);
  EXPECT_EQ(p.run.SlotState[1], SlotWrong);
  EXPECT_FALSE(p.board.Locked(2));
  EXPECT_EQ(p.board.Place(2), -1);  // still in its cell
  EXPECT_EQ(p.drop(2, 1), DropOutcome::Wrong) << "wrong tries are not limited";
  EXPECT_EQ(p.drop(0, 1), DropOutcome::Right);
  EXPECT_EQ(p.run.SlotState[1], SlotDone);
  EXPECT_EQ(p.run.Score().PageScore, 0);
  EXPECT_EQ(p.drop(1, 1), DropOutcome::Refused) << "a finished gap";
  EXPECT_EQ(p.drop(1, 0), DropOutcome::Refused) << "a line without a gap";
  // The letter has four lines, and TwoAts deals only three tiles, so tile 7 does not exist.
  EXPECT_EQ(p.drop(1, 14), DropOutcome::Refused) << "a line the letter does not have";
  EXPECT_EQ(p.drop(7, 2), DropOutcome::Refused) << "no such tile";
}

TEST(GappedLetter, ARevealUsesUpOneTileOfItsWord) {
  LetterPlay p(TwoAts());
  EXPECT_EQ(p.reveal(2), 1);  // its own tile first
  EXPECT_FALSE(p.board.Locked(0));
  EXPECT_EQ(p.drop(0, 1), DropOutcome::Right) << "the other gap with that word can still be filled";
  EXPECT_EQ(p.reveal(2), -2);

  LetterPlay q(TwoAts());
  ASSERT_EQ(q.drop(0, 2), DropOutcome::Right);  // the first "at" filled the second gap
  // Tile 0 already sits on gap 2, so the reveal of gap 1 falls back to tile 1, the other "at".
  EXPECT_EQ(TileForReveal(q.letter, 1, q.board), 1);
  EXPECT_EQ(q.reveal(1), 1);  // the other "at"
  EXPECT_EQ(q.reveal(3), 2);
  EXPECT_TRUE(q.run.AllAnswered());
  EXPECT_EQ(TileForReveal(q.letter, 0, q.board), -1);  // no gap
  EXPECT_EQ(TileForReveal(q.letter, 1, q.board), -1);  // none left
}

// Sixteen rows, each with a middle word: only 15 lines are read, and only 12 of them become gaps.
TEST(GappedLetter, OnlyFifteenLinesAndTwelveTilesReachTheWindow) {
  ExerciseFile ex;
  ex.Header.ExerciseType = 15;
  ex.Header.ItemCount = 16;
  for (int r = 1; r <= 16; ++r) ex.Item(r, 2) = QStringLiteral("w%1").arg(r);
  const Letter letter = ReadLetter(ex);
  EXPECT_EQ(letter.lines.size(), 15u);
  EXPECT_EQ(letter.GapCount(), 12);
}

}  // namespace
