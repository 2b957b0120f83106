#include "exercises/framework/answer_check.h"

#include <gtest/gtest.h>

namespace {

QString U(const char* utf8) {
  return QString::fromUtf8(utf8);
}

struct Case {
  const char* a;
  const char* b;
  const char* expected;
};

TEST(CapitalHelpers, ChangeLettersOnly) {
  // One text in, one out: "a" is the input and "expected" the result.
  const Case capitalInitial[] = {
      {"the", "", "The"}, {" the", "", " the"},   {"1st", "", "1st"}, {"'s", "", "'s"}, {"élan", "", "Élan"},
      {"ÿ", "", "Ÿ"},     {"œuvre", "", "Œuvre"}, {"ß", "", "ß"},     {"µ", "", "µ"},   {"", "", ""},
  };
  for (const Case& c : capitalInitial) EXPECT_EQ(CapitalInitial(U(c.a)), U(c.expected)) << c.a;

  const Case lower[] = {
      {"PE", "", "pe"}, {"A 1!@", "", "a 1!@"}, {"ÉCOLE", "", "école"}, {"ŠŽŸ", "", "šžÿ"}, {"×÷", "", "×÷"},
  };
  for (const Case& c : lower) EXPECT_EQ(LowerCapitals(U(c.a)), U(c.expected)) << c.a;

  EXPECT_EQ(SmallInitial("London"), "london");
  EXPECT_EQ(SmallInitial("1066"), "1066");
}

TEST(CapitalHelpers, RestoreCapitalsAndMatchInitial) {
  const Case restore[] = {
      // typed, expected, result
      {"she isn't here", "She isn't here.", "She isn't here"},
      {"i hadn't bought", "I hadn't bought", "I hadn't bought"},
      // Only a small letter under its own capital changes: "G" is not a small apostrophe,
      // and a typographic apostrophe is not a small "R".
      {"IGm tired.", "I'm tired.", "IGm tired."},
      {"I\xe2\x80\x99m tired.", "I'm tired.", "I\xe2\x80\x99m tired."},
      {"rome", "R'me", "Rome"},
      {"école", "École", "École"},
      {"paris", "Pa", "Paris"},
  };
  for (const Case& c : restore) EXPECT_EQ(RestoreCapitals(U(c.a), U(c.b)), U(c.expected)) << c.a;

  const Case initial[] = {
      // box, model, result
      {"london", "London", "London"}, {"london", "1990", "london"}, {"'s", "Is", "'s"},
      {"élan", "Élan", "Élan"},       {"", "London", ""},           {"paris", "", "paris"},
  };
  for (const Case& c : initial) EXPECT_EQ(MatchInitialCapital(U(c.a), U(c.b)), U(c.expected)) << c.a;
}

TEST(AnswerPieces, TypographicApostrophes) {
  EXPECT_EQ(NormaliseApostrophes(U("I\xe2\x80\x99m \xe2\x80\x98here")), "I'm 'here");
  EXPECT_EQ(NormaliseApostrophes("plain"), "plain");
}

TEST(AnswerPieces, JoinSentence) {
  struct Join {
    const char* before;
    const char* answer;
    const char* after;
    const char* sentence;
  };
  const Join cases[] = {
      {"She", "is going", "to the cinema.", "She is going to the cinema."},
      {"She", "'s going", "to the cinema.", "She's going to the cinema."},
      {"", "The", "cat sat on the mat.", "The cat sat on the mat."},
      {"Where", "are", "?", "Where are?"},
      {"I like it", "very much", ".", "I like it very much."},
      {"Stop", "it", "!", "Stop it!"},
      {"If I", "were", ", I would go.", "If I were, I would go."},
      {"What", "is", "? she asked.", "What is? she asked."},
      {"I saw", "", "cat.", "I saw cat."},  // an empty answer leaves one blank
      {"He", "left", "", "He left"},
  };
  for (const Join& c : cases) EXPECT_EQ(JoinSentence(c.before, c.answer, c.after), c.sentence) << c.sentence;
}

TEST(ShortForms, LeadingShortForm) {
  const Case cases[] = {
      // typed, model, accepted
      {"'s going", "is going", "'s going"},
      {"'s gone", "has gone", "'s gone"},
      {"'ve been", "have been", "'ve been"},
      {"'ll see", "will see", "'ll see"},
      {"'m going", "am going", "'m going"},
      {"'re going", "are going", "'re going"},
      {"is going", "is going", "is going"},
      {"'s going", "was going", "was going"},  // no row: the model stands
      {"'sgoing", "is going", "is going"},
  };
  for (const Case& c : cases) EXPECT_EQ(LeadingShortForm(c.a, c.b), c.expected) << c.a;
}

TEST(ShortForms, AtSamePlaceInExpected) {
  const Case cases[] = {
      // typed, expected, expected rewritten
      {"She is not here.", "She isn't here.", "She is not here."},
      {"She isn't here.", "She is not here.", "She isn't here."},
      {"I am tired.", "I'm tired.", "I am tired."},
      {"I'd gone home.", "I had gone home.", "I'd gone home."},
      {"He's got a car.", "He has got a car.", "He has got a car."},  // "'s" and "has" never line up
      {"They weren't in.", "They were not in.", "They weren't in."},
      {"I won't go.", "I will not go.", "I will not go."},  // no pair reads it this way round
      {"I will not go.", "I won't go.", "I will not go."},
      // A short form at another place than the long one leaves expected alone.
      {"Yes, she is not here.", "She isn't here.", "She isn't here."},
  };
  for (const Case& c : cases) EXPECT_EQ(ShortFormsAtSamePlace(c.a, c.b), c.expected) << c.a;
}

// The swaps offered to the checks must hold every form the rows above can accept.
TEST(ShortForms, SwapsOfferEachFormOnce) {
  const Case cases[] = {
      // text, a swap it must offer, one it must not
      {"is going", "'s going", "is going"},
      {"She isn't here.", "She is not here.", "She is'nt here."},
      {"He's got a car.", "He has got a car.", "He's got a car."},
      {"I will not go.", "I won't go.", "I willn't go."},
      {"Won't you stay?", "Will not you stay?", "Won't you stay?"},
      {"I'd gone home.", "I had gone home.", "I'dn't gone home."},
      {"You cannot park here.", "You can't park here.", "You cannot park here."},
      {"They are not in.", "They aren't in.", "They'ren't in."},
  };
  for (const Case& c : cases) {
    const QStringList swaps = ShortFormSwaps(c.a);
    EXPECT_EQ(swaps.count(c.b), 1) << c.a;
    EXPECT_FALSE(swaps.contains(c.expected)) << c.a;
  }
}

TEST(ShortForms, IntoTyped) {
  const Case cases[] = {
      // typed, expected, typed rewritten
      {"I had not bought", "I hadn't bought", "I hadn't bought"},
      {"I'd bought", "I had bought", "I had bought"},
      {"I'd go", "I would go", "I would go"},
      {"it is raining", "it's raining", "it's raining"},
      {"they're late", "they are late", "they are late"},
      {"hadn't been to", "had not been to", "had not been to"},
      // At another place: nothing is rewritten.
      {"so I had not bought", "I hadn't bought", "so I had not bought"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShortFormsIntoTyped(c.a, c.b), c.expected) << c.a;
}

}  // namespace
