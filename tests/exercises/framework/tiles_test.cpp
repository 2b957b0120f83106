#include "exercises/framework/tiles.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ui/random.h"

namespace {

class Tiles : public testing::Test {
 protected:
  void SetUp() override { SeedRandom(7); }
  void TearDown() override { UnpinRandom(); }

  // A board of `rows` rows with tile k standing in row rowOf[k].
  static TileBoard Rows(const std::vector<int>& rowOf, int rows = 10) {
    TileBoard b;
    b.Deal(static_cast<int>(rowOf.size()), rows);
    for (int k = 0; k < b.TileCount(); ++k) b.SendHome(k);
    for (int k = 0; k < b.TileCount(); ++k) EXPECT_TRUE(b.PlaceOn(k, rowOf[k]));
    return b;
  }
  static std::vector<int> RowsOf(const TileBoard& b) {
    std::vector<int> rows;
    for (int k = 0; k < b.TileCount(); ++k) rows.push_back(b.Place(k));
    return rows;
  }
};

TEST_F(Tiles, HomesAreAPermutationForEverySeedAndSize) {
  int inOwnCell = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    SeedRandom(seed);
    const int n = 1 + static_cast<int>(seed % 12);
    TileBoard b;
    b.Deal(n, n);
    std::vector<int> homes;
    for (int k = 0; k < n; ++k) homes.push_back(b.Home(k));
    std::sort(homes.begin(), homes.end());
    for (int k = 0; k < n; ++k) ASSERT_EQ(homes[k], k) << "seed " << seed << " size " << n;
    for (int k = 0; k < n; ++k) {
      EXPECT_EQ(b.Place(k), -1);
      inOwnCell += b.Home(k) == k;
    }
  }
  EXPECT_GT(inOwnCell, 0);  // a tile may start in its own cell: the shuffle is not a derangement
}

TEST_F(Tiles, PlacingFreeingAndSendingHome) {
  TileBoard b;
  b.Deal(3, 3);
  EXPECT_TRUE(b.PlaceOn(0, 1));
  EXPECT_EQ(b.TileOn(1), 0);
  EXPECT_FALSE(b.PlaceOn(2, 1)) << "a target holds one tile";
  EXPECT_EQ(b.Place(2), -1);

  EXPECT_TRUE(b.PlaceOn(0, 2)) << "moving on frees the first target";
  EXPECT_EQ(b.TileOn(1), -1);
  EXPECT_TRUE(b.PlaceOn(2, 1));

  b.SendHome(2);
  EXPECT_EQ(b.Place(2), -1);
  EXPECT_EQ(b.TileOn(1), -1);

  b.Lock(0);
  EXPECT_FALSE(b.PlaceOn(0, 1));
  b.SendHome(0);
  EXPECT_EQ(b.Place(0), 2) << "a locked tile stays";
  EXPECT_FALSE(b.PlaceOn(1, 5));
  EXPECT_FALSE(b.PlaceOn(7, 0));
}

TEST_F(Tiles, SwapsAndMovesInto) {
  TileBoard b = Rows({2, 0, 1});
  EXPECT_TRUE(b.Swap(0, 1));
  EXPECT_EQ(RowsOf(b), (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(b.TileOn(0), 0);
  EXPECT_EQ(b.TileOn(2), 1);
  EXPECT_TRUE(b.Swap(2, 2));
  EXPECT_EQ(RowsOf(b), (std::vector<int>{0, 2, 1}));

  b.Lock(0);
  EXPECT_FALSE(b.Swap(1, 0)) << "nothing swaps with a locked tile";
  EXPECT_EQ(RowsOf(b), (std::vector<int>{0, 2, 1}));

  // A reveal: tile 5 in row 8, tile 2 in row 5; tile 5 goes into its row, tile 2 to row 8.
  TileBoard r = Rows({0, 1, 5, 3, 4, 8});
  EXPECT_EQ(r.MoveInto(5, 5), 2);
  EXPECT_EQ(r.Place(5), 5);
  EXPECT_EQ(r.Place(2), 8);
  EXPECT_EQ(r.TileOn(8), 2);
  EXPECT_EQ(r.MoveInto(4, 9), -1) << "an empty row";
  EXPECT_EQ(r.TileOn(4), -1);
}

TEST_F(Tiles, FitBySlotOrByWord) {
  TileBoard bySlot;
  bySlot.Deal(2, 2, TileFit::BySlot, {"ball", "ball"});
  EXPECT_TRUE(bySlot.Fits(1, 1));
  EXPECT_FALSE(bySlot.Fits(0, 1)) << "the same word in another slot is wrong";

  // Either tile with the same word fits either gap that wants it.
  TileBoard byText;
  byText.Deal(3, 4, TileFit::ByText, {"letter", "May", "letter"}, {"letter", "", "letter", "may"});
  for (int w : {0, 2})
    for (int gap : {0, 2}) EXPECT_TRUE(byText.Fits(w, gap)) << w << " on " << gap;
  EXPECT_FALSE(byText.Fits(1, 3)) << "case counts";
  EXPECT_FALSE(byText.Fits(1, 1)) << "a line without a gap takes nothing";
  EXPECT_FALSE(byText.Fits(0, 3));
}

struct KeyCase {
  const char* name;
  std::vector<int> rowOf;   // row of each tile; tile 0 is the one moved
  std::vector<int> locked;  // locked tiles
  int step;
  std::vector<int> after;
};

class KeyMoves : public Tiles, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyMoves, JumpLockedRowsAndStayInside) {
  const KeyCase& c = GetParam();
  TileBoard b = Rows(c.rowOf);
  for (int k : c.locked) b.Lock(k);
  b.KeyMove(0, c.step);
  EXPECT_EQ(RowsOf(b), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, KeyMoves,
    testing::Values(
        // Selected in row 3, locked rows 2 and 1, free row 0: up to row 0, its tile to row 3.
        KeyCase{"OverLockedRows", {3, 2, 1, 0}, {1, 2}, -1, {0, 2, 1, 3}},
        KeyCase{"AllAboveLocked", {3, 2, 1, 0}, {1, 2, 3}, -1, {3, 2, 1, 0}},
        KeyCase{"TopRow", {0, 1}, {}, -1, {0, 1}}, KeyCase{"BottomRow", {9, 1}, {}, +1, {9, 1}},
        KeyCase{"AllBelowLocked", {7, 8, 9}, {1, 2}, +1, {7, 8, 9}}, KeyCase{"Down", {4, 5}, {}, +1, {5, 4}},
        // The rows under a short page's last question are open; nothing comes back.
        KeyCase{"IntoAnEmptyRow", {3, 2, 0, 1}, {}, +1, {4, 2, 0, 1}},
        KeyCase{"LockedTileStays", {3, 2}, {0}, -1, {3, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
