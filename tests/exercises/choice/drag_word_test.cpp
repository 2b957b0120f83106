/*
 * Tests for the drag-word exercises of types 4 and 6. They check how a finished question reads,
 * which titles keep file order, the score line, which help kinds open notes, and the tile rules
 * for drops and reveals. The plain functions are checked on their own. TilePage then joins a
 * TileBoard to an ExerciseRun and marks the run after each drop, so the later tests can check tile
 * places and slot states side by side.
 */
#include "exercises/choice/drag_word.h"

#include <gtest/gtest.h>

#include "content/program_state.h"

namespace {

TEST(DragWord, FinishedQuestionsByTypeAndTitle) {
  struct {
    int type;
    const char* title;
    const char* question;
    const char* word;
    const char* finished;
  } cases[] = {
      {4, "Compound Nouns", "foot", "ball", "football"},
      {4, "Compound Nouns 2", "tooth", "brush", "toothbrush"},
      {4, "Compound Words", "sun", "rise", "sunrise"},  // any title beginning with "Comp"
      {4, "Word Pairs", "fish and", "chips", "fish and chips"},
      {4, "US English", "lift", "elevator", "lift"},  // the pair stays side by side
      {4, "Rhyming Slang", "dog and bone", "phone", "dog and bone"},
      {4, "Slang expressions", "skint", "short of money", "skint"},
      {6, "As Similes", "as cold as", "ice", "as cold as ice"},
      {6, "Question Words", "Last summer.", "When", "Last summer.  When"},
      {6, "US English", "flat", "apartment", "flat apartment"},  // pairs are a type-4 look only
      {6, "Compound Nouns", "foot", "ball", "foot ball"},
  };
  // Each case runs the same word through both types where it matters: the type-4 joins for titles
  // beginning with "Comp" give "foot ball" under type 6.
  for (const auto& c : cases)
    EXPECT_EQ(JoinedQuestion(c.type, c.title, c.question, c.word), c.finished) << c.type << " " << c.title;
}

TEST(DragWord, FileOrderOnlyForItsTwoTitles) {
  EXPECT_EQ(DragWordOrder(4, "Compound Nouns"), DrawOrder::FileOrder);
  EXPECT_EQ(DragWordOrder(4, "Compound Nouns 2"), DrawOrder::FileOrder);  // its first 14 characters
  EXPECT_EQ(DragWordOrder(4, "Compound Noun"), DrawOrder::Random);
  EXPECT_EQ(DragWordOrder(6, "Compound Nouns"), DrawOrder::Random);
  EXPECT_EQ(DragWordOrder(6, "Question Words"), DrawOrder::FileOrder);
  EXPECT_EQ(DragWordOrder(6, "Question Words 2"), DrawOrder::Random);
  EXPECT_EQ(DragWordOrder(4, "Question Words"), DrawOrder::Random);
}

// The total in parentheses shows only before the page's first mark. For example, Start(12, 30)
// gives pages of 12, 12 and 6. After five right and seven reveals, the second page opens as "0 /
// 12  (5 / 30)". The third page has 30 − 24 = 6 items, so it shows "0 / 6  (5 / 30)".
TEST(DragWord, ScoreLineCarriesTheTotalUntilThePagesFirstMark) {
  ExerciseRun run;
  run.Start(12, 30);
  run.DrawPage();
  EXPECT_EQ(DragScoreLine(run), "0 / 12  (0 / 30)");
  for (int i = 0; i < 5; ++i) run.Mark(i, true);
  for (int i = 5; i < 12; ++i) run.Reveal(i);
  run.DrawPage();
  EXPECT_EQ(DragScoreLine(run), "0 / 12  (5 / 30)");
  run.Mark(3, false);  // a wrong drop is a mark too
  EXPECT_EQ(DragScoreLine(run), "0 / 12");
  run.DrawPage();
  EXPECT_EQ(DragScoreLine(run), "0 / 6  (5 / 30)");
  run.Reveal(0);
  EXPECT_EQ(DragScoreLine(run), "0 / 6");
  run.Mark(1, true);
  EXPECT_EQ(DragScoreLine(run), "1 / 6");
}

TEST(DragWord, HelpPagesOfEachType) {
  // Kinds 0 to 5 are all tried: type 4 opens notes for kinds 1, 2 and 4, and type 6 only for 1 and
  // 2.
  for (int kind = 0; kind <= 5; ++kind) {
    EXPECT_EQ(DragWordOpensNotes(4, kind), kind == 1 || kind == 2 || kind == 4) << kind;
    EXPECT_EQ(DragWordOpensNotes(6, kind), kind == 1 || kind == 2) << kind;
  }
}

}  // namespace

