// The checks of the sentence correction, word completion, missing word and letter bridge
// exercises, each as a table of (title, item, typed, verdict).
#include <gtest/gtest.h>

#include "content/exercise_loader.h"
#include "exercises/typed/letter_bridge.h"
#include "exercises/typed/missing_word.h"
#include "exercises/typed/sentence_correction.h"
#include "exercises/typed/word_completion.h"
#include "support/test_support.h"

namespace {

TEST(SentenceCorrectionCheck, ComparesTheBoxAsItStands) {
  struct Case {
    const char* correct;
    const char* typed;
    bool right;
  };
  const Case cases[] = {
      {"It's raining again.", "It's raining again.", true},
      {"It's raining again.", "Its raining again.", false},
      {"It's raining again.", "It's raining again. ", false},  // a trailing blank
      {"It's raining again.", " It's raining again.", false},
      {"It's raining again.", "it's raining again.", false},
      {"It's raining again.", "", false},
      {"It's raining again.", "It\u2019s raining again.", true},  // a curly apostrophe is the same mark
      {"It's raining again.", "It`s raining again.", false},
      {"Tom's bike has a flat tyre.", "Tom's bike has a flat tyre.", true},  // already right
      {"\"Where are you going?\" asked Mrs Jones.", "\"Where are you going?\" asked Mrs Jones.", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SentenceCorrectionRight(c.correct, QString::fromUtf8(c.typed)), c.right)
        << c.correct << " / typed \"" << c.typed << "\"";
}

TEST(SentenceCorrectionCheck, OnlyTheApostropheStartsWithOkOn) {
  EXPECT_TRUE(OkEnabledAtStart("The Apostrophe"));
  EXPECT_FALSE(OkEnabledAtStart("Common Errors"));
  EXPECT_FALSE(OkEnabledAtStart("Capital Letters"));
  EXPECT_FALSE(OkEnabledAtStart("the apostrophe"));
}

TEST(WordCompletionCheck, AcceptedAnswers) {
  struct Case {
    const char* title;
    const char* answer;
    const char* typed;
    bool right;
  };
  const Case cases[] = {
      // Exact, untrimmed, case-sensitive everywhere.
      {"Add One Letter", "pear", "pear", true},
      {"Add One Letter", "pear", "pear ", false},
      {"Add One Letter", "pear", "Pear", false},
      {"Add One Letter", "pear", "ear", false},
      {"Word Association", "bicycle", " bicycle", false},
      // A plural for a singular and back, in "Word Association" only.
      {"Word Association", "cars", "car", true},
      {"Word Association", "car", "cars", true},
      {"Add Two Letters 1", "cars", "car", false},
      {"Change One Letter", "car", "cars", false},
      {"Word Association", "car", "carss", false},
      // Its everyday words.
      {"Word Association", "bicycle", "bike", true},
      {"Word Association", "bicycle", "bikes", true},
      {"Word Association", "bicycle", "bicycles", true},
      {"Word Association", "hobbies", "hobby", true},
      {"Word Association", "body", "bodies", true},
      {"Word Association", "countries", "country", true},
      {"Word Association", "shops", "store", true},
      {"Word Association", "shops", "stores", true},
      {"Word Association", "shops", "shop", true},
      {"Word Association", "gases", "gas", true},
      {"Word Association", "gases", "stores", false},  // not a word for gases
      {"Word Association", "gases", "store", false},
      {"Word Association", "bicycle", "Bike", false},
      {"Add One Letter", "bicycle", "bike", false},
      {"Word Association", "tools", "bike", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WordCompletionRight(c.title, c.answer, c.typed), c.right)
        << c.title << ": " << c.answer << ", typed \"" << c.typed << "\"";
}

// "Word Association" also takes an answer with an "s" added or taken away, so that form of
// every bundled answer must be a real word: "familys" and "furnitures" were once taken.
TEST(WordCompletionCheck, BundledWordAssociationTakesOnlyRealWords) {
  const QStringList realWords = {"bicycles", "games",     "insects",  "languages",   "shops",
                                 "elements", "rooms",     "fruits",   "instruments", "months",
                                 "colours",  "seasons",   "trees",    "planets",     "flowers",
                                 "drinks",   "hospitals", "airports", "tools",       "letters"};
  TempProgramFolder folder;
  folder.startOnBundledCourse();
  const ExerciseLoad load = LoadExerciseFile(kWordAssociation);
  ASSERT_TRUE(load.exercise) << load.message.toStdString();
  for (int r = 1; r <= load.exercise->Header.ItemCount; ++r) {
    const QString answer = load.exercise->Item(r, 2);
    // The rule adds an "s", and takes one away where the answer has it: "games" would also
    // take "gamess".
    QStringList others = {answer + u's'};
    if (answer.endsWith(u's')) others << answer.chopped(1);
    for (const QString& other : others) {
      EXPECT_TRUE(realWords.contains(other))
          << "item " << r << ": " << other.toStdString() << " would be taken";
      EXPECT_TRUE(WordCompletionRight(kWordAssociation, answer, other)) << other.toStdString();
    }
  }
}

TEST(WordCompletionCheck, OkWaitsForMoreThanTwoCharacters) {
  EXPECT_FALSE(WordCompletionOkEnabled(""));
  EXPECT_FALSE(WordCompletionOkEnabled("b"));
  EXPECT_FALSE(WordCompletionOkEnabled("ea"));
  EXPECT_TRUE(WordCompletionOkEnabled("ear"));
  EXPECT_TRUE(CaretAfterGivenStart("Word Association"));
  EXPECT_FALSE(CaretAfterGivenStart("Add One Letter"));
}

TEST(MissingWordCheck, AcceptedAnswers) {
  struct Case {
    const char* answer;
    const char* typed;
    bool right;
  };
  const Case cases[] = {
      {"London", "London", true},
      {"London", " London ", true},
      {"London", "london", true},
      {"London", "  london", true},
      {"London", "LONDON", false},
      {"London", "Lon don", false},
      {"hammer", "hammer", true},
      {"hammer", "Hammer", false},  // only a stored capital may be typed small
      {"hammer", "hammer.", false},
      {"Tunnel", "tunnel", true},
      {"\xC9"
       "cole",
       "\xE9"
       "cole",
       true},  // accented capitals are letters too
      // The initial moves only when it is a capital letter: a digit or a blank stays.
      {"1st", "1st", true},
      {"1st", "Qst", false},
      {"@home", "`home", false},
  };
  for (const Case& c : cases) {
    const QString answer = QString::fromLatin1(c.answer), typed = QString::fromLatin1(c.typed);
    EXPECT_EQ(MissingWordRight(answer, typed), c.right) << c.answer << ", typed \"" << c.typed << "\"";
  }
}

TEST(LetterBridgeCheck, AcceptedLettersAndTheWordsTheyMake) {
  struct Case {
    const char* letters;  // column 2
    const char* first;    // column 4
    const char* second;   // column 5
    const char* typed;
    bool right;
    const char* shownFirst;
    const char* shownSecond;
  };
  const Case cases[] = {
      {"pe", "recipe", "pest", "pe", true, "recipe", "pest"},
      {"pe", "recipe", "pest", " pe ", true, "recipe", "pest"},
      {"pe", "recipe", "pest", "PE", false, "recipe", "pest"},
      {"pe", "recipe", "pest", "p", false, "recipe", "pest"},
      {"pe", "recipe", "pest", "te", true, "recite", "test"},
      {"sk", "desk", "skid", "ar", true, "dear", "arid"},
      {"th", "breath", "thing", "st", true, "breast", "sting"},
      {"te", "excite", "tent", "se", true, "excise", "sent"},
      {"te", "excite", "tent", "te", true, "excite", "tent"},
      // The other letters belong to their own first word only.
      {"ta", "pasta", "table", "te", false, "pasta", "table"},
      {"pe", "recipe", "pest", "ar", false, "recipe", "pest"},
  };
  for (const Case& c : cases) {
    QString first = c.first, second = c.second;
    EXPECT_EQ(LetterBridgeRight(c.letters, first, second, c.typed), c.right)
        << c.first << ", typed " << c.typed;
    EXPECT_EQ(first, QString(c.shownFirst)) << c.first << ", typed " << c.typed;
    EXPECT_EQ(second, QString(c.shownSecond)) << c.first << ", typed " << c.typed;
  }
}

TEST(LetterBridgeCheck, EnterLowersCapitalLettersOnly) {
  const std::pair<QString, QString> cases[] = {
      {"PE", "pe"}, {"Pe", "pe"}, {"pe", "pe"}, {"P", "p"},
      {"1A", "1a"}, {" E", " e"}, {"@!", "@!"}, {QStringLiteral("\u00C9T"), QStringLiteral("\u00E9t")},
  };
  for (const auto& [typed, lowered] : cases) EXPECT_EQ(LowerForEnter(typed), lowered) << typed.toStdString();
}

}  // namespace
