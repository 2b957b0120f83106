#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "exercises/choice/choice_exercise.h"
#include "ui/random.h"

namespace {

struct RandomPin {
  explicit RandomPin(std::uint64_t seed) { SeedRandom(seed); }
  ~RandomPin() { UnpinRandom(); }
};

// One row per sentence: what each of the three completions makes of it.
struct SentenceCase {
  const char* before;
  const char* choice;
  const char* after;
  const char* type8;
  const char* type13Right;
  const char* type13Reveal;
};

TEST(CompletedSentence, SpacingOfTheThreeCompletions) {
  const SentenceCase cases[] = {
      {"He", "goes", "to school.", "He goes to school.", "He goes to school.", "He goes to school."},
      // A choice that begins with an apostrophe joins the word before, except on a type-13 reveal.
      {"I", "'m", "tired.", "I'm tired.", "I'm tired.", "I 'm tired."},
      // One character after the gap never gets a blank before it.
      {"My brother has given up", "smoking", ".", "My brother has given up smoking.",
       "My brother has given up smoking.", "My brother has given up smoking."},
      {"Can I pay by", "cheque", "?", "Can I pay by cheque?", "Can I pay by cheque?", "Can I pay by cheque?"},
      {"Can I pay by", "cheque", "!", "Can I pay by cheque!", "Can I pay by cheque!", "Can I pay by cheque!"},
      // A comma keeps its distance in type 8 only; "!" and "?" in type 13 only.
      {"Yes, I", "know", ", he said.", "Yes, I know , he said.", "Yes, I know, he said.",
       "Yes, I know, he said."},
      {"The kettle", "is boiling", "! Turn it off.", "The kettle is boiling! Turn it off.",
       "The kettle is boiling ! Turn it off.", "The kettle is boiling ! Turn it off."},
      {"Why", "are you wearing", "? It's warm.", "Why are you wearing? It's warm.",
       "Why are you wearing ? It's warm.", "Why are you wearing ? It's warm."},
      // Apostrophes, quotes and full stops after the gap hold on to the choice.
      {"That is", "Tom", "'s car.", "That is Tom's car.", "That is Tom's car.", "That is Tom's car."},
      {"He said \"I'm", "fine", "\" and left.", "He said \"I'm fine\" and left.",
       "He said \"I'm fine\" and left.", "He said \"I'm fine\" and left."},
      // An opening quote before the gap: only the reveal looks at a quote standing alone.
      {"She whispered \"", "hello", "to me.", "She whispered \"hello to me.", "She whispered \"hello to me.",
       "She whispered \" hello to me."},
      {"\"", "Hello", "there.", "\"Hello there.", "\"Hello there.", "\"Hello there."},
      {"'", "Hello", "there.", "' Hello there.", "' Hello there.", "'Hello there."},
      // Nothing before or after the gap.
      {"", "Shall", "I open the window?", "Shall I open the window?", "Shall I open the window?",
       "Shall I open the window?"},
      {"It's a lovely day,", "isn't it?", "", "It's a lovely day, isn't it?", "It's a lovely day, isn't it?",
       "It's a lovely day, isn't it?"},
      // An empty choice leaves one blank, never two.
      {"He", "", "went home.", "He went home.", "He went home.", "He went home."},
  };
  for (const SentenceCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before << "|" << c.choice << "|" << c.after);
    EXPECT_EQ(CompletedSentence(Completion::Type8, c.before, c.choice, c.after), c.type8);
    EXPECT_EQ(CompletedSentence(Completion::Type13Right, c.before, c.choice, c.after), c.type13Right);
    EXPECT_EQ(CompletedSentence(Completion::Type13Reveal, c.before, c.choice, c.after), c.type13Reveal);
  }
}

ItemRow Row(const char* c1, const char* c2, const char* c3, const char* c4 = "", const char* c5 = "") {
  return {QString(), c1, c2, c3, c4, c5};
}

