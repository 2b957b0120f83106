/*
 * Tests how a gapped letter is read from an exercise file: which lines hold gaps, the word on each
 * tile, how a line's three parts join into whole text, where the dots and the text after them
 * stand, which tile a reveal uses, and how many lines and tiles are kept. LetterFile builds an
 * in-memory exercise of type 15 whose rows are before, word and after, so each test can state its
 * letter as plain rows.
 */
#include <gtest/gtest.h>

#include "exercises/choice/gapped_letter.h"

namespace {

// Items are addressed 1-based in both row and column, so column c of row r takes l[c - 1], and
// ItemCount is the number of rows given.
ExerciseFile LetterFile(std::initializer_list<std::array<const char*, 3>> lines) {
  ExerciseFile ex;
  ex.Header.ExerciseType = 15;
  ex.Header.ItemCount = static_cast<int>(lines.size());
  int r = 1;
  for (const auto& l : lines) {
    for (int c = 1; c <= 3; ++c) ex.Item(r, c) = QString::fromUtf8(l[c - 1]);
    ++r;
  }
  return ex;
}

// Only rows with a non-empty middle word become gaps, here rows 1, 2 and 4 counted from 0; tile k
// carries the word of the k-th gap from the top, so tile 2 holds "Jo" from row 4.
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

// The cases show a blank put between the parts except before a leading ",", ".", "!" or "?" and
// next to an empty part; a quote mark still takes one.
TEST(GappedLetter, WholeLines) {
  struct {
    LetterLine line;
    const char* whole;
  } cases[] = {
      {{"Thank you for your", "letter", "of 5 May."}, "Thank you for your letter of 5 May."},
      {{"Thank you for your", "letter", ", which arrived today"}, "Thank you for your letter, which arrived today"},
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
      {{"", "per", "night"}, 90, 90 + 845 + 60},       // the gap begins the line
      {{"What a", "surprise", "!"}, 1080, 1080 + 845},  // "!" and "?" stand closer
      {{"Is it", "true", "?"}, 1080, 1080 + 845},
      {{"Yours", "faithfully", ","}, 1080, 1080 + 845 + 60},
      {{"No gap here", "", "and after"}, 1080, 1080 + 845 + 60},  // same spacing without a gap
  };
  for (const auto& c : cases) {
    // With text before the gap, the dots start at 120 + 900 + 60 = 1080; the text after them
    // starts 845 further on, plus 60 more unless it begins with "!" or "?".
    const int dots = DotsLeft(c.line, 120, 900);
    EXPECT_EQ(dots, c.dots) << WholeLine(c.line).toStdString();
    EXPECT_EQ(AfterLeft(c.line, dots), c.after) << WholeLine(c.line).toStdString();
  }
}

TEST(GappedLetter, ARevealUsesUpOneTileOfItsWord) {
  const Letter letter = ReadLetter(LetterFile({
      {"free", "at", "last."},
      {"meet you", "at", "the station"},
      {"Thanks", "for", "writing"},
  }));
  std::vector<bool> used(3, false);
  EXPECT_EQ(TileForReveal(letter, 1, used), 1);  // its own tile first
  used[1] = true;                                // tile 1 filled line 0
  EXPECT_EQ(TileForReveal(letter, 1, used), 0);  // then the other "at"
  used[0] = true;
  EXPECT_EQ(TileForReveal(letter, 1, used), -1);
  EXPECT_EQ(TileForReveal(letter, 2, used), 2);
  EXPECT_EQ(TileForReveal(letter, 5, used), -1);  // no such line
}

// Each of the 16 rows has a word in column 2, yet only 15 lines are kept and only 12 of them get a
// tile.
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
