/*
 * Tests the pure helpers of three reading exercises. For sentence placing it covers the key filter
 * of the answer box, the expected answer for each gap, and filling the gaps of the bundled texts.
 * For the four-answer questions it covers the shuffled answer order, moving between questions, and
 * reselecting a choice on return. For true-or-false it covers judging a statement. The tests that
 * draw orders pin the generator with SeedRandom first and call UnpinRandom at their end.
 */
#include <gtest/gtest.h>

#include <QString>
#include <array>
#include <set>

#include "exercises/framework/exercise_run.h"
#include "exercises/reading/reading_questions.h"
#include "exercises/reading/sentence_placing.h"
#include "exercises/reading/true_or_false.h"
#include "ui/random.h"

namespace {

// One typed character with the question count and answer style, and the character the box should
// accept.
struct KeyCase {
  char16_t typed;
  int questionCount;
  bool letters;
  char16_t result;  // 0: refused
};

TEST(SentencePlacing, AnswerBoxLetsThroughOnlyAPlace) {
  // Digits are accepted from 1 up to the question count. Letter answers accept A to F whatever the
  // count, and a small letter comes back as a capital.
  const KeyCase cases[] = {
      {u'1', 8, false, u'1'},
      {u'8', 8, false, u'8'},
      {u'9', 8, false, 0},
      {u'0', 8, false, 0},
      {u'6', 6, false, u'6'},
      {u'7', 6, false, 0},
      {u'a', 8, false, 0},
      {u' ', 8, false, 0},
      {u'-', 8, false, 0},
      // Letters answer "Car Parking": A to F whatever the count, small letters raised.
      {u'b', 6, true, u'B'},
      {u'B', 6, true, u'B'},
      {u'f', 6, true, u'F'},
      {u'A', 3, true, u'A'},
      {u'G', 6, true, 0},
      {u'g', 6, true, 0},
      {u'z', 6, true, 0},
      {u'1', 6, true, 0},
      {u'[', 6, true, 0},
  };
  for (const KeyCase& c : cases) {
    const std::optional<QChar> got = PlacingKey(QChar(c.typed), c.questionCount, c.letters);
    SCOPED_TRACE(QString(QChar(c.typed)).toStdString() + " with " + std::to_string(c.questionCount));
    if (c.result == 0) {
      EXPECT_FALSE(got.has_value());
    } else {
      ASSERT_TRUE(got.has_value());
      EXPECT_EQ(got->unicode(), c.result);
    }
  }
}

TEST(SentencePlacing, SentenceQBelongsInGapQ) {
  // Only the exact title "Car Parking" answers with letters, and the case of the letters matters.
  EXPECT_TRUE(AnswersWithLetters("Car Parking"));
  EXPECT_FALSE(AnswersWithLetters("Car parking"));
  EXPECT_EQ(PlacingAnswer(3, false), "3");
  // In letter mode, gap 3 expects the third letter.
  EXPECT_EQ(PlacingAnswer(3, true), "C");
  EXPECT_TRUE(PlacingAnswerRight("3", 3, false));
  EXPECT_FALSE(PlacingAnswerRight("4", 3, false));
  EXPECT_TRUE(PlacingAnswerRight("A", 1, true));
  EXPECT_FALSE(PlacingAnswerRight("1", 1, true));
  EXPECT_FALSE(PlacingAnswerRight("", 1, false));
  // The strip tops are pinned at places 0 and 7.
  EXPECT_EQ(PlacingStripTop(0), 7290);
  EXPECT_EQ(PlacingStripTop(7), 10020);
}

// Every order is a permutation, and over many seeds each answer reaches every place: the
// right answer is never given away by where it stands.
TEST(ReadingQuestions, AnswerOrderOverManySeeds) {
  // seen[i][p] counts how often answer i was drawn into place p.
  std::array<std::array<int, kAnswers>, kAnswers> seen{};
  std::set<std::array<int, kAnswers>> orders;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    SeedRandom(seed);
    const std::array<int, kAnswers> places = DrawAnswerPlaces();
    // Equal to {0, 1, 2, 3} as a set means each draw is a permutation.
    EXPECT_EQ(std::set<int>(places.begin(), places.end()), (std::set<int>{0, 1, 2, 3}));
    for (int i = 0; i < kAnswers; ++i) ++seen[i][places[i]];
    orders.insert(places);
  }
  for (int i = 0; i < kAnswers; ++i)
    for (int p = 0; p < kAnswers; ++p) EXPECT_GT(seen[i][p], 60) << "answer " << i << " at place " << p;
  // All 4! = 24 orders turn up.
  EXPECT_EQ(orders.size(), 24u);
  UnpinRandom();
}

