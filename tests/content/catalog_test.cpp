#include <gtest/gtest.h>

#include "content/catalog.h"
#include "support/test_support.h"

namespace {

QByteArray Rows(int count) {
  QByteArray out;
  for (int i = 1; i <= count; ++i) out += QByteArray::number(i) + ",\"Title " + QByteArray::number(i) + "\",20\r\n";
  return out;
}

TEST(Catalog, ReadsAllRowsAndLooksTitlesUp) {
  TempProgramFolder dir;
  QByteArray rows = Rows(130);
  rows.replace("\"Title 3\"", "\"Simple or Continuous ?\"");
  rows.replace("\"Title 50\"", "\"Phrasal Verbs (Up and Down)\"");
  dir.write("Notes/Exercise List.txt", rows);
  ExerciseCatalog cat = ReadCatalogFile(dir.path() + "Notes/Exercise List.txt");
  EXPECT_TRUE(cat.problems.isEmpty());
  ASSERT_EQ(cat.rows.size(), 130u);
  EXPECT_EQ(cat.Lookup("Simple or Continuous ?", 0), 3);
  EXPECT_EQ(cat.Lookup("Simple or Continuous", 7), 7) << "the lookup keeps the question mark";
  EXPECT_EQ(cat.Lookup("Up and Down", 0), 50);
  EXPECT_EQ(cat.Lookup("Unknown", 12), 12) << "no row keeps the previous number";
  EXPECT_EQ(cat.Row(50)->CatalogTitle, "Phrasal Verbs (Up and Down)");
}

TEST(Catalog, TheLastMatchingRowWins) {
  ExerciseCatalog cat;
  cat.rows = {{4, "Same", 1}, {9, "Same", 1}};
  EXPECT_EQ(cat.Lookup("Same", 0), 9);
}

TEST(Catalog, MissingAndShortFilesAreReportedWithTheRowsRead) {
  TempProgramFolder dir;
  ExerciseCatalog missing = ReadCatalogFile(dir.path() + "Notes/Exercise List.txt");
  ASSERT_EQ(missing.problems.size(), 1);
  EXPECT_TRUE(missing.problems[0].contains("missing"));

  dir.write("Notes/Exercise List.txt", Rows(40));
  ExerciseCatalog shortOne = ReadCatalogFile(dir.path() + "Notes/Exercise List.txt");
  EXPECT_EQ(shortOne.rows.size(), 40u);
  ASSERT_EQ(shortOne.problems.size(), 1);
  EXPECT_TRUE(shortOne.problems[0].contains("only 40 of the 130 rows")) << shortOne.problems[0].toStdString();
  const QString notice = CatalogProblemMessage(shortOne);
  EXPECT_TRUE(notice.contains("Exercise List.txt:41: only 40 of the 130 rows are there")) << notice.toStdString();
  EXPECT_TRUE(notice.contains("runs with the 40 exercises"));

  dir.write("Notes/Exercise List.txt", Rows(5) + "6,\"Six\",many\r\n");
  ExerciseCatalog bad = ReadCatalogFile(dir.path() + "Notes/Exercise List.txt");
  EXPECT_EQ(bad.rows.size(), 5u);
  EXPECT_TRUE(bad.problems[0].startsWith("Exercise List.txt:6:")) << bad.problems[0].toStdString();
}

}  // namespace
