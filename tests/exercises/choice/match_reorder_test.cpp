/*
 * Tests for the reorder exercise. ReorderTexts sets which text is the question by item type.
 * Dealing places a page's tiles on its rows only. A check marks each slot through the run's Mark.
 * A tile in its own row at the first check scores and locks. One fixed later is done but earns
 * nothing. Locked tiles refuse swaps and are jumped by key moves. A reveal swaps a tile into its
 * row.
 */
#include "exercises/choice/match_reorder.h"

#include <gtest/gtest.h>

#include "content/program_state.h"
#include "exercises/framework/exercise_run.h"
#include "ui/random.h"

namespace {

// A page of the reorder engines: the run's page logic and the rows, with the tiles placed
// where a case wants them.
class ReorderPage : public testing::Test {
 protected:
  ExerciseRun run;
  TileBoard board;

  // A fixed seed makes the deal repeat from run to run; TearDown unpins it so later tests draw
  // freely.
  void SetUp() override { SeedRandom(3); }
  void TearDown() override { UnpinRandom(); }

  void Draw(int itemCount, int pages = 1) {
    run.Start(kReorderRows, itemCount);
    for (int p = 0; p < pages; ++p) run.DrawPage();
    // Only the last drawn page is dealt, onto run.PageCount rows.
    DealRows(board, run.PageCount);
  }
  // Tile k into rows[k], the others following as the swaps go.
  void Arrange(const std::vector<int>& rows) {
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) board.MoveInto(k, rows[k]);
    // This is checked only after every move, so a later move that pushed an earlier tile out of
    // its row fails here.
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) ASSERT_EQ(board.Place(k), rows[k]);
  }
  void Check() {
    CheckPage(board, run.PageCount, [this](int slot, bool right) { return run.Mark(slot, right); });
  }
  std::vector<int> States() const {
    return std::vector<int>(run.SlotState.begin(), run.SlotState.begin() + run.PageCount);
  }
};

TEST_F(ReorderPage, ItemTextsOfBothTypes) {
  const ReorderItem twelve = ReorderTexts(12, "call off", "cancel");
  EXPECT_EQ(twelve.question, "call off");
  EXPECT_EQ(twelve.answer, "cancel");
  // Type 14 swaps the two texts, where type 12 keeps them as given.
  const ReorderItem fourteen = ReorderTexts(14, "gathers no moss", "A rolling stone");
  EXPECT_EQ(fourteen.question, "A rolling stone");
  EXPECT_EQ(fourteen.answer, "gathers no moss");
  EXPECT_TRUE(ReorderInFileOrder("Question Words"));
  EXPECT_FALSE(ReorderInFileOrder("Proverbs"));
}

TEST_F(ReorderPage, DealFillsThePageRowsOnly) {
  Draw(4);
  std::vector<bool> used(kReorderRows, false);
  for (int k = 0; k < 4; ++k) {
    ASSERT_GE(board.Place(k), 0);
    ASSERT_LT(board.Place(k), 4);
    used[board.Place(k)] = true;
  }
  for (int r = 0; r < 4; ++r) EXPECT_TRUE(used[r]);
  for (int r = 4; r < kReorderRows; ++r) EXPECT_EQ(board.TileOn(r), -1);
}

TEST_F(ReorderPage, TileShuffledIntoItsOwnRowScoresAtTheFirstCheck) {
  Draw(10);
  // Only tile 0 sits in its own row; every other tile is one row off.
  Arrange({0, 2, 1, 4, 3, 6, 5, 8, 9, 7});
  Check();
  EXPECT_EQ(States(), (std::vector<int>{SlotRight, SlotWrong, SlotWrong, SlotWrong, SlotWrong, SlotWrong,
                                        SlotWrong, SlotWrong, SlotWrong, SlotWrong}));
  EXPECT_EQ(run.Score().PageScore, 1);
  EXPECT_TRUE(board.Locked(0));
  EXPECT_FALSE(board.Locked(1));
  EXPECT_FALSE(run.PageFinished());
}

