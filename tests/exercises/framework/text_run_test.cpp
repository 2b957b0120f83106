/*
 * Checks the whole-text run logic and its text helpers without opening any window. A parameterised
 * table drives Mark and Reveal through one question and compares the slot state, page points,
 * answered count and OnPoint calls. Other tests cover set-aside slots, the wrap-around search for
 * the next open slot, and the score line. The rest checks the pure helpers: the series order
 * behind NextTitle and EndPanelOf, FillGap writing an answer into a word or sentence gap,
 * TextAroundGap building what a listener hears, and ReadingLines turning column 1 into display
 * lines.
 */
#include "exercises/framework/text_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/program_state.h"
#include "exercises/framework/exercise_run.h"

namespace {

// What the learner does to one question, step by step: R right, W wrong, V reveal.
struct MarkingCase {
  const char* name;
  const char* steps;
  const char* accepted;  // per step: 1 when it changed the question, 0 when it did nothing
  // finalState is the slot's state after the last step, points the PageScore the run reached, and
  // answered what AnsweredCount reports at the end.
  std::int16_t finalState;
  int points;
  int answered;
};

// gtest calls this overload when it prints a parameter, so failure messages show the case's name
// instead of the struct's raw bytes.
void PrintTo(const MarkingCase& c, std::ostream* os) {
  *os << c.name;
}

class TextMarking : public testing::TestWithParam<MarkingCase> {};

TEST_P(TextMarking, StatesPointsAndAnsweredCount) {
  const MarkingCase& c = GetParam();
  // TotalScore is preset to 7 so that any write by the run into the running total shows up in the
  // check at the end.
  RunScore score;
  score.TotalScore = 7;
  int told = 0;  // points the run told its score's owner of
  score.OnPoint = [&told] { ++told; };
  TextRun run;
  // Three slots and three questions, but only slot 1 is ever touched, so slots 0 and 2 must still
  // be open at the end.
  run.Start(3, 3, &score);
  const std::string steps = c.steps, accepted = c.accepted;
  for (size_t k = 0; k < steps.size(); ++k) {
    // 'V' reveals, and any other letter marks, counting as right only for 'R'; the returned flag
    // says whether the step changed the question.
    const bool changed = steps[k] == 'V' ? run.Reveal(1) : run.Mark(1, steps[k] == 'R');
    EXPECT_EQ(changed, accepted[k] == '1') << "step " << k + 1;
    // An accepted wrong answer must put the slot in SlotWrong at once, even though later steps may
    // move it on to another state.
    if (steps[k] == 'W' && changed) {
      EXPECT_EQ(run.SlotState[1], SlotWrong);
    }
  }
  EXPECT_EQ(run.SlotState[1], c.finalState);
  EXPECT_EQ(score.PageScore, c.points);
  EXPECT_EQ(run.AnsweredCount(), c.answered);
  EXPECT_EQ(score.TotalScore, 7) << "a whole-text run counts in PageScore only";
  // Only a point makes the stored record stale.
  EXPECT_EQ(told, c.points);
  EXPECT_EQ(run.SlotState[0], SlotOpen);
  EXPECT_EQ(run.SlotState[2], SlotOpen);
}

// Only a first right answer gives SlotRight and a point. For example, "wrong then right" ends in
// SlotDone with 0 points: the question is finished and counts as answered, but it earns nothing.
INSTANTIATE_TEST_SUITE_P(
    Sequences, TextMarking,
    testing::Values(MarkingCase{"right", "R", "1", SlotRight, 1, 1},
                    MarkingCase{"wrong then right", "WR", "11", SlotDone, 0, 1},
                    MarkingCase{"wrong as often as wanted", "WWWR", "1111", SlotDone, 0, 1},
                    MarkingCase{"reveal", "V", "1", SlotDone, 0, 1},
                    MarkingCase{"wrong then reveal", "WV", "11", SlotDone, 0, 1},
                    MarkingCase{"reveal after right does nothing", "RV", "10", SlotRight, 1, 1},
                    MarkingCase{"right after reveal does nothing", "VR", "10", SlotDone, 0, 1},
                    MarkingCase{"a second right answer counts nothing", "RR", "10", SlotRight, 1, 1}),
    [](const testing::TestParamInfo<MarkingCase>& info) {
      // gtest parameter names may hold only letters, digits and underscores, so every other
      // character becomes an underscore; "wrong then right" becomes "wrong_then_right".
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(TextRunEnd, EndsWhenEveryQuestionIsFinishedAndSlotsSetAsideNeverCount) {
  TextRun run;
  // Five slots with two questions fewer than slots; setting aside 1 and 3 leaves questions in
  // slots 0, 2 and 4.
  run.Start(5, 3);
  run.SetAside(1);  // a line without a gap
  run.SetAside(3);
  EXPECT_FALSE(run.Mark(1, true));
  EXPECT_FALSE(run.Reveal(3));
  // NextOpenSlot(k) gives k itself while k is open, and otherwise the next open slot after it;
  // set-aside slots are skipped, so 1 gives 2 and 3 gives 4.
  EXPECT_EQ(run.NextOpenSlot(1), 2);
  EXPECT_EQ(run.NextOpenSlot(3), 4);

  EXPECT_TRUE(run.Mark(0, true));
  EXPECT_TRUE(run.Mark(4, false));
  EXPECT_FALSE(run.AllAnswered());
  EXPECT_EQ(run.NextOpenSlot(4), 4) << "a wrong answer leaves the question open";
  EXPECT_TRUE(run.Reveal(4));
  // Once slot 4 is finished, the search runs past the end and starts again from slot 0; 0 is
  // finished too, so it lands on 2.
  EXPECT_EQ(run.NextOpenSlot(4), 2) << "wraps to the first open question";
  EXPECT_TRUE(run.Mark(2, true));
  EXPECT_TRUE(run.AllAnswered());
  EXPECT_EQ(run.NextOpenSlot(0), -1);
  // Slots 0 and 2 were right and slot 4 was revealed, against three questions, giving 2 out of 3;
  // set-aside slots count in neither number.
  EXPECT_EQ(run.ScoreLine(), QStringLiteral("You scored 2 out of 3"));

  EXPECT_FALSE(run.Mark(9, true)) << "an unknown slot is never marked";
  EXPECT_FALSE(run.Mark(-1, true));

  TextRun empty;
  empty.Start(4, 0);
  EXPECT_FALSE(empty.AllAnswered()) << "a text without questions never ends by itself";
}

// The series as the learner meets them with "Yes": each step names its window type.
struct Step {
  int type;
  const char* title;
};
// Each inner list is one series, in the order "Yes" walks it; a type is the number of the window
// the title opens in.
const std::vector<std::vector<Step>> kSeries = {
    {{18, "Looking for a Summer Job 1"},
     {18, "Looking for a Summer Job 2"},
     {18, "The Bermuda Triangle"},
     {19, "Golf in the Area"},
     {19, "The Robot Photographer"},
     {19, "Thomas Edison"},
     {19, "Four Cities"},
     {18, "Get Up and Eat!"},
     {18, "Protect Your Valuables"},
     {18, "The History of Clubs"},
     {18, "Car Parking"},
     {20, "Police Dogs"},
     {20, "Bingo!"}},
    {{21, "Alligators"},
     {21, "Forrest Gump"},
     {21, "Walk-a-Lot"},
     {21, "Leonard Bernstein"},
     {21, "A Kidnapped Millionaire"},
     {21, "Learn and Live"}},
    {{22, "Bonnet and Boot"},
     {22, "The Traveller's Cheque"},
     {22, "Warner Bothers"},
     {22, "Levi Strauss"},
     {22, "Sleep"},
     {22, "A New Camera"}},
    {{15, "Informal Letters 1"}, {15, "Informal Letters 2"}, {15, "Informal Letters 3"}},
    {{15, "Formal Letters 1"}, {15, "Formal Letters 2"}, {15, "Formal Letters 3"}},
    {{24, "Error Correction 1"},
     {24, "Error Correction 2"},
     {24, "Error Correction 3"},
     {24, "Error Correction 4"},
     {24, "Error Correction 5"}},
    {{25, "Word Formation Text 1"}, {25, "Word Formation Text 2"}, {25, "Word Formation Text 3"}},
};

// For each title but the last, NextTitle gives the following title and EndPanelOf offers Another.
// The last title gives Done, and NextTitle returns the title itself.
TEST(TextChain, YesLeadsThroughEachSeriesAndItsLastTextIsAllDone) {
  for (const auto& series : kSeries) {
    for (size_t k = 0; k + 1 < series.size(); ++k) {
      const Step& now = series[k];
      EXPECT_EQ(NextTitle(now.type, now.title), QString::fromLatin1(series[k + 1].title)) << now.title;
      EXPECT_EQ(EndPanelOf(now.type, now.title), EndPanel::Another) << now.title;
    }
    const Step& last = series.back();
    EXPECT_EQ(EndPanelOf(last.type, last.title), EndPanel::Done) << last.title;
    EXPECT_EQ(NextTitle(last.type, last.title), QString::fromLatin1(last.title)) << last.title;
  }
}

// A title looked up under a window type whose series does not hold it falls back to its own title
// with EndPanel::Another. For example, "A New Camera" ends type 22's series, yet under 21 it
// offers another text. Type 20 sends any title to "Bingo!".
TEST(TextChain, TitlesWithoutAStepOpenAgain) {
  const std::vector<Step> cases = {
      {18, "Police Dogs"},       // a row of another window only
      {18, "Golf in the Area"},  // likewise
      {21, "A New Camera"},      // the last text of another window's series
      {15, "Letters of Complaint"}, {24, "Error Correction 9"},
  };
  for (const Step& c : cases) {
    EXPECT_EQ(NextTitle(c.type, c.title), QString::fromLatin1(c.title)) << c.title;
    EXPECT_EQ(EndPanelOf(c.type, c.title), EndPanel::Another) << c.title;
  }
  EXPECT_EQ(NextTitle(20, QStringLiteral("Any True or False Text")), QStringLiteral("Bingo!"))
      << "every true-or-false text leads to the last one";
}

QString SentenceGap(int n) {
  // The number and "(" are padded with dots until the string is 24 characters long, then ")"
  // closes it; SentenceGap(2) is "2(", then 22 dots, then ")", 25 characters in all.
  QString gap = QString::number(n) + QLatin1Char('(');
  while (gap.size() < 24) gap += QLatin1Char('.');
  return gap + QLatin1Char(')');
}

struct GapCase {
  const char* name;
  GapMarker marker;
  int n;
  QStringList lines;
  QString text;
  QStringList filled;  // equal to lines when the gap is missing
};

// The cases check that gap 1 is not found inside "11....(....)", that a marker cut off by the
// line's end is still replaced, that only the first line holding the gap changes, and that a word
// marker never counts as a sentence gap.
TEST(FillGap, WritesIntoTheFirstLineHoldingTheGap) {
  const std::vector<GapCase> cases = {
      {"word gap, one digit",
       GapMarker::Word,
       3,
       {"Once", "The 3....(....) sat down."},
       "cat",
       {"Once", "The cat sat down."}},
      {"word gap, two digits", GapMarker::Word, 12, {"a 12....(....) b"}, "dog", {"a dog b"}},
      {"gap 1 is not the end of gap 11",
       GapMarker::Word,
       1,
       {"x 11....(....) y", "p 1....(....) q"},
       "w",
       {"x 11....(....) y", "p w q"}},
      {"a gap closing the line", GapMarker::Word, 4, {"at the end 4....(....)"}, "word", {"at the end word"}},
      {"a gap cut short by the line's end",
       GapMarker::Word,
       4,
       {"at the end 4....(.."},
       "word",
       {"at the end word"}},
      {"a gap at the start of a line",
       GapMarker::Word,
       15,
       {"15....(....) began it."},
       "She",
       {"She began it."}},
      {"only the first line holding it",
       GapMarker::Word,
       5,
       {"5....(....) and", "5....(....) again"},
       "one",
       {"one and", "5....(....) again"}},
      {"sentence gap",
       GapMarker::Sentence,
       2,
       {"Start. " + SentenceGap(2) + " Then more."},
       "It rained.",
       {"Start. It rained. Then more."}},
      {"sentence gap closing the line",
       GapMarker::Sentence,
       8,
       {"Last: " + SentenceGap(8)},
       "The end.",
       {"Last: The end."}},
      {"a word marker is no sentence gap",
       GapMarker::Sentence,
       3,
       {"The 3....(....) sat."},
       "x",
       {"The 3....(....) sat."}},
      {"missing gap",
       GapMarker::Word,
       7,
       {"No gaps here.", "6....(....) only"},
       "x",
       {"No gaps here.", "6....(....) only"}},
  };
  for (const GapCase& c : cases) {
    QStringList lines = c.lines;
    // FillGap must report a change exactly when a line changed, so the expected flag comes from
    // whether filled differs from lines.
    EXPECT_EQ(FillGap(lines, c.marker, c.n, c.text), c.lines != c.filled) << c.name;
    EXPECT_EQ(lines, c.filled) << c.name;
  }
}

// What a listener hears for a gap: the words either side across line ends, other open gaps
// by number, nothing for a gap no line holds.
TEST(TextAroundGap, WordsEitherSideOfTheGap) {
  struct Case {
    const char* name;
    GapMarker marker;
    int n;
    QStringList lines;
    int words;
    QString heard;
  };
  // words is how many words to keep on each side of the gap. With 2, "one two three 2....(....)
  // four five six" becomes "two three ... four five", and any other open gap is read as "gap" and
  // its number.
  const std::vector<Case> cases = {
      {"within a line", GapMarker::Word, 3, {"The 3....(....) sat down."}, 8, "The ... sat down."},
      {"across line ends",
       GapMarker::Word,
       1,
       {"Once upon", "a 1....(....) there", "lived"},
       8,
       "Once upon a ... there lived"},
      {"cut to the nearest words",
       GapMarker::Word,
       2,
       {"one two three 2....(....) four five six"},
       2,
       "two three ... four five"},
      {"another open gap read by number",
       GapMarker::Word,
       1,
       {"a 1....(....) b 12....(....) c"},
       8,
       "a ... b gap 12 c"},
      {"sentence gaps",
       GapMarker::Sentence,
       2,
       {"Start. " + SentenceGap(2) + " " + SentenceGap(3) + " End."},
       8,
       "Start. ... gap 3 End."},
      {"at the start of the text", GapMarker::Word, 4, {"4....(....) began it."}, 8, "... began it."},
      {"missing gap", GapMarker::Word, 7, {"No gaps here."}, 8, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TextAroundGap(c.lines, c.marker, c.n, c.words), c.heard) << c.name;
}

// Only rows 1 to ItemCount are read, so row 4 is left out. The expected text shows @ turned into a
// double quote and + into the pound sign, while gap markers pass through unchanged.
TEST(ReadingText, LinesFromColumnOneWithMarkersReplaced) {
  ExerciseFile ex;
  ex.Header.ItemCount = 3;
  ex.Item(1, 1) = "@Hello,@ she said.";
  ex.Item(2, 1) = "It cost +5 and 1....(....).";
  ex.Item(3, 1) = "";
  ex.Item(4, 1) = "not a line of this text";
  ex.Item(1, 2) = "@questions keep their markers@";
  const QStringList lines = ReadingLines(ex);
  EXPECT_EQ(lines,
            QStringList({"\"Hello,\" she said.", QString::fromUtf8("It cost \u00A35 and 1....(....)."), ""}));
  // ReadingText puts "\n" after every line, the last one included, so the empty third line ends
  // the text with "\n\n".
  EXPECT_EQ(ReadingText(lines),
            QString::fromUtf8("\"Hello,\" she said.\nIt cost \u00A35 and 1....(....).\n\n"));
  // Reading builds new strings and leaves the file's other columns untouched, markers and all.
  EXPECT_EQ(ex.Item(1, 2), "@questions keep their markers@");
}

}  // namespace