// Drawn one after another from the running generator, orders differ even when the clock
// has not moved on.
TEST(ReadingQuestions, OrdersInOneMillisecondDiffer) {
  SeedRandom(7);
  std::set<std::array<int, kAnswers>> orders;
  // Twenty draws in a row from one seed must give at least six distinct orders.
  for (int k = 0; k < 20; ++k) orders.insert(DrawAnswerPlaces());
  EXPECT_GT(orders.size(), 5u);
  UnpinRandom();
}

TEST(ReadingQuestions, MovesAndComingBack) {
  struct Case {
    int current, count;
    bool back, next;
  };
  // Back is offered from question 2 onwards and next up to the last question before the end, so a
  // single question gets neither.
  const Case moves[] = {{1, 2, false, true}, {2, 2, true, false},   {1, 10, false, true},
                        {5, 10, true, true}, {10, 10, true, false}, {1, 1, false, false}};
  for (const Case& c : moves) {
    const QuestionMoves m = MovesAt(c.current, c.count);
    EXPECT_EQ(m.back, c.back) << c.current << " of " << c.count;
    EXPECT_EQ(m.next, c.next) << c.current << " of " << c.count;
  }
  // Answer 0 is the right one, which is why the window's order must be shuffled.
  EXPECT_TRUE(ChoiceRight(0));
  EXPECT_FALSE(ChoiceRight(3));
  // A wrongly answered question comes back with its choice; an untried one with none.
  EXPECT_EQ(ReselectedAnswer(SlotWrong, 2), 2);
  EXPECT_EQ(ReselectedAnswer(SlotRight, 0), 0);
  EXPECT_EQ(ReselectedAnswer(SlotOpen, 2), -1);
  // A wrongly answered question can still be answered; a right or finished one cannot.
  EXPECT_TRUE(QuestionOpen(SlotOpen));
  EXPECT_TRUE(QuestionOpen(SlotWrong));
  EXPECT_FALSE(QuestionOpen(SlotRight));
  EXPECT_FALSE(QuestionOpen(SlotDone));
}

TEST(TrueOrFalse, Judging) {
  struct Case {
    int flag;
    TrueFalse chosen;
    bool right;
  };
  // Flag 1 means true and 0 means false. Any other flag, or no choice at all, is never right.
  const Case cases[] = {
      {1, TrueFalse::True, true},   {1, TrueFalse::False, false}, {0, TrueFalse::False, true},
      {0, TrueFalse::True, false},  {1, TrueFalse::None, false},  {2, TrueFalse::True, false},
      {2, TrueFalse::False, false}, {-1, TrueFalse::None, false},
  };
  for (const Case& c : cases) EXPECT_EQ(StatementRight(c.flag, c.chosen), c.right) << c.flag;
  EXPECT_EQ(RightChoice(1), TrueFalse::True);
  EXPECT_EQ(RightChoice(0), TrueFalse::False);
  // A flag other than 0 or 1 has no right choice.
  EXPECT_EQ(RightChoice(5), TrueFalse::None);
}

}  // namespace

#include "content/exercise_file.h"
#include "content/fields.h"
#include "exercises/framework/text_run.h"
#include "support/test_support.h"

namespace {
// Every sentence of the bundled sentence-placing texts fills its own gap, once, and the
// finished text holds no marker any more.
TEST(SentencePlacing, BundledSentencesFillTheirGaps) {
  // Parses each of the six bundled texts from data/Exercises and stops at the first one that fails
  // to load.
  for (const char* title :
       {"Looking for a Summer Job 1", "Looking for a Summer Job 2", "The Bermuda Triangle", "Get Up and Eat!",
        "Protect Your Valuables", "The History of Clubs"}) {
    SCOPED_TRACE(title);
    QByteArray bytes;
    ASSERT_TRUE(ReadFileBytes(SourceDir() + "/data/Exercises/" + title + ".txt", &bytes));
    LoadProblem problem;
    const std::optional<ExerciseFile> ex = ParseExercise(bytes, title, ExerciseFile{}, &problem);
    ASSERT_TRUE(ex.has_value()) << problem.message.toStdString();
    QStringList lines = ReadingLines(*ex);
    for (int q = 1; q <= ex->QuestionCount; ++q) {
      // Sentence q, found in column 2 of item q, must find and fill the sentence marker of gap q.
      EXPECT_TRUE(FillGap(lines, GapMarker::Sentence, q, ex->Item(q, 2))) << q;
      EXPECT_TRUE(ReadingText(lines).contains(ex->Item(q, 2))) << q;
    }
    // Once every sentence is in place, no run of dots is left.
    EXPECT_FALSE(ReadingText(lines).contains("......")) << ReadingText(lines).toStdString();
  }
}
}  // namespace
