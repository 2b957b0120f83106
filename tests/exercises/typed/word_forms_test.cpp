/*
 * Checks the plain helpers behind the typed word-forms exercises with GoogleTest: answer checking
 * for each title, lowering of a typed letter, the word shown after a letter is found, the
 * instruction override and whether help page 1 shows a third column. Each test runs a fixed table
 * of inputs through one helper and, on failure, prints the case that broke.
 */
#include "exercises/typed/word_forms.h"

#include <gtest/gtest.h>

#include "notes/notes_text.h"

namespace {

// One call to WordFormsAnswerRight and its expected result; letter is empty on every row except
// the letter-finding ones, where it holds the blanked letter.
struct CheckCase {
  const char* title;
  const char* prompt;  // column 1
  const char* answer;  // column 2
  const char* letter;  // column 3 ("Find the Letter")
  const char* typed;
  bool right;
};

// The rows pin the rules: the typed text is trimmed at both ends, then compared exactly and
// case-sensitively ("  walked " passes, "walk ed" and "Walked" fail). Extra forms count only under
// their own title and only for the listed answer: "employer" passes for "employment" under Nouns
// from Verbs 1 but not 2, and "employment" fails when the listed answer is "employer". Participles
// are accepted case by case ("bored" yes, "amazed" no). The last row shows that a letter answer
// counts only under Find the Letter.
TEST(WordFormsCheck, AcceptedAnswers) {
  const CheckCase cases[] = {
      // Exact, trimmed, case-sensitive.
      {"Simple Past Regular", "walk", "walked", "", "walked", true},
      {"Simple Past Regular", "walk", "walked", "", "  walked ", true},
      {"Simple Past Regular", "walk", "walked", "", "walk ed", false},
      {"Simple Past Regular", "walk", "walked", "", "Walked", false},
      {"Simple Past Regular", "walk", "walked", "", "walk", false},
      // A title's table widens only that title.
      {"Nouns from Verbs 1", "employ", "employment", "", "employment", true},
      {"Nouns from Verbs 1", "employ", "employment", "", "employer", true},
      {"Nouns from Verbs 1", "employ", "employment", "", " employee ", true},
      {"Nouns from Verbs 2", "employ", "employment", "", "employer", false},
      {"Nouns from Verbs 1", "employ", "employer", "", "employment", false},
      {"Nouns from Verbs 2", "accuse", "accusation", "", "accuser", true},
      {"Adjectives from Nouns", "care", "careful", "", "careless", true},
      {"Adjectives from Nouns", "care", "careful", "", "caring", false},
      {"Adverbs from adjectives", "hard", "hard", "", "hardly", true},
      {"Verbs from Nouns", "circle", "encircle", "", "circle", true},
      {"Verbs from Adjectives", "clear", "clarify", "", "clear", true},
      {"Nouns from Adjectives", "secret", "secrecy", "", "secret", true},
      {"Special Plurals", "fish", "fish", "", "fishes", true},
      {"Special Plurals", "person", "people", "", "persons", true},
      {"Special Plurals", "person", "people", "", "peoples", false},
      // Adjectives from Verbs: its table, then the participle rule.
      {"Adjectives from Verbs", "deceive", "deceptive", "", "deceitful", true},
      {"Adjectives from Verbs", "use", "usable", "", "used", true},
      {"Adjectives from Verbs", "use", "usable", "", "useful", true},
      {"Adjectives from Verbs", "use", "usable", "", "useless", true},
      {"Adjectives from Verbs", "use", "usable", "", "usage", false},
      {"Adjectives from Verbs", "interest", "interesting", "", "interested", true},
      {"Adjectives from Verbs", "bore", "boring", "", "bored", true},
      {"Adjectives from Verbs", "excite", "exciting", "", "excited", true},
      {"Adjectives from Verbs", "amaze", "amazing", "", "amazed", false},
      {"Adjectives from Verbs", "absorb", "absorbing", "", "absorbed", false},
      {"Adjectives from Verbs", "accept", "acceptable", "", "accepted", true},
      {"Adjectives from Verbs", "change", "changeable", "", "changed", true},
      {"Adjectives from Verbs", "work", "workable", "", "working", true},
      {"Adjectives from Verbs", "absorb", "absorbent", "", "absorbing", true},
      {"Adjectives from Verbs", "absorb", "absorbent", "", "absorbant", true},
      {"Adjectives from Verbs", "break", "breakable", "", "breaking", false},
      {"Adjectives from Nouns", "interest", "interesting", "", "interested", false},
      // Find the Letter: the letter is column 3, the table key column 2.
      {"Find the Letter", "ba_loon", "balloon", "l", "l", true},
      {"Find the Letter", "ba_loon", "balloon", "l", "s", true},
      {"Find the Letter", "ba_loon", "balloon", "l", "b", false},
      {"Find the Letter", "ba_loon", "balloon", "l", "balloon", false},
      {"Find the Letter", "ca_le", "castle", "s", "s", true},
      {"Find the Letter", "ca_le", "castle", "s", "t", false},
      {"Simple Past Regular", "ba_loon", "balloon", "l", "s", false},
  };
  // EXPECT_EQ rather than ASSERT, so one run reports every failing row, each named by title,
  // prompt, answer and typed text.
  for (const CheckCase& c : cases) {
    EXPECT_EQ(WordFormsAnswerRight(c.title, c.prompt, c.answer, c.letter, c.typed), c.right)
        << c.title << ": " << c.prompt << " -> " << c.answer << ", typed \"" << c.typed << "\"";
  }
}

// LowerFoundLetter turns a capital from A to Z into its small letter and leaves small letters and
// empty text as they are; other characters follow the pairs below exactly. The window test relies
// on this when Shift+S shows "s".
TEST(WordFormsCheck, FindTheLetterBoxKeepsSmallLetters) {
  const std::pair<QString, QString> cases[] = {
      {"A", "a"},
      {"Z", "z"},
      {"q", "q"},
      {"", ""},
      {"1", "q"},
      {"[", "{"},
      {"@", QStringLiteral("\u20AC")},
      {QStringLiteral("\u00C9"), QStringLiteral("\u00C9")},
  };
  // Each pair is (what reaches the box, what the box must then show).
  for (const auto& [typed, shown] : cases) EXPECT_EQ(LowerFoundLetter(typed), shown) << typed.toStdString();
}

// The word shown after a right letter: "balloon" with the alternative "s" becomes "bassoon", while
// the letter it was built for ("l", or "s" for "castle") gives back the answer unchanged.
TEST(WordFormsCheck, FindTheLetterShowsTheWordFound) {
  EXPECT_EQ(FoundWord("balloon", "s"), "bassoon");
  EXPECT_EQ(FoundWord("balloon", "l"), "balloon");
  EXPECT_EQ(FoundWord("castle", "s"), "castle");
}

// Only the title Simple Past Irregular replaces the instruction from the file, and only it shows a
// third column on help page 1; Simple Past Regular keeps "Write the past." as given.
TEST(WordFormsCheck, SimplePastIrregularHasItsOwnInstructionAndThreeColumnNotes) {
  EXPECT_EQ(WordFormsInstruction("Simple Past Irregular", "Write the past."),
            "Give the simple past form of these verbs");
  EXPECT_EQ(WordFormsInstruction("Simple Past Regular", "Write the past."), "Write the past.");
  EXPECT_TRUE(HelpPage1ShowsThirdColumn(1, "Simple Past Irregular"));
  EXPECT_FALSE(HelpPage1ShowsThirdColumn(1, "Simple Past Regular"));
}

}  // namespace