TEST_F(ReorderPage, FixedAfterAWrongCheckScoresNothingAndFirstTimeRightKeepsItsPoint) {
  Draw(10);
  Arrange({0, 1, 3, 2, 5, 4, 7, 6, 9, 8});  // slots 0 and 1 right at the first check
  Check();
  EXPECT_EQ(run.Score().PageScore, 2);

  // Tiles 2 and 3 sit in each other's rows, so one swap puts both home; the same holds for 4 and
  // 5.
  EXPECT_TRUE(board.Swap(2, 3));
  EXPECT_TRUE(board.Swap(4, 5));
  EXPECT_FALSE(board.Swap(6, 0)) << "a locked tile does not move";
  Check();
  // The four slots fixed at the second check become SlotDone without a point. That makes
  // FinishedOnPage 2 + 4 = 6 while PageScore stays 2.
  EXPECT_EQ(States(), (std::vector<int>{SlotRight, SlotRight, SlotDone, SlotDone, SlotDone, SlotDone,
                                        SlotWrong, SlotWrong, SlotWrong, SlotWrong}));
  EXPECT_EQ(run.Score().PageScore, 2);
  EXPECT_EQ(run.FinishedOnPage, 6);

  // Locked rows 1 to 5 are jumped: tile 6 goes from row 7 up to row 6 and tile 7 to row 7.
  EXPECT_EQ(board.KeyMove(6, -1), 6);
  EXPECT_EQ(board.KeyMove(6, -1), 6) << "every row above is locked: it stays";
  // Tiles 8 and 9 are the last pair out of place; swapping them finishes the page.
  board.Swap(8, 9);
  Check();
  EXPECT_TRUE(run.PageFinished());
  EXPECT_EQ(run.Score().PageScore, 2);
  EXPECT_EQ(run.Score().TotalScore, 2);
}

TEST_F(ReorderPage, RevealSwapsTheTileIntoItsRow) {
  Draw(10);
  // Tile 5 starts in row 8 and tile 2 in row 5.
  Arrange({1, 0, 5, 3, 4, 8, 6, 7, 2, 9});
  ASSERT_TRUE(run.Reveal(5));
  // Tile 2, displaced from row 5, takes row 8, where tile 5 stood.
  RevealRow(board, 5);
  EXPECT_EQ(board.Place(5), 5);
  EXPECT_EQ(board.Place(2), 8);
  EXPECT_TRUE(board.Locked(5));
  EXPECT_FALSE(board.Swap(2, 5));
  Check();
  EXPECT_EQ(run.SlotState[5], SlotDone) << "a revealed slot stays without a point";
  EXPECT_EQ(run.Score().PageScore, 5);  // tiles 3, 4, 6, 7 and 9
}

TEST_F(ReorderPage, ShortLastPageMarksOnlyItsSlots) {
  // With 14 items, the first page draws 10, leaving 4 on the second.
  Draw(14, 2);
  ASSERT_EQ(run.PageCount, 4);
  Arrange({1, 0, 2, 3});
  // Tile 3 moves down into empty row 4, so slot 3 is wrong at the check.
  EXPECT_EQ(board.KeyMove(3, +1), 4) << "the rows under the last question are open";
  Check();
  EXPECT_EQ(States(), (std::vector<int>{SlotWrong, SlotWrong, SlotRight, SlotWrong}));
  EXPECT_EQ(board.KeyMove(3, -1), 3) << "back into its own row";
  // Tiles 0 and 1 fixed now are done without a point, so only slot 2 scores.
  board.Swap(0, 1);
  Check();
  EXPECT_TRUE(run.PageFinished());
  EXPECT_TRUE(run.LastPage());
  EXPECT_EQ(run.Score().PageScore, 1);
}

}  // namespace
