/*
 * Unit tests for the word search core. DrawPuzzleWords picks different words, longest first;
 * MakePuzzle and PuzzleMaker lay them into a grid under a direction mask. JudgeSelection and
 * CellAt map pointer positions to words and cells, HintCell picks a start to circle, and
 * GridCursor with GridCursorDescription serve keyboard play. In pointer units the grid's corner is
 * at (120, 90) and each cell is 360 wide and 330 tall. The helpers CellsBetween and ReadCells read
 * each placed word back from the grid, separately from the code under test.
 */
#include "games/word_search.h"

#include <gtest/gtest.h>

#include <QSet>
#include <cstdlib>
#include <optional>

#include "games/word_list.h"
#include "ui/random.h"

namespace {
// Forty entries: a 20-letter word that exactly fills a row or column, and entries with blanks, a
// hyphen and an apostrophe.
const QStringList kAnimals = {"electroencephalogram",
                              "hippopotamus",
                              "rhinoceros",
                              "crocodile",
                              "polar bear",
                              "orang-utan",
                              "jack in the box",
                              "mountain goat",
                              "kangaroo",
                              "chimpanzee",
                              "giraffe",
                              "elephant",
                              "leopard",
                              "cheetah",
                              "gorilla",
                              "buffalo",
                              "antelope",
                              "hyena",
                              "zebra",
                              "lion",
                              "tiger",
                              "wolf",
                              "fox",
                              "otter",
                              "badger",
                              "beaver",
                              "moose",
                              "mammoth",
                              "emu",
                              "ox",
                              "camel",
                              "jaguar",
                              "puma",
                              "koala",
                              "lynx",
                              "panda",
                              "bison",
                              "yak",
                              "gnu",
                              "o'possum"};

// The cells from one cell to another along a row, a column or a diagonal, or nothing.
std::optional<std::vector<int>> CellsBetween(const Puzzle& p, int from, int to) {
  // For example, from cell 43 to 47 with 20 columns: r0 is 2 and c0 is 3, dr is 0 and dc is 4, so
  // n is 4 and the steps are sr 0 and sc 1, which gives cells 43 to 47.
  const int r0 = from / p.Columns, c0 = from % p.Columns;
  const int dr = to / p.Columns - r0, dc = to % p.Columns - c0;
  // A line that is neither straight nor at 45 degrees gives nullopt; equal cells give a one-cell
  // line.
  if (dr != 0 && dc != 0 && std::abs(dr) != std::abs(dc)) return std::nullopt;
  const int n = std::max(std::abs(dr), std::abs(dc));
  // Each step is the sign of the difference: -1, 0 or 1.
  const int sr = (dr > 0) - (dr < 0), sc = (dc > 0) - (dc < 0);
  std::vector<int> cells;
  for (int i = 0; i <= n; ++i) cells.push_back((r0 + i * sr) * p.Columns + c0 + i * sc);
  return cells;
}

QString ReadCells(const Puzzle& p, const std::vector<int>& cells) {
  QString s;
  for (int c : cells) s += QChar(p.Grid[c]);
  return s;
}

// Over 300 seeds, every placed word must lie on a straight or diagonal line that reads back as its
// capitals, and every cell no word uses must hold a letter A to Z.
TEST(PuzzleMaker, EveryPuzzleHoldsItsWordsAndCapitalsElsewhere) {
  int twentyLetterRuns = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    SeedRandom(seed);
    const std::vector<PuzzleWord> drawn = DrawPuzzleWords(kAnimals, 20);
    const Puzzle p = MakePuzzle(drawn);
    ASSERT_EQ(p.Grid.size(), 400u);
    ASSERT_GE(p.WordCount(), 1);

    // The longest word goes first into an empty grid, always straight.
    EXPECT_EQ(p.Words[0].Word, drawn[0].Word);
    const int first = p.Words[0].StartCell, last = p.Words[0].EndCell;
    EXPECT_TRUE(first / 20 == last / 20 || first % 20 == last % 20);

    QSet<int> used;
    for (const PuzzleWord& w : p.Words) {
      const auto cells = CellsBetween(p, w.StartCell, w.EndCell);
      ASSERT_TRUE(cells.has_value()) << w.Word.toStdString();
      // Reading back after all words are in also shows that no later word overwrote a cell.
      EXPECT_EQ(ReadCells(p, *cells), GameCapitals(w.Word)) << w.Word.toStdString();
      for (int c : *cells) used.insert(c);
      // A 20-letter word fills a whole row or column, so it must start at an edge column across or
      // an edge row down. The count of more than 50 runs shows this check actually ran.
      if (w.Word.size() == 20) {
        ++twentyLetterRuns;
        const int r = w.StartCell / 20, c = w.StartCell % 20;
        EXPECT_TRUE((r == w.EndCell / 20 && (c == 0 || c == 19)) ||
                    (c == w.EndCell % 20 && (r == 0 || r == 19)))
            << "starts at row " << r << ", column " << c;
      }
    }
    for (int n = 0; n < 400; ++n) {
      if (!used.contains(n)) {
        EXPECT_TRUE(p.Grid[n] >= u'A' && p.Grid[n] <= u'Z') << "cell " << n;
      }
    }
  }
  EXPECT_GT(twentyLetterRuns, 50);
}

