#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "exercises/reading/choice_cloze.h"
#include "exercises/reading/open_cloze.h"
#include "ui/random.h"

namespace {

const ClozeWords kWords{"right", "second", "third", "fourth"};

TEST(ChoiceCloze, ButtonsFollowTheFixedPatternOfEachPlace) {
  struct Case {
    int place;
    ClozeWords captions;
  };
  const Case cases[] = {
      {1, {"right", "second", "third", "fourth"}},
      {2, {"second", "right", "fourth", "third"}},
      {3, {"fourth", "second", "right", "third"}},
      {4, {"third", "fourth", "second", "right"}},
  };
  for (const Case& c : cases) {
    const ClozeWords shown = ButtonCaptions(kWords, c.place);
    EXPECT_EQ(shown, c.captions) << "right word on button " << c.place;
    EXPECT_EQ(shown[c.place - 1], "right");
  }
}

TEST(ChoiceCloze, RightWordLandsOnEachButtonAboutEquallyOften) {
  std::map<int, int> count;
  const int seeds = 4000;
  for (int seed = 1; seed <= seeds / 16; ++seed) {
    SeedRandom(seed);
    for (int place : DrawRightPlaces(16)) ++count[place];
  }
  UnpinRandom();
  ASSERT_EQ(count.size(), 4u);
  for (const auto& [place, n] : count) {
    EXPECT_GE(place, 1);
    EXPECT_LE(place, 4);
    EXPECT_NEAR(n, seeds / 4, seeds / 20) << "button " << place;
  }
}

std::array<QString, 5> Options(const QString& model, const QString& a = {}, const QString& b = {},
                               const QString& c = {}) {
  return {QString(), model, a, b, c};
}

// The strips of one text are set up within one clock tick: one reseed serves them all, so
// their places still differ.
TEST(ChoiceCloze, StripsOfOneSetUpGetTheirOwnPlaces) {
  UnpinRandom();
  const std::vector<int> places = DrawRightPlaces(16);
  ASSERT_EQ(places.size(), 16u);
  EXPECT_GT(std::set<int>(places.begin(), places.end()).size(), 1u);
}

TEST(OpenCloze, JudgesTheTypedWordAgainstTheModelAndItsAlternatives) {
  struct Case {
    const char* box;
    std::array<QString, 5> options;
    bool right;
    const char* shown;  // the box after judging, as the gap receives it
  };
  const Case cases[] = {
      {"the", Options("the"), true, "the"},
      {"a", Options("the"), false, "a"},
      {"if", Options("If", "When"), true, "If"},         // capital help
      {"when", Options("If", "When"), true, "When"},     // also for an alternative
      {"  on ", Options("on"), true, "  on "},           // blanks stay in the text
      {"along", Options("on", "along"), true, "along"},  // alternative, as typed
      {"whereas", Options("while", "whereas", "and", "but"), true, "whereas"},
      {"but", Options("while", "whereas", "and", "but"), true, "but"},
      {"tHe", Options("the"), false, "tHe"},  // capitals inside the word count
      {"The", Options("the"), false, "The"},  // the help never lowers a letter
      {"", Options("the", ""), false, ""},    // an empty alternative accepts nothing
      {" if", Options("If"), false, " if"},   // the help looks at the first character only
      {"9am", Options("At"), false, "9am"},   // and changes letters only
      {"o\u2019clock", Options("o'clock"), true, "o\u2019clock"},  // typographic apostrophe
  };
  for (const Case& c : cases) {
    const OpenGapAnswer answer = JudgeOpenGap(QString::fromUtf8(c.box), c.options);
    EXPECT_EQ(answer.right, c.right) << c.box;
    EXPECT_EQ(answer.box, QString::fromUtf8(c.shown)) << c.box;
  }
}

}  // namespace
