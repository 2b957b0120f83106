/*
 * Checks `CheckTwoAnswers` against a table in which each row gives a title, the two stored
 * columns, the two typed strings and the expected verdict for each box. `right()` must be true
 * only when both boxes are. The rows show that blanks around an answer are ignored, while inner
 * blanks and case count. Variant forms are accepted only under "Irregular Past Tenses", and each
 * variant only in the box of its own form: "weaved" passes as past simple but not as past
 * participle, and "mown" the other way round.
 */
#include "exercises/typed/two_answers.h"

#include <gtest/gtest.h>

namespace {

struct TwoCase {
  const char* title;
  const char* column2;
  const char* column3;
  const char* typed1;
  const char* typed2;
  bool first, second;
};

TEST(TwoAnswersCheck, EachBoxOnItsOwn) {
  const TwoCase cases[] = {
      {"Irregular Past Tenses", "went", "gone", "went", "gone", true, true},
      {"Irregular Past Tenses", "went", "gone", " went ", "gone  ", true, true},
      {"Irregular Past Tenses", "went", "gone", "went", "goed", true, false},
      {"Irregular Past Tenses", "went", "gone", "Went", "gone", false, true},
      // Variants, in the box of their form only.
      {"Irregular Past Tenses", "burnt", "burnt", "burned", "burned", true, true},
      {"Irregular Past Tenses", "hung", "hung", "hanged", "hanged", true, true},
      {"Irregular Past Tenses", "spelled", "spelled", "spelt", "spelt", true, true},
      {"Irregular Past Tenses", "wove", "woven", "weaved", "weaved", true, false},
      {"Irregular Past Tenses", "mowed", "mowed", "mown", "mown", false, true},
      {"Irregular Past Tenses", "sewed", "sewn", "sewed", "sewed", true, true},
      {"Irregular Past Tenses", "sawed", "sawn", "sawed", "sawed", true, true},
      {"Irregular Past Tenses", "sowed", "sown", "sowed", "sowed", true, true},
      {"Irregular Past Tenses", "spilt", "spilt", "spilled", "spilled", true, true},
      {"Irregular Past Tenses", "learnt", "learnt", "learned", "learnt", true, true},
      // Other titles accept only their own answers.
      {"Comparative and Superlative", "burnt", "burnt", "burned", "burned", false, false},
      {"Comparative and Superlative", "more expensive", "most expensive", "more expensive", "most  expensive",
       true, false},
  };
  for (const TwoCase& c : cases) {
    // All rows share one test, so the trace names the title and both typed strings of any failing
    // row.
    SCOPED_TRACE(std::string(c.title) + " / " + c.typed1 + " / " + c.typed2);
    const TwoAnswerVerdict v = CheckTwoAnswers(c.title, c.column2, c.column3, c.typed1, c.typed2);
    EXPECT_EQ(v.first, c.first);
    EXPECT_EQ(v.second, c.second);
    EXPECT_EQ(v.right(), c.first && c.second);
  }
}

}  // namespace