// The three added entries repeat lion and polar bear once case and the first blank are ignored, so
// each draw must keep them from appearing twice.
TEST(PuzzleMaker, DrawsDifferentWordsLongestFirst) {
  SeedRandom(7);
  const QStringList entries = QStringList(kAnimals) << "Lion"
                                                    << "polarbear"
                                                    << "Polar bear";
  for (int round = 0; round < 50; ++round) {
    const std::vector<PuzzleWord> drawn = DrawPuzzleWords(entries, 20);
    ASSERT_EQ(drawn.size(), 20u);
    QSet<QString> seen;
    for (size_t k = 0; k < drawn.size(); ++k) {
      EXPECT_EQ(drawn[k].Word, GridForm(drawn[k].Clue));
      EXPECT_FALSE(seen.contains(GameCapitals(drawn[k].Word))) << drawn[k].Clue.toStdString();
      seen.insert(GameCapitals(drawn[k].Word));
      if (k > 0) {
        EXPECT_GE(drawn[k - 1].Word.size(), drawn[k].Word.size());
      }
    }
  }
}

TEST(PuzzleMaker, WordsGivenUpLeaveTheListSoThePuzzleCanBeFinished) {
  // Twelve five-letter words cannot all go into a 5 x 5 grid.
  std::vector<PuzzleWord> words;
  // Each test word serves as both word and clue.
  for (const char* w : {"APPLE", "BERRY", "CHILI", "DATES", "EGGPL", "FIGGY", "GRAPE", "HONEY", "ICING",
                        "JUICE", "KIWIS", "LEMON"})
    words.push_back({w, w});
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SeedRandom(seed);
    // The mask 11111111 turns on all eight direction digits in a 5 x 5 grid.
    const Puzzle p = MakePuzzle(words, 11111111, 5, 5);
    EXPECT_LT(p.WordCount(), 12);
    for (const PuzzleWord& w : p.Words) {
      const auto cells = CellsBetween(p, w.StartCell, w.EndCell);
      ASSERT_TRUE(cells.has_value());
      EXPECT_EQ(ReadCells(p, *cells), w.Word);
    }
  }
}