namespace {

// A page of twelve slots and its tiles, marked as the window marks them.
struct TilePage {
  TileBoard board;
  ExerciseRun run;
  // With 12 items in all, the drawn page holds all twelve, and the board is dealt one tile per
  // slot of that page.
  TilePage() {
    run.Start(12, 12);
    run.DrawPage();
    board.Deal(run.PageCount, run.PageCount);
  }
  // A refused drop leaves the run untouched; any other outcome marks the question, right or wrong
  // by the outcome.
  DropOutcome drop(int k, int q) {
    const DropOutcome o = DropOnQuestion(board, run, k, q);
    if (o != DropOutcome::Refused) run.Mark(q, o == DropOutcome::Right);
    return o;
  }
  // A question the run will not reveal, because it is already finished, yields -2. Otherwise the
  // board's answer comes back: the wrong tile it sent home, or -1 when none lay there.
  int reveal(int q) { return run.Reveal(q) ? RevealOnBoard(board, q) : -2; }
};

TEST(DragWordTiles, AWrongTileBlocksItsQuestionUntilItLeaves) {
  TilePage p;
  EXPECT_EQ(p.drop(3, 0), DropOutcome::Wrong);
  EXPECT_EQ(p.board.TileOn(0), 3);
  EXPECT_EQ(p.run.SlotState[0], SlotWrong);
  EXPECT_EQ(p.drop(0, 0), DropOutcome::Refused) << "not even the right tile while the wrong one lies there";
  EXPECT_EQ(p.drop(4, 0), DropOutcome::Refused);
  EXPECT_EQ(p.board.Place(0), -1);

  // Moved on to another question: the first is free again.
  EXPECT_EQ(p.drop(3, 1), DropOutcome::Wrong);
  EXPECT_EQ(p.board.TileOn(0), -1);
  EXPECT_EQ(p.board.TileOn(1), 3);
  EXPECT_EQ(p.drop(0, 0), DropOutcome::Right);
  EXPECT_EQ(p.run.SlotState[0], SlotDone) << "right after a wrong try: no point";

  // Sent home: the second is free again.
  p.board.SendHome(3);
  EXPECT_EQ(p.board.TileOn(1), -1);
  EXPECT_EQ(p.board.Place(3), -1);
  EXPECT_EQ(p.drop(1, 1), DropOutcome::Right);

  // A first-try right drop is the only path to SlotRight and a point, unlike slot 0, which was
  // right only after a wrong try.
  EXPECT_EQ(p.drop(2, 2), DropOutcome::Right);
  EXPECT_EQ(p.run.SlotState[2], SlotRight);
  EXPECT_EQ(p.run.Score().PageScore, 1);
  // A right tile stays; a finished question takes nothing.
  EXPECT_EQ(p.drop(2, 5), DropOutcome::Refused);
  EXPECT_EQ(p.board.TileOn(2), 2);
  EXPECT_EQ(p.drop(5, 2), DropOutcome::Refused);
  EXPECT_EQ(p.run.FinishedOnPage, 3);
}

TEST(DragWordTiles, ARevealSendsTheWrongTileHomeAndTakesItsOwn) {
  TilePage p;
  ASSERT_EQ(p.drop(6, 7), DropOutcome::Wrong);
  EXPECT_EQ(p.reveal(7), 6);
  EXPECT_EQ(p.board.Place(6), -1);
  EXPECT_EQ(p.board.TileOn(7), 7);
  EXPECT_TRUE(p.board.Locked(7));
  EXPECT_EQ(p.run.SlotState[7], SlotDone);

  // Its own tile lay wrong on another question: that one is free, but stays tried.
  ASSERT_EQ(p.drop(8, 9), DropOutcome::Wrong);
  EXPECT_EQ(p.reveal(8), -1);
  EXPECT_EQ(p.board.TileOn(9), -1);
  EXPECT_EQ(p.board.TileOn(8), 8);
  EXPECT_EQ(p.run.SlotState[9], SlotWrong);
  EXPECT_EQ(p.drop(9, 9), DropOutcome::Right);

  EXPECT_EQ(p.reveal(8), -2) << "a finished question is not revealed again";
  EXPECT_EQ(p.reveal(9), -2);
  EXPECT_EQ(p.run.Score().PageScore, 0);
}

TEST(DragWordTiles, TwoQuestionsWithTheSameWordEachTakeOnlyTheirOwnTile) {
  TilePage p;
  // Every tile carries the same word, so a right drop here can only come from tile and slot
  // numbers matching, not from equal text.
  p.board.Deal(12, 12, TileFit::BySlot, std::vector<QString>(12, QStringLiteral("the")));
  EXPECT_EQ(p.drop(10, 11), DropOutcome::Wrong);
  p.board.SendHome(10);
  EXPECT_EQ(p.drop(11, 10), DropOutcome::Wrong);
  p.board.SendHome(11);
  EXPECT_EQ(p.drop(10, 10), DropOutcome::Right);
  EXPECT_EQ(p.drop(11, 11), DropOutcome::Right);
}

}  // namespace