TEST(CompletedSentence, WhichCompletionAFinishedSlotShows) {
  const ItemRow imTired = Row("I", "tired.", "'m", "am", "be");
  EXPECT_EQ(FinishedQuestion(8, "Modal Verbs", imTired, false), QString("I'm tired."));
  EXPECT_EQ(FinishedQuestion(8, "Modal Verbs", imTired, true), QString("I'm tired."));
  EXPECT_EQ(FinishedQuestion(13, "Question Tags", imTired, false), QString("I'm tired."));
  EXPECT_EQ(FinishedQuestion(13, "Question Tags", imTired, true), QString("I 'm tired."));
  // The question line stays: a type-3 question, and the whole sentences of "Formal and Informal".
  EXPECT_FALSE(FinishedQuestion(3, "A or An ?", Row("It was - - - - honour.", "an", "a"), false));
  const ItemRow formal = Row("We regret to inform you.", "", "Formal", "Informal");
  EXPECT_FALSE(FinishedQuestion(8, "Formal and Informal", formal, false));
  EXPECT_FALSE(FinishedQuestion(8, "Formal and Informal", formal, true));
  // The title is matched exactly, and only for type 8.
  EXPECT_EQ(FinishedQuestion(8, "formal and informal", formal, false),
            QString("We regret to inform you. Formal"));
  EXPECT_EQ(FinishedQuestion(13, "Formal and Informal", formal, false),
            QString("We regret to inform you. Formal"));
}

TEST(ChoiceSlot, QuestionLines) {
  RandomPin pin(3);
  EXPECT_EQ(DrawChoiceSlot(3, "A or An ?", Row("It was - - - - honour.", "an", "a")).question,
            QString("It was - - - - honour."));
  EXPECT_EQ(DrawChoiceSlot(8, "Modal Verbs", Row("You", "smoke here.", "mustn't", "needn't")).question,
            QString("You - - - - smoke here."));
  EXPECT_EQ(DrawChoiceSlot(13, "Question Tags", Row("It's late,", "", "isn't it?", "is it?")).question,
            QString("It's late, - - - - "));
  EXPECT_EQ(DrawChoiceSlot(8, "Formal and Informal", Row("Cheers, mate!", "", "Informal", "Formal")).question,
            QString("Cheers, mate!"));
}

struct PlacementCase {
  const char* name;
  int type;
  ItemRow row;
  int choices;
  // Captions of the buttons 1..3 for the right choice on button 1, 2 and 3.
  std::array<std::array<const char*, 3>, 3> captions;
};

TEST(ChoiceSlot, RightChoiceLandsOnEveryButtonAlike) {
  const PlacementCase cases[] = {
      {"type 3", 3, Row("It was - - - - honour.", "an", "a"), 2, {{{"an", "a", ""}, {"a", "an", ""}, {}}}},
      {"type 8, three choices",
       8,
       Row("You", "go.", "must", "mustn't", "can"),
       3,
       {{{"must", "mustn't", "can"}, {"mustn't", "must", "can"}, {"can", "mustn't", "must"}}}},
      {"type 13, two choices",
       13,
       Row("Take a deep", "and relax.", "breath", "breathe"),
       2,
       {{{"breath", "breathe", ""}, {"breathe", "breath", ""}, {}}}},
  };
  constexpr int kDraws = 6000;
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<int, 3> landed{};
    for (int seed = 1; seed <= kDraws; ++seed) {
      RandomPin pin(seed);
      const ChoiceSlot slot = DrawChoiceSlot(c.type, "Some Title", c.row);
      ASSERT_GE(slot.rightOption, 1);
      ASSERT_LE(slot.rightOption, c.choices);
      ASSERT_EQ(slot.choiceCount, c.choices);
      const auto& expected = c.captions[slot.rightOption - 1];
      for (int k = 0; k < 3; ++k) ASSERT_EQ(slot.options[k], QString(expected[k])) << "button " << k + 1;
      ++landed[slot.rightOption - 1];
    }
    // Within five standard deviations of an even share.
    const double share = 1.0 / c.choices;
    const double slack = 5 * std::sqrt(kDraws * share * (1 - share));
    for (int k = 0; k < c.choices; ++k) EXPECT_NEAR(landed[k], kDraws * share, slack) << "button " << k + 1;
    if (c.choices == 2) {
      EXPECT_EQ(landed[2], 0);
    }
  }
}

}  // namespace