TEST(PuzzleMaker, WordsCrossOnlyOnTheSameLetter) {
  // In a grid of one row of five the second word can only lie on the first.
  const struct {
    const char* first;
    const char* second;
    bool crosses;
  } cases[] = {
      {"MMMMM", "mmmmm", true},  {"MAMMA", "mamma", true},  {"MMMMM", "-----", false},
      {"GGGGG", "'''''", false}, {"@@@@@", "     ", false}, {"LLAMA", "LLAMB", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    PuzzleMaker maker;
    // The maker starts with a one-row, five-column grid. Both PlaceAttempt calls pass 1, and the
    // first word must be placed.
    maker.Start({{c.first, c.first}, {c.second, c.second}}, 1, 5, 1);
    ASSERT_TRUE(maker.PlaceAttempt(0, 1));
    EXPECT_EQ(maker.PlaceAttempt(1, 1), c.crosses);
    const Puzzle p = maker.Finish();
    // Whether or not the second word crosses, the row still reads as the first word's capitals, so
    // a refused word writes nothing.
    EXPECT_EQ(ReadCells(p, {0, 1, 2, 3, 4}), GameCapitals(c.first));
  }
}

TEST(PuzzleMaker, TheMaskChoosesTheDirections) {
  // 00000010: right to left only.
  std::vector<PuzzleWord> words;
  for (const char* w : {"OTTER", "MOOSE", "PUMA", "LYNX"}) words.push_back({w, w});
  SeedRandom(3);
  // A mask of 10 is 00000010 without its leading zeros.
  const Puzzle p = MakePuzzle(words, 10, 20, 20);
  ASSERT_EQ(p.WordCount(), 4);
  // A right-to-left word ends on the same row, length minus one cells before its start; for OTTER
  // that is 4 cells.
  for (const PuzzleWord& w : p.Words)
    EXPECT_EQ(w.EndCell, w.StartCell - (w.Word.size() - 1)) << w.Word.toStdString();
}

// A puzzle with known places: OTTER across row 2 from column 3, PUMA down-right from (5, 5).
Puzzle SmallPuzzle() {
  // Every other cell holds Q. OTTER covers cells 43 to 47, and PUMA runs diagonally from 105 to
  // 168.
  Puzzle p;
  p.Grid.assign(400, u'Q');
  p.Words = {{"OTTER", "otter", 2 * 20 + 3, 2 * 20 + 7}, {"PUMA", "puma", 5 * 20 + 5, 8 * 20 + 8}};
  return p;
}

// Pointer position for a row and column; for example Anchor(0, 0) is (330, 330).
QPoint Anchor(int row, int column) {
  return CellAnchor(row * 20 + column, 20);
}

TEST(Selection, OnlyTheTwoEndCellsCountInEitherOrder) {
  Puzzle found = SmallPuzzle();
  found.Words[0].Found = true;
  // Top-left point of row 2, column 3, and the last point of row 2, column 7; one unit outside
  // either corner must miss.
  const QPoint topLeftOf23(120 + 3 * 360, 90 + 2 * 330);
  const QPoint bottomRightOf27(120 + 7 * 360 + 359, 90 + 2 * 330 + 329);
  const struct {
    const char* what;
    const Puzzle puzzle;
    QPoint press, release;
    int word;
  } cases[] = {
      {"first to last letter", SmallPuzzle(), Anchor(2, 3), Anchor(2, 7), 0},
      {"last to first letter", SmallPuzzle(), Anchor(2, 7), Anchor(2, 3), 0},
      {"diagonal backwards", SmallPuzzle(), Anchor(8, 8), Anchor(5, 5), 1},
      {"anywhere inside the end cells", SmallPuzzle(), topLeftOf23, bottomRightOf27, 0},
      {"press and release in one cell", SmallPuzzle(), Anchor(2, 3), Anchor(2, 3) + QPoint(100, 50), -1},
      {"first letter to a middle one", SmallPuzzle(), Anchor(2, 3), Anchor(2, 5), -1},
      {"just above the row", SmallPuzzle(), topLeftOf23 - QPoint(0, 1), Anchor(2, 7), -1},
      {"just left of the column", SmallPuzzle(), topLeftOf23 - QPoint(1, 0), Anchor(2, 7), -1},
      {"a word already found", found, Anchor(2, 3), Anchor(2, 7), -1},
      {"outside the grid", SmallPuzzle(), QPoint(-500, 400), QPoint(60, 400), -1},
  };
  // The expected value is a word's index in Words, or -1 when nothing matches, including a word
  // that is already found.
  for (const auto& c : cases) EXPECT_EQ(JudgeSelection(c.puzzle, c.press, c.release), c.word) << c.what;
}

TEST(Selection, CellsAreCountedFromTheGridsCorner) {
  // Positions left of the grid and right of its last column give -1 rather than wrapping to the
  // next row; for example 120 + 20 * 360 is one unit past the last column.
  EXPECT_EQ(CellAt({120, 90}, 20, 20), 0);
  EXPECT_EQ(CellAt({119, 90}, 20, 20), -1);
  EXPECT_EQ(CellAt({120 + 20 * 360 - 1, 90 + 20 * 330 - 1}, 20, 20), 399);
  EXPECT_EQ(CellAt({120 + 20 * 360, 400}, 20, 20), -1);  // right of the last column, not the next row
  EXPECT_EQ(Anchor(0, 0), QPoint(330, 330));
}

TEST(Hint, PointsAtTheStartOfEveryWordNotFoundYet) {
  Puzzle p = SmallPuzzle();
  // OX starts at 43, the same cell as OTTER, and YAK is already found. So 200 draws must give only
  // 43 (OTTER and OX) and 105 (PUMA), and -1 once every word is found.
  p.Words.push_back({"OX", "ox", 2 * 20 + 3, 2 * 20 + 4});  // shares its start with OTTER
  p.Words.push_back({"YAK", "yak", 19 * 20 + 19, 19 * 20 + 17, true});
  SeedRandom(11);
  QSet<int> hinted;
  for (int i = 0; i < 200; ++i) hinted.insert(HintCell(p));
  EXPECT_EQ(hinted, QSet<int>({43, 105}));
  for (PuzzleWord& w : p.Words) w.Found = true;
  EXPECT_EQ(HintCell(p), -1);
}

TEST(GridCursor, WalksWithinTheGridAndMarksBothEnds) {
  GridCursor cursor;
  // Moves stop at the grid's edges: from cell 0, up-left stays at 0, and 25 down-right steps stop
  // at 399.
  cursor.Move(-1, -1, 20, 20);  // the corner stops it
  EXPECT_EQ(cursor.Cell, 0);
  for (int i = 0; i < 25; ++i) cursor.Move(1, 1, 20, 20);
  EXPECT_EQ(cursor.Cell, 399);
  cursor.Move(0, -1, 20, 20);
  EXPECT_EQ(cursor.Cell, 379);

  // The first Mark only records FirstEnd and returns false; the second returns the pair of ends,
  // first end first, and clears FirstEnd to -1.
  EXPECT_FALSE(cursor.Mark());
  EXPECT_EQ(cursor.FirstEnd, 379);
  cursor.Drop();
  EXPECT_FALSE(cursor.Mark());  // after Escape the next mark begins a new line
  cursor.Move(-1, 0, 20, 20);
  EXPECT_EQ(cursor.Mark(), std::make_pair(379, 378));
  EXPECT_EQ(cursor.FirstEnd, -1);
}

TEST(GridCursor, TellsTheLetterItsPlaceAndTheWordsLeft) {
  Puzzle p = SmallPuzzle();
  p.Grid[2 * 20 + 3] = u'O';
  GridCursor cursor;
  cursor.Cell = 2 * 20 + 3;
  // Rows and columns are 1-based (cell 43 is row 3, column 4). Once a line is begun, its start is
  // named too. Words left is the word count minus FoundCount, with "word" singular at one.
  EXPECT_EQ(GridCursorDescription(p, cursor), "Letter O, row 3, column 4; 2 words to find");
  cursor.Mark();
  cursor.Move(1, 0, 20, 20);
  p.Words[1].Found = true;
  p.FoundCount = 1;
  EXPECT_EQ(GridCursorDescription(p, cursor),
            "Letter Q, row 3, column 5; line begun at row 3, column 4; 1 word to find");
}
}  // namespace
