/*
 * Tests ExerciseRun. Start fixes the page size and item count, and DrawPage fills the next page's
 * slots. Mark and Reveal move each slot's state and the page and run scores. Heading, ScoreLine
 * and Result turn those numbers into text, and NextOpenSlot picks the next unfinished slot. Draws
 * that depend on the random source pin a seed for their scope.
 */
#include "exercises/framework/exercise_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/program_state.h"
#include "ui/random.h"

namespace {

// Seeds the random source for its lifetime and unpins it on destruction, so a pinned seed never
// leaks into the next test.
struct RandomPin {
  explicit RandomPin(std::uint64_t seed) { SeedRandom(seed); }
  ~RandomPin() { UnpinRandom(); }
};

// What a learner does on one page: the first `firstTry` slots right at once, every other
// slot wrong once and then right.
struct PageCase {
  int firstTry;
  QString heading;
  // slotsShown is what DrawPage returns for the page. final is whether the page's Result reports
  // the end of the run.
  int slotsShown;
  QString scoreLine;
  QString totalLine;
  bool final;
};

struct RunCase {
  const char* name;
  int itemCount;
  int pageSize;
  std::vector<PageCase> pages;
};

// Gives each parameter its case name in failure messages.
void PrintTo(const RunCase& c, std::ostream* os) {
  *os << c.name;
}

class PageArithmetic : public testing::TestWithParam<RunCase> {};

TEST_P(PageArithmetic, HeadingsScoresAndResults) {
  const RunCase& c = GetParam();
  RandomPin pin(7);
  ExerciseRun run;
  run.Start(c.pageSize, c.itemCount);
  for (size_t p = 0; p < c.pages.size(); ++p) {
    SCOPED_TRACE(testing::Message() << "page " << p + 1);
    const PageCase& page = c.pages[p];
    ASSERT_EQ(run.DrawPage(), page.slotsShown);
    EXPECT_EQ(run.Heading("Vocabulary:", "Nouns from Verbs 1"),
              "Vocabulary: Nouns from Verbs 1 " + page.heading);
    EXPECT_EQ(run.ScoreLine(), QStringLiteral("0 / %1").arg(page.slotsShown));
    for (int i = 0; i < run.PageCount; ++i) {
      EXPECT_FALSE(run.PageFinished());
      // Slots from firstTry on get one wrong answer before the right one, so exactly firstTry
      // slots score.
      if (i >= page.firstTry) run.Mark(i, false);
      run.Mark(i, true);
    }
    EXPECT_TRUE(run.PageFinished());
    // A finished page scores firstTry out of the slots it showed.
    EXPECT_EQ(run.ScoreLine(), QStringLiteral("%1 / %2").arg(page.firstTry).arg(page.slotsShown));
    const PageResult r = run.Result();
    EXPECT_EQ(r.final, page.final);
    EXPECT_EQ(r.scoreLine, page.scoreLine);
    EXPECT_EQ(r.totalLine, page.totalLine);
  }
  EXPECT_TRUE(run.LastPage());
}

// In ThreePages, 25 items at 10 a page give pages of 10, 10 and 5. The middle page adds a running
// total of 7 + 9 = 16 out of 20. The last page's line is the whole run, 7 + 9 + 3 = 19 out of 25.
// FullSecondPage likewise ends at 20 + 11 = 31 out of 40.
INSTANTIATE_TEST_SUITE_P(
    Runs, PageArithmetic,
    testing::Values(
        RunCase{"ThreePages",
                25,
                10,
                {{7, "(1 to 10 of 25)", 10, "You scored 7 out of 10", "", false},
                 {9, "(11 to 20 of 25)", 10, "You scored 9 out of 10", "(Total 16 out of 20)", false},
                 {3, "(21 to 25 of 25)", 5, "You scored 19 out of 25", "", true}}},
        RunCase{
            "OnePageExactlyFull", 20, 20, {{20, "(1 to 20 of 20)", 20, "You scored 20 out of 20", "", true}}},
        RunCase{"OneShortPage", 7, 10, {{0, "(1 to 7 of 7)", 7, "You scored 0 out of 7", "", true}}},
        RunCase{"FullSecondPage",
                40,
                20,
                {{20, "(1 to 20 of 40)", 20, "You scored 20 out of 20", "", false},
                 {11, "(21 to 40 of 40)", 20, "You scored 31 out of 40", "", true}}},
        RunCase{"SingleItem", 1, 12, {{1, "(1 to 1 of 1)", 1, "You scored 1 out of 1", "", true}}}),
    [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

TEST(PageArithmetic, HeadingWithoutPrefixBeginsWithTheBlank) {
  ExerciseRun run;
  run.Start(10, 3);
  run.DrawPage();
  // An empty prefix still leaves its separating blank in front of the title.
  EXPECT_EQ(run.Heading("", "Special Plurals"), " Special Plurals (1 to 3 of 3)");
}

// Every item shows up exactly once in a run, on whatever pages it falls.
TEST(Draw, EveryItemOncePerRun) {
  // The cases cover uneven, exact and single-item runs, and each is tried with three seeds.
  for (auto [items, pageSize] :
       std::vector<std::pair<int, int>>{{25, 10}, {160, 20}, {41, 20}, {20, 20}, {1, 10}}) {
    for (std::uint64_t seed : {1u, 2u, 99u}) {
      SCOPED_TRACE(testing::Message() << items << " items, page " << pageSize << ", seed " << seed);
      RandomPin pin(seed);
      ExerciseRun run;
      run.Start(pageSize, items);
      std::vector<int> seen;
      while (!run.LastPage()) {
        std::vector<int> filled;
        // The callback must see slots in order from 0, each with the item now stored in SlotItem.
        run.DrawPage([&](int slot, int item) {
          EXPECT_EQ(slot, static_cast<int>(filled.size()));
          EXPECT_EQ(run.SlotItem[slot], item);
          filled.push_back(item);
        });
        ASSERT_EQ(static_cast<int>(filled.size()), run.PageCount);
        seen.insert(seen.end(), filled.begin(), filled.end());
      }
      std::vector<int> sorted = seen;
      std::sort(sorted.begin(), sorted.end());
      std::vector<int> expected(items);
      // Items are numbered from 1, so a run must show exactly 1 to items.
      for (int i = 0; i < items; ++i) expected[i] = i + 1;
      EXPECT_EQ(sorted, expected);
    }
  }
}

TEST(Draw, TwoRunsShowAnotherOrderAndFileOrderKeepsTheFile) {
  auto order = [](std::uint64_t seed, DrawOrder how) {
    RandomPin pin(seed);
    ExerciseRun run;
    run.Start(10, 25);
    std::vector<int> items;
    while (!run.LastPage()) run.DrawPage([&](int, int item) { items.push_back(item); }, how);
    return items;
  };
  // Different seeds give different random orders. FileOrder ignores the seed and yields 1 to 25 in
  // sequence.
  EXPECT_NE(order(1, DrawOrder::Random), order(2, DrawOrder::Random));
  std::vector<int> file(25);
  for (int i = 0; i < 25; ++i) file[i] = i + 1;
  EXPECT_EQ(order(1, DrawOrder::FileOrder), file);
}

TEST(Draw, RandomPermutationUsesEveryPlaceOnce) {
  RandomPin pin(5);
  for (int n : {1, 4, 12}) {
    // The result must be a permutation of 0 to n-1, including n = 1.
    std::vector<int> p = RandomPermutation(n);
    std::sort(p.begin(), p.end());
    std::vector<int> all(n);
    for (int i = 0; i < n; ++i) all[i] = i;
    EXPECT_EQ(p, all);
  }
}

// One slot worked in different ways: only a right answer at the first try scores.
struct TryCase {
  const char* steps;  // R right, W wrong, X reveal
  // state is the slot's expected state; score is both page and total score; finished is
  // FinishedOnPage.
  std::int16_t state;
  int score;
  int finished;
};

TEST(FirstTryScoring, OnlyAFirstTryRightAnswerScores) {
  const TryCase cases[] = {
      {"R", SlotRight, 1, 1},  {"WR", SlotDone, 0, 1},  {"WWWR", SlotDone, 0, 1}, {"X", SlotDone, 0, 1},
      {"WX", SlotDone, 0, 1},  {"RX", SlotRight, 1, 1}, {"XR", SlotDone, 0, 1},   {"XX", SlotDone, 0, 1},
      {"RR", SlotRight, 1, 1}, {"W", SlotWrong, 0, 0},
  };
  for (const TryCase& c : cases) {
    SCOPED_TRACE(c.steps);
    ExerciseRun run;
    run.Start(10, 12);
    run.DrawPage();
    for (const char* s = c.steps; *s; ++s) {
      if (*s == 'X')
        run.Reveal(0);
      else
        run.Mark(0, *s == 'R');
    }
    EXPECT_EQ(run.SlotState[0], c.state);
    EXPECT_EQ(run.Score().PageScore, c.score);
    EXPECT_EQ(run.Score().TotalScore, c.score);
    EXPECT_EQ(run.FinishedOnPage, c.finished);
    // With 12 items and a page size of 10, the first page shows 10 slots.
    EXPECT_EQ(run.ScoreLine(), QStringLiteral("%1 / 10").arg(c.score));
  }
}

TEST(FirstTryScoring, PageScoreStartsAgainOnEveryPageButTotalRunsOn) {
  ExerciseRun run;
  run.Start(10, 25);
  run.DrawPage();
  run.Mark(3, true);
  run.Mark(4, true);
  // A new page resets PageScore and FinishedOnPage but carries TotalScore on. Calling Start again
  // clears the total.
  run.DrawPage();
  EXPECT_EQ(run.Score().PageScore, 0);
  EXPECT_EQ(run.Score().TotalScore, 2);
  EXPECT_EQ(run.FinishedOnPage, 0);
  run.Start(10, 25);
  EXPECT_EQ(run.Score().TotalScore, 0);
}

// Where the focus goes next: the first unfinished slot from here on, else from the top.
TEST(NextOpenSlot, SearchesOnThenFromTheTop) {
  struct Case {
    std::vector<std::int16_t> states;
    int from;
    int expected;
  };
  // SlotWrong counts as unfinished, and the search includes `from` itself. From 2 over {Open,
  // Done, Right}, slot 2 is finished, so it wraps to 0. With every slot finished the result is -1.
  const Case cases[] = {
      {{SlotRight, SlotOpen, SlotOpen}, 0, 1},  {{SlotOpen, SlotRight, SlotWrong}, 1, 2},
      {{SlotOpen, SlotDone, SlotRight}, 2, 0},  {{SlotWrong, SlotDone, SlotRight}, 1, 0},
      {{SlotDone, SlotRight, SlotDone}, 0, -1},
  };
  for (const Case& c : cases) {
    ExerciseRun run;
    run.Start(10, static_cast<int>(c.states.size()));
    run.DrawPage();
    // States are set directly after the draw, so only NextOpenSlot's search is under test.
    for (size_t i = 0; i < c.states.size(); ++i) run.SlotState[i] = c.states[i];
    EXPECT_EQ(run.NextOpenSlot(c.from), c.expected) << "from " << c.from;
  }
}

}  // namespace
