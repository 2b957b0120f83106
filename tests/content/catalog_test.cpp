/*
 * Checks how the exercise catalogue file is read: rows parsed into numbers and titles, titles
 * looked up to catalogue numbers, missing, short or misnumbered files reported with a line, and a
 * score never filed under the wrong exercise. Rows builds a well-formed file body and ReadRows
 * writes it into a temporary program folder, then reads it back the way start-up does. The last
 * test also loads exercise files and stores scores through the shared program state, and resets
 * the login afterwards.
 */
#include "content/catalog.h"

#include <gtest/gtest.h>

#include "content/exercise_loader.h"
#include "content/program_state.h"
#include "support/test_support.h"
#include "users/accounts.h"

namespace {

// Builds count rows of number, quoted title and 20, each ended by CR LF; Rows(2) gives 1,"Title
// 1",20 and 2,"Title 2",20.
QByteArray Rows(int count) {
  QByteArray out;
  for (int i = 1; i <= count; ++i)
    out += QByteArray::number(i) + ",\"Title " + QByteArray::number(i) + "\",20\r\n";
  return out;
}

// The catalogue as start-up reads it, from a file of these rows.
ExerciseCatalog ReadRows(TempProgramFolder& dir, const QByteArray& rows) {
  dir.write("Notes/Exercise List.txt", rows);
  return ReadCatalogFile(dir.path() + "Notes/Exercise List.txt");
}

TEST(Catalog, ReadsAllRowsAndLooksTitlesUp) {
  TempProgramFolder dir;
  // 130 rows, the full length the short-file case below is measured against; two titles are
  // replaced with real ones to test lookup by the whole caption and by its bracketed part.
  QByteArray rows = Rows(130);
  rows.replace("\"Title 3\"", "\"Simple or Continuous ?\"");
  rows.replace("\"Title 50\"", "\"Phrasal Verbs (Up and Down)\"");
  ExerciseCatalog cat = ReadRows(dir, rows);
  EXPECT_TRUE(cat.problems.isEmpty());
  ASSERT_EQ(cat.rows.size(), 130u);
  // Lookup's second argument is returned when no row matches, as the Unknown case shows; "Simple
  // or Continuous" without its question mark is no match, so 7 comes back.
  EXPECT_EQ(cat.Lookup("Simple or Continuous ?", 0), 3);
  EXPECT_EQ(cat.Lookup("Simple or Continuous", 7), 7) << "the lookup keeps the question mark";
  EXPECT_EQ(cat.Lookup("Up and Down", 0), 50);
  EXPECT_EQ(cat.Lookup("Unknown", 12), 12) << "no row keeps the previous number";
  EXPECT_EQ(cat.Row(50)->CatalogTitle, "Phrasal Verbs (Up and Down)");
}

TEST(Catalog, TheLastMatchingRowWins) {
  ExerciseCatalog cat;
  // Two rows with the same title: the number of the later row is returned.
  cat.rows = {{4, "Same", 1}, {9, "Same", 1}};
  EXPECT_EQ(cat.Lookup("Same", 0), 9);
}

TEST(Catalog, MissingAndShortFilesAreReportedWithTheRowsRead) {
  TempProgramFolder dir;
  // Nothing is written yet, so the single problem must say the file is missing.
  ExerciseCatalog missing = ReadCatalogFile(dir.path() + "Notes/Exercise List.txt");
  ASSERT_EQ(missing.problems.size(), 1);
  EXPECT_TRUE(missing.problems[0].contains("missing"));

  ExerciseCatalog shortOne = ReadRows(dir, Rows(40));
  EXPECT_EQ(shortOne.rows.size(), 40u);
  ASSERT_EQ(shortOne.problems.size(), 1);
  EXPECT_TRUE(shortOne.problems[0].contains("only 40 of the 130 rows")) << shortOne.problems[0].toStdString();
  const QString notice = CatalogProblemMessage(shortOne);
  EXPECT_TRUE(notice.contains("Exercise List.txt:41: only 40 of the 130 rows are there"))
      << notice.toStdString();
  EXPECT_TRUE(notice.contains("runs with the 40 exercises"));

  ExerciseCatalog bad = ReadRows(dir, Rows(5) + "6,\"Six\",many\r\n");
  EXPECT_EQ(bad.rows.size(), 5u);
  EXPECT_TRUE(bad.problems[0].startsWith("Exercise List.txt:6:")) << bad.problems[0].toStdString();
}

// Scores are stored under the number and shown beside the row's place: a row numbered out
// of place, or a title the catalogue lacks, must keep no score rather than overwrite another
// exercise's best.
TEST(Catalog, NoScoreIsFiledUnderAnotherExercise) {
  TempProgramFolder dir;
  QByteArray rows = Rows(130);
  // Row 3 is renumbered 4 and row 90's number becomes a word: reading stops before row 90, leaving
  // 89 rows, and the misnumbered row 3 is kept under number 0, so only 88 exercises run.
  rows.replace("\r\n3,\"Title 3\"", "\r\n4,\"Title 3\"");
  rows.replace("\r\n90,", "\r\n\"ninety\",");
  ExerciseCatalog cat = ReadRows(dir, rows);
  ASSERT_EQ(cat.rows.size(), 89u) << "the word stops the reading";
  EXPECT_EQ(cat.problems[0], "Exercise List.txt:3: row 3 has the number 4; it must be 3");
  EXPECT_EQ(cat.Lookup("Title 3", 7), 0);
  EXPECT_TRUE(CatalogProblemMessage(cat).contains("runs with the 88 exercises"))
      << CatalogProblemMessage(cat).toStdString();

  // A list shifted by a dropped row names its first few rows only.
  QByteArray shifted = Rows(131);
  // Removes row 2 whole, so each of the 129 rows after it carries a number one above its place;
  // the notice names only the first few and counts the rest, staying under 14 lines.
  shifted.remove(shifted.indexOf("2,"), shifted.indexOf("3,") - shifted.indexOf("2,"));
  const QString notice = CatalogProblemMessage(ReadRows(dir, shifted));
  EXPECT_TRUE(notice.contains("... and 121 more")) << notice.toStdString();
  EXPECT_LT(notice.count("\r\n"), 14);

  // A learner scores 5 in exercise 4, then full marks in "Title 3" and in a title with no row.
  dir.activate();
  // A fresh work record and a logged-in learner, so that StoreBestScore writes each score into an
  // empty record for that learner.
  ResetWorkRecord();
  State().Catalog = cat;
  State().Login = LoginState{};
  State().Login.UserName = "Anna";
  State().Login.FileKey = "anna";
  LoadedExercise run;
  for (auto [title, score] : {std::pair{"Title 4", 5}, {"Title 3", 9}, {"Not Listed", 9}}) {
    // Every title gets the same small type 1 file, so each load succeeds and only the catalogue
    // decides the number the run is given.
    dir.write(QString("Exercises/") + title + ".txt", "1,0,i,p,1\r\na,b\r\n0\r\n");
    ExerciseLoad load = LoadExerciseFile(title);
    ASSERT_TRUE(load.exercise) << load.message.toStdString();
    CommitExerciseLoad(std::move(load), run);
    run.Score.TotalScore = static_cast<std::int16_t>(score);
    StoreBestScore(run.Number, run.Score);
  }
  // Counts stored scores from index 1 on; a negative entry counts as no score.
  const auto scored =
      std::count_if(State().WorkRecord.begin() + 1, State().WorkRecord.end(), [](auto s) { return s >= 0; });
  // Title 4 maps to 4 and keeps its 5; Title 3 maps to number 0 and Not Listed has no row, so
  // neither 9 lands on any exercise.
  EXPECT_EQ(State().WorkRecord[4], 5);
  EXPECT_EQ(scored, 1) << "only exercise 4 has a score";
  // The login is cleared so later tests start with no learner logged in.
  State().Login = LoginState{};
}

}  // namespace
