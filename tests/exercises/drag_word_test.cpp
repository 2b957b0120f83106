/*
 * Tests the drag-word helpers that depend on item type and exercise title. They cover how the
 * question and the dropped word join once finished, which titles keep file order, how the score
 * line shows the run total, and which help kinds open notes.
 */
#include <gtest/gtest.h>

#include "content/program_state.h"
#include "exercises/choice/drag_word.h"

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
  // Type 4 titles beginning "Comp" join with no blank, and "Word Pairs" joins with one. Other type
  // 4 titles keep the question alone. Type 6 joins with a blank, and "Question Words" with two.
  for (const auto& c : cases)
    EXPECT_EQ(JoinedQuestion(c.type, c.title, c.question, c.word), c.finished) << c.type << " " << c.title;
}

TEST(DragWord, FileOrderOnlyForItsTwoTitles) {
  EXPECT_EQ(DragWordOrder(4, "Compound Nouns"), DrawOrder::FileOrder);
  EXPECT_EQ(DragWordOrder(4, "Compound Nouns 2"), DrawOrder::FileOrder);  // its first 14 characters
  // One character short of "Compound Nouns" falls back to random order.
  EXPECT_EQ(DragWordOrder(4, "Compound Noun"), DrawOrder::Random);
  EXPECT_EQ(DragWordOrder(6, "Compound Nouns"), DrawOrder::Random);
  EXPECT_EQ(DragWordOrder(6, "Question Words"), DrawOrder::FileOrder);
  EXPECT_EQ(DragWordOrder(6, "Question Words 2"), DrawOrder::Random);
  EXPECT_EQ(DragWordOrder(4, "Question Words"), DrawOrder::Random);
}

TEST(DragWord, ScoreLineCarriesTheTotalUntilThePagesFirstMark) {
  ResetRunState();
  ExerciseRun run;
  run.Start(12, 30);
  // Twelve slots a page over 30 items gives pages of 12, 12 and 6.
  run.DrawPage();
  EXPECT_EQ(DragScoreLine(run), "0 / 12  (0 / 30)");
  for (int i = 0; i < 5; ++i) run.Mark(i, true);
  // Five right and seven revealed finish the first page with a total of 5.
  for (int i = 5; i < 12; ++i) run.Reveal(i);
  run.DrawPage();
  // A fresh page shows the run total beside its own score until its first mark.
  EXPECT_EQ(DragScoreLine(run), "0 / 12  (5 / 30)");
  run.Mark(3, false);  // a wrong drop is a mark too
  EXPECT_EQ(DragScoreLine(run), "0 / 12");
  run.DrawPage();
  EXPECT_EQ(DragScoreLine(run), "0 / 6  (5 / 30)");
  // A reveal also drops the total from the line.
  run.Reveal(0);
  EXPECT_EQ(DragScoreLine(run), "0 / 6");
  run.Mark(1, true);
  EXPECT_EQ(DragScoreLine(run), "1 / 6");
}

TEST(DragWord, HelpPagesOfEachType) {
  // For type 4, kinds 1, 2 and 4 open notes; for type 6, only kinds 1 and 2 do.
  for (int kind = 0; kind <= 5; ++kind) {
    EXPECT_EQ(DragWordOpensNotes(4, kind), kind == 1 || kind == 2 || kind == 4) << kind;
    EXPECT_EQ(DragWordOpensNotes(6, kind), kind == 1 || kind == 2) << kind;
  }
}

}  // namespace
