/*
 * GoogleTest checks of two pieces of line judging, each driven by a table of cases run in a loop.
 * ErrorLineRight is expected to accept a typed line that differs from its model only in spacing,
 * even with every space removed, or in a known second wording tied to that exact model line, and
 * to reject a changed capital or a changed word. For word formation, GapDashes gives the dashes
 * for a gap, and LeadingShortForm turns what was typed into the accepted text. That accepted text,
 * rather than the raw box, is then fed to FormationRight and JoinSentence.
 */
#include <gtest/gtest.h>

#include "exercises/framework/answer_check.h"
#include "exercises/reading/error_correction.h"
#include "exercises/reading/word_formation.h"

namespace {

TEST(ErrorCorrection, JudgesLinesWithoutBlanks) {
  struct Case {
    const char* typed;
    const char* model;
    bool right;
  };
  const Case cases[] = {
      {"Tom", "Tom", true},  // a right line accepted unchanged
      {"We got up early and caught the train.", "We got up early and caught the train.", true},
      {"  We got up  early and caught the train . ", "We got up early and caught the train.", true},
      {"Wegotupearlyandcaughtthetrain.", "We got up early and caught the train.", true},
      {"we got up early and caught the train.", "We got up early and caught the train.", false},
      {"We got up early and catched the train.", "We got up early and caught the train.", false},
      // Known second wordings count only for their own model line.
      {"A game like hockey was played by the ancient Greeks around",
       "A game similar to hockey was played by the ancient Greeks around", true},
      {"places. You were right! This city really does have everything for young people.",
       "places. You were right! This city really has everything for young people.", true},
      {"The jigsaw puzzle, as we know it today, was invented not as a game, but",
       "The jigsaw puzzle, as we know it today, was not invented as a game, but", true},
      {"A game like hockey was played by the ancient Greeks around",
       "A game similar to football was played by the ancient Greeks around", false},
  };
  // The typed line is streamed into the failure message so a failing row names its own case.
  for (const Case& c : cases) EXPECT_EQ(ErrorLineRight(c.typed, c.model), c.right) << c.typed;
}

TEST(WordFormation, DashesShortFormsAndClosedLine) {
  // Seven letters give eight dashes, one more than the word's length, and an empty model still
  // gets a single dash.
  EXPECT_EQ(GapDashes("success"), "--------");
  EXPECT_EQ(GapDashes(""), "-");

  struct Case {
    const char* box;
    const char* model;
    bool right;
    // Left empty for the wrong cases, which never reach the join below.
    const char* closed;  // the line "She" + gap + "to school." once closed
  };
  const Case cases[] = {
      {"is walking", "is walking", true, "She is walking to school."},
      {"'s walking", "is walking", true, "She's walking to school."},
      {"'s spilled", "has spilt", true, "She's spilt to school."},
      {"has spilled", "has spilt", true, "She has spilt to school."},  // shown in the model's form
      {"is walk", "is walking", false, ""},
      {"was spilled", "has spilt", false, ""},  // spilled stands for spilt, not for has spilt
  };
  for (const Case& c : cases) {
    // The accepted form depends on both the box and the model: "'s spilled" against "has spilt" is
    // expected to close as "She's spilt to school.", with the model's verb form and the typed
    // short form.
    const QString accepted = LeadingShortForm(c.box, c.model);
    EXPECT_EQ(FormationRight(c.box, accepted), c.right) << c.box;
    // Only right cases have a closed line to compare.
    if (c.right) {
      EXPECT_EQ(JoinSentence("She", accepted, "to school."), c.closed) << c.box;
    }
  }
}

}  // namespace
