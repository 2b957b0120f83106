/*
 * Checks the gap-fill judge against a table of cases and fixes the title rules that shape the gap
 * window. Each case builds a GapItem from a row and the texts around the box, then passes the
 * exercise title and the typed text to CheckGapAnswer. A right verdict is then compared as the
 * whole sentence FinishedSentence builds from the item and the verdict's expected text. A wrong
 * verdict is compared as the verdict's shown box text. The second test pins GapBoxWidth,
 * EmptyAnswerChecked and ShowsHint for a few titles.
 */
#include "exercises/typed/sentence_gap.h"

#include <gtest/gtest.h>

namespace {

// One table row. Title and row are both inputs because some rules depend on them: "we" for "They"
// is right on row 13 of "Personal Pronouns" but wrong on row 12, and wrong on row 13 of "Present
// Simple".
struct GapCase {
  const char* title;
  int row;
  // The texts around the box; an empty `before` means the box starts the sentence, so the finished
  // sentence takes a capital ("the" becomes "The sun is a star.").
  const char* before;
  const char* answer;
  const char* after;
  // Exactly what was typed, blanks included. Leading blanks matter: " the" is wrong, because the
  // capital is made before trimming, while "The  " is right.
  const char* typed;
  bool right;
  const char* sentence;  // the finished sentence of a right answer; the box text of a wrong one
};

// Cases are grouped by rule, each group introduced by its own comment.
TEST(SentenceGapCheck, JudgesAndJoins) {
  const GapCase cases[] = {
      // A capital at the start of the sentence, made before the blanks are trimmed.
      {"A or The ?", 2, "", "The", "sun is a star.", "the", true, "The sun is a star."},
      {"A or The ?", 2, "", "The", "sun is a star.", " the", false, "the"},
      {"A or The ?", 2, "", "The", "sun is a star.", "The  ", true, "The sun is a star."},
      {"A or The ?", 5, "Can you close", "the", "window?", "The", false, "The"},
      {"Gap Fill", 1, "", "Tickets", "are sold here.", "~tickets", false, "~tickets"},  // letters only
      // Short forms the learner begins with, joined without a blank.
      {"Future Tense", 2, "Look at those clouds. It", "is going to rain", ".", "'s going to rain", true,
       "Look at those clouds. It's going to rain."},
      {"Future Tense", 2, "Look at those clouds. It", "is going to rain", ".", "is going to rain", true,
       "Look at those clouds. It is going to rain."},
      {"Future Tense", 2, "Look at those clouds. It", "is going to rain", ".", "\u2019s going to rain", true,
       "Look at those clouds. It's going to rain."},
      {"Present Perfect", 7, "Tom", "has broken", "his arm.", "'s broken", true, "Tom's broken his arm."},
      {"Present Perfect", 1, "I", "have lost", "my keys.", "'ve lost", true, "I've lost my keys."},
      {"Present Continuous", 3, "I", "am writing", "a letter.", "'m writing", true, "I'm writing a letter."},
      {"Present Continuous", 4, "They", "are playing", "outside.", "'re playing", true,
       "They're playing outside."},
      {"Future Tense", 1, "I", "will answer", "it.", "'ll answer", true, "I'll answer it."},
      {"Present Continuous", 3, "I", "am writing", "a letter.", "'m write", false, "'m write"},
      // "'d" for "had": the past perfect only, after a pronoun standing as the last word.
      {"Past Perfect", 2, "I couldn't get in because I", "had lost", "my key.", "'d lost", true,
       "I couldn't get in because I'd lost my key."},
      {"Past Perfect", 16, "He", "had worked", "in Paris.", "'d worked", true, "He'd worked in Paris."},
      {"Past Perfect", 1, "When we arrived, the", "had left", ".", "'d left", false, "'d left"},
      {"Past Perfect", 1, "The train", "had left", ".", "'d left", false, "'d left"},
      {"Practice with All Tenses", 6, "When we came, they", "had finished", ".", "'d finished", false,
       "'d finished"},
      {"Past Perfect", 3, "She said she", "would go", ".", "'d go", false, "'d go"},
      // "i" is always "I"; "we" on row 13 is right only in "Personal Pronouns".
      {"Personal Pronouns", 3, "My sister and", "I", "are twins.", "i", true, "My sister and I are twins."},
      {"Personal Pronouns", 13, "", "They", "went home.", "we", true, "We went home."},
      {"Personal Pronouns", 13, "", "They", "went home.", "they", true, "They went home."},
      {"Personal Pronouns", 12, "", "They", "went home.", "we", false, "We"},
      {"Present Simple", 13, "", "They", "live here.", "we", false, "We"},
      // No article: the empty box is the answer.
      {"A or The ?", 3, "She plays", "", "tennis.", "", true, "She plays tennis."},
      {"A or The ?", 3, "She plays", "", "tennis.", "  ", true, "She plays tennis."},
      {"A or The ?", 3, "She plays", "", "tennis.", "the", false, "the"},
      {"A or The ?", 17, "", "", "Elephants are big.", "", true, "Elephants are big."},
      // The fixed list of variants; the sentence shows the course's form.
      {"Present Perfect", 2, "She", "has spilt", "coffee.", "has spilled", true, "She has spilt coffee."},
      {"Present Perfect", 2, "She", "has spilt", "coffee.", "'s spilled", true, "She's spilt coffee."},
      {"Present Perfect", 5, "I", "have dreamt", "about it.", "have dreamed", true,
       "I have dreamt about it."},
      {"Present Perfect", 3, "We", "have hung", "the picture.", "'ve hanged", true,
       "We've hung the picture."},
      {"Present Perfect", 4, "I", "have learnt", "a lot.", "have learned", true, "I have learnt a lot."},
      {"Present Perfect", 4, "She", "has learnt", "a lot.", "has learned", false, "has learned"},
      {"Future Tense", 5, "I think I", "will go", "to bed.", "'ll go", true, "I think I'll go to bed."},
      // A variant stands for the model's words; an answer that merely holds it is wrong.
      {"Future Tense", 5, "I think", "I will go", "to bed.", "I'll go", true, "I think I will go to bed."},
      {"Future Tense", 5, "I think", "I will go", "to bed.", "I'll goes", false, "I'll goes"},
      {"Future Tense", 5, "I think I", "will go", "to bed.", "I'll go", false, "I'll go"},
      {"Future Tense", 5, "I think I", "will go", "to bed.", "you'll go", false, "you'll go"},
      {"Present Perfect", 2, "She", "has spilt", "coffee.", "was spilled", false, "was spilled"},
      {"Present Perfect", 4, "I", "have learnt", "a lot.", "should have learned", false,
       "should have learned"},
      {"Present Perfect", 5, "I", "have dreamt", "about it.", "'ve dreamedd", false, "'ve dreamedd"},
      {"Future Tense", 3, "We", "are going", "to Spain.", "will go", true, "We are going to Spain."},
      {"Future Tense", 3, "We", "are going", "to Spain.", "'ll go", true, "We are going to Spain."},
      {"Future Tense", 3, "We", "are going", "to Spain.", "'re going", true, "We're going to Spain."},
      {"Future Tense", 4, "Your parcel", "will arrive", "tomorrow.", "is arriving", true,
       "Your parcel will arrive tomorrow."},
      {"Present Perfect", 6, "I", "have not seen", "Jack.", "haven't seen", true, "I have not seen Jack."},
      {"Present Perfect", 6, "I", "have not seen", "Jack.", "'ve not seen", true, "I've not seen Jack."},
      {"Reflexive Pronouns", 8, "They know", "each other", "well.", "one another", true,
       "They know each other well."},
      {"Word Formation Exercise 1", 3, "Crab is the", "speciality", "here.", "specialty", true,
       "Crab is the speciality here."},
      {"Personal Pronouns", 12, "Mr Hill is kind.", "He", "helps us.", "he", true,
       "Mr Hill is kind. He helps us."},
      {"Personal Pronouns", 12, "Mr Hill is kind.", "He", "helps us.", "she", false, "she"},
      {"Gap Fill", 3, "Oh,", "Congratulations", "!", "congratulations", true, "Oh, Congratulations!"},
      // No blank before the marks that close a sentence.
      {"Present Continuous", 8, "Why", "are you laughing", "? What is so funny?", "are you laughing", true,
       "Why are you laughing? What is so funny?"},
      {"Personal Pronouns", 9, "This is for", "you", ", Mum!", "you", true, "This is for you, Mum!"},
      {"Reflexive Pronouns", 17, "The door opened by", "itself", "!", "itself", true,
       "The door opened by itself!"},
      {"Gap Fill", 11, "Have you got a", "map", "?", "map", true, "Have you got a map?"},
      {"Gap Fill", 11, "Have you got a", "map", "", "map", true, "Have you got a map"},
  };
  // Each case runs on its own, so one failure doesn't stop the rest.
  for (const GapCase& c : cases) {
    // Aggregate order must match GapItem's fields: row, text before, answer, text after.
    const GapItem item{c.row, c.before, c.answer, c.after};
    // The title is passed apart from the item because the accepted forms depend on it, e.g. "'d
    // lost" is right under "Past Perfect" but "'d finished" is wrong under "Practice with All
    // Tenses".
    const GapVerdict v = CheckGapAnswer(c.title, item, c.typed);
    // Tags every following expectation in this iteration, so a failure names the title, answer and
    // typed text.
    SCOPED_TRACE(std::string(c.title) + " / " + c.answer + " / typed \"" + c.typed + "\"");
    EXPECT_EQ(v.right, c.right);
    // A right answer is checked as the joined sentence, so the course's form shows even when a
    // variant was typed: "'s spilled" for "has spilt" gives "She's spilt coffee." A short form
    // joins its opening with no blank ("Tom" + "'s broken" gives "Tom's broken his arm."), and no
    // blank goes before a closing "?", "!" or ",".
    EXPECT_EQ((v.right ? FinishedSentence(item, v.expected) : v.shown).toStdString(), c.sentence);
  }
}

// GapBoxWidth returns 1050 for "Present Simple" whatever width is given. For "Present Continuous"
// it keeps a width of 2400 but raises 400 to 1000.
TEST(SentenceGapLayout, TitleRules) {
  EXPECT_EQ(GapBoxWidth("Present Simple", 2400), 1050);
  EXPECT_EQ(GapBoxWidth("Present Continuous", 2400), 2400);
  EXPECT_EQ(GapBoxWidth("Present Continuous", 400), 1000);
  // Matches the no-article cases above, where an empty or all-blank box is judged right under "A
  // or The ?".
  EXPECT_TRUE(EmptyAnswerChecked("A or The ?"));
  EXPECT_FALSE(EmptyAnswerChecked("Gap Fill"));
  // The hint is tied to the title: shown for "Personal Pronouns", not for "Reflexive Pronouns".
  EXPECT_FALSE(ShowsHint("Reflexive Pronouns"));
  EXPECT_TRUE(ShowsHint("Personal Pronouns"));
}

}  // namespace
