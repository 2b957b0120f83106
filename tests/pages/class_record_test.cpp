/*
 * Tests the class-record logic from stored learner files through to tables and CSV. SectionsOf
 * groups one learner's score slots into nine sections. LearnersTable and ExercisesTable build the
 * two class tables from ClassRecords and a catalogue, and SortClassTable and FilteredRows reorder
 * and search a table. CsvField and ClassTableCsv write a table out, and ReadClassRecords loads the
 * learner files of a folder and lists those it cannot read. In these fixtures a slot holds -1 for
 * never opened, 0 for opened and left, or a score, and averages count only scores above 0 against
 * a known maximum.
 */
#include "pages/class_record.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "content/program_state.h"
#include "pages/record_chart.h"
#include "users/password_hash.h"
#include "users/user_file.h"

namespace {

// Every maximum is 20, but exercise 2 has none known (a short or damaged catalogue line).
ExerciseCatalog Catalog() {
  // A maximum of 0 for exercise 2 lets it be opened but never averaged.
  ExerciseCatalog c;
  for (int n = 1; n <= kCatalogRows; ++n)
    c.rows.push_back({n, QStringLiteral("Title %1").arg(n), n == 2 ? 0 : 20});
  return c;
}

// Slots start at -1, so only the listed exercises count as opened. The file name is the
// lower-cased name plus .txt.
LearnerRecord Learner(const QString& name, std::initializer_list<std::pair<int, int>> scores) {
  LearnerRecord l;
  l.name = name;
  l.fileName = name.toLower() + ".txt";
  l.scores.fill(-1);
  for (auto [n, s] : scores) l.scores[n] = static_cast<std::int16_t>(s);
  return l;
}

// Three learners: Anna did well in Grammar, Ben opened exercises and left them (0), Cleo
// scored in Grammar and Reading (65..77).
ClassRecords Class() {
  ClassRecords r;
  r.learners = {Learner("Anna", {{1, 20}, {3, 10}, {2, 7}}), Learner("Ben", {{1, 0}, {3, 0}}),
                Learner("Cleo", {{1, 5}, {65, 15}, {130, 20}})};
  return r;
}

// Finds a row by the text of one cell, so the checks do not depend on sort order; a missing row
// throws and fails the test.
const ClassRow& RowNamed(const ClassTable& t, int column, const QString& text) {
  for (const ClassRow& r : t.rows)
    if (r.cells[column].text == text) return r;
  throw std::runtime_error("no such row");
}

// A percentage is the score over the exercise's maximum: 20 and 10 of 20 give 100 and 50, so 75,
// while the 0 counts as opened but not scored. Section 8 covers every exercise, so 20, 5 and 0
// give 100 and 25, averaging 62.5.
TEST(ClassRecord, SectionsCountOpenedAndAverageOnlyScoresAboveZero) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> scores;
    int section;  // 0 = Grammar, 3 = Reading, 8 = all
    int opened, scored;
    std::optional<double> average;
  } cases[] = {
      {"nothing opened", {}, 0, 0, 0, std::nullopt},
      {"opened and left: no average", {{1, 0}, {3, 0}}, 0, 2, 0, std::nullopt},
      {"a 0 does not pull the average down", {{1, 20}, {3, 10}, {4, 0}}, 0, 3, 2, 75.0},
      {"no known maximum: opened, not averaged", {{2, 7}}, 0, 1, 0, std::nullopt},
      {"another group is not counted", {{1, 20}, {65, 5}}, 3, 1, 1, 25.0},
      {"all: mean of the exercises' percentages", {{1, 20}, {65, 5}, {130, 0}}, 8, 3, 2, 62.5},
  };
  const ExerciseCatalog catalog = Catalog();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorkRecordSlots record;
    record.fill(-1);
    for (auto [n, s] : c.scores) record[n] = static_cast<std::int16_t>(s);
    const std::vector<SectionProgress> sections = SectionsOf(record, catalog);
    ASSERT_EQ(sections.size(), 9u);
    const SectionProgress& s = sections[c.section];
    EXPECT_EQ(s.opened, c.opened);
    EXPECT_EQ(s.scored, c.scored);
    EXPECT_EQ(s.average, c.average);
  }
  // An empty record still reports the catalogue's 130 exercises as the total.
  EXPECT_EQ(SectionsOf(WorkRecordSlots{}, catalog)[8].total, 130);
  EXPECT_EQ(SectionsOf(WorkRecordSlots{}, catalog)[0].heading, "Grammar");
}

// Column 0 is the name, then section i takes column 1+2i (opened) and 2+2i (average), so Reading
// (3) is columns 7 and 8 and All (8) is 17 and 18. Cleo's All average is the mean of 25, 75 and
// 100, 66.67, shown rounded as 67%.
TEST(ClassRecord, LearnersTableHasAColumnPairPerGroupAndTheTotal) {
  const ClassTable t = LearnersTable(Class(), Catalog());
  ASSERT_EQ(t.headers.size(), 1 + 2 * 9);
  EXPECT_EQ(t.headers[1], "Grammar: opened (of 32)");
  EXPECT_EQ(t.headers[2], "Grammar: average % of scores above 0");
  EXPECT_EQ(t.headers[17], "All: opened (of 130)");
  EXPECT_EQ(t.rows[0].cells[0].text, "Anna");  // by name at first

  const ClassRow& ben = RowNamed(t, 0, "Ben");
  EXPECT_EQ(ben.cells[1].text, "2");
  EXPECT_EQ(ben.cells[2].text, "");  // nothing above 0: no figure rather than 0%
  EXPECT_FALSE(ben.cells[2].value);
  const ClassRow& anna = RowNamed(t, 0, "Anna");
  EXPECT_EQ(anna.cells[1].text, "3");
  EXPECT_EQ(anna.cells[2].text, "75%");
  const ClassRow& cleo = RowNamed(t, 0, "Cleo");
  EXPECT_EQ(cleo.cells[7].text, "1");  // Reading opened
  EXPECT_EQ(cleo.cells[8].text, "75%");
  EXPECT_EQ(cleo.cells[17].text, "3");
  EXPECT_EQ(*cleo.cells[18].value, (25.0 + 75.0 + 100.0) / 3);
  EXPECT_EQ(cleo.cells[18].text, "67%");
}

// Exercise 1 counts 20 and 5 of 20, 100 and 25, for an average of 62.5 shown as 63%, and column 6
// holds the lowest, 25%. Exercise 3 has only 10 of 20, 50, so it comes first. Exercise 2 follows
// 130 because its unknown maximum leaves it without an average, and such rows fall back to number
// order.
TEST(ClassRecord, ExercisesTablePutsTheHardestFirstAndTheUnscoredLast) {
  const ClassTable t = ExercisesTable(Class(), Catalog());
  ASSERT_EQ(t.rows.size(), 130u);
  EXPECT_EQ(t.headers[kExerciseAverageColumn], "Class average % of scores above 0");
  // Exercise 1: opened by all three, scored by two (100% and 25%); Ben's 0 is left out.
  const ClassRow& first = RowNamed(t, 0, "1");
  EXPECT_EQ(first.cells[1].text, "Title 1");
  EXPECT_EQ(first.cells[2].text, "Grammar");
  EXPECT_EQ(first.cells[3].text, "3");
  EXPECT_EQ(first.cells[4].text, "2");
  EXPECT_EQ(first.cells[5].text, "63%");  // 62.5 rounds up
  EXPECT_EQ(first.cells[6].text, "25%");
  // Lowest average first: 1 (62.5), 3 (50) ... then 65 (75), 130 (100), then the rest.
  std::vector<int> top;
  for (int i = 0; i < 5; ++i) top.push_back(t.rows[i].source);
  EXPECT_EQ(top, (std::vector<int>{3, 1, 65, 130, 2}));  // 2 opened, never averaged: by number
  EXPECT_FALSE(t.rows.back().cells[5].value);
}

// Name order ignores case and accents. In the score column, ties fall back to name order in either
// direction, and a blank sorts last both ways.
TEST(ClassRecord, SortingNumbersTextsAndBlanks) {
  ClassTable t;
  t.headers = {"Learner", "Score"};
  auto row = [](const char* name, std::optional<double> v) {
    return ClassRow{0, {{name, std::nullopt}, {v ? QString::number(*v) : QString(), v}}};
  };
  t.rows = {row("émile", 50), row("Zoë", std::nullopt), row("bob", 90), row("Anna", 50), row("Ülla", 10)};
  struct Case {
    int column;
    bool descending;
    QStringList order;
  } cases[] = {
      {0, false, {"Anna", "bob", "émile", "Ülla", "Zoë"}},  // case and accents do not split the alphabet
      {0, true, {"Zoë", "Ülla", "émile", "bob", "Anna"}},
      {1, false, {"Ülla", "Anna", "émile", "bob", "Zoë"}},  // a tie keeps the names in order; a blank last
      {1, true, {"bob", "Anna", "émile", "Ülla", "Zoë"}},   // the blank stays last
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column * 2 + c.descending);
    SortClassTable(t, c.column, c.descending);
    QStringList got;
    for (const ClassRow& r : t.rows) got << r.cells[0].text;
    EXPECT_EQ(got, c.order);
  }
  // After the name sort the rows are Anna, bob, émile, Ülla, Zoë. The filter is trimmed and
  // ignores case, matches rows 0 and 3, and returns row indices.
  SortClassTable(t, 0, false);
  EXPECT_EQ(FilteredRows(t, " A "), (std::vector<int>{0, 3}));  // Anna and Ülla, whatever the case
}

// A field holding a comma, a quote or a line break is wrapped in quotes, with inner quotes
// doubled; accented text and an empty field pass through unchanged.
TEST(ClassRecord, CsvQuotesWhatWouldSplitAField) {
  struct Case {
    QString field, csv;
  } cases[] = {
      {"Anna", "Anna"},
      {"Smith, John", "\"Smith, John\""},
      {"Jo \"JJ\" Lee", "\"Jo \"\"JJ\"\" Lee\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"Zoë Émile", "Zoë Émile"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CsvField(c.field), c.csv) << c.field.toStdString();

  ClassTable t;
  t.headers = {"Learner", "Grammar: average % of scores above 0"};
  t.rows = {{0, {{"Zoë, \"Z\"", std::nullopt}, {"67%", 66.6}}},
            {1, {{"Ben", std::nullopt}, {"", std::nullopt}}}};
  // The index list sets the output order, so Ben's row comes first. The percent cell is written as
  // its figure without the % sign, and a blank cell as nothing.
  const QByteArray csv = ClassTableCsv(t, {1, 0});
  // Three bytes come before the UTF-8 text, which is why the comparison below skips them.
  EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
  EXPECT_EQ(QString::fromUtf8(csv.mid(3)),
            "Learner,Grammar: average % of scores above 0\r\nBen,\r\n\"Zoë, \"\"Z\"\"\",67\r\n");
}

// Files not ending in .txt, such as notes.doc and the left-over save, appear in neither list, and
// the teacher's file is skipped. Every other file is either read as a learner or listed in
// file-name order with a reason: cut short, a non-numeric score, empty, a folder, oversized or a
// link.
TEST(ClassRecord, ReadsEveryLearnerAndListsWhatCannotBeRead) {
  QTemporaryDir dir;
  auto write = [&](const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  UserFile anna;
  anna.Password = "secret";
  anna.Name = "Anna Müller";
  anna.Scores[1] = 12;
  const QString filler(24, u'x');
  const QByteArray good = UserFileBytes(anna, filler);
  write("anna.txt", good);
  UserFile teacher;
  teacher.Password = "t";
  teacher.Name = "Teacher";
  write("Teacher.TXT", UserFileBytes(teacher, filler));  // the teacher is not a learner
  write("ben.txt", good.left(good.size() / 2));          // cut short
  // Replacing the score with a word makes the file unreadable at its third line.
  write("cleo.txt", QByteArray(good).replace("\r\n12\r\n", "\r\ntwelve\r\n"));
  write("empty.txt", "");
  write("huge.txt", QByteArray(200 * 1024, '1'));
  write("notes.doc", "not a record");
  write("anna.txt.Xy12Ab", "a save cut short");
  ASSERT_TRUE(QDir().mkpath(dir.filePath("folder.txt")));
  // What a learner's account may put among the records is listed, never read through.
  ASSERT_TRUE(QFile::link(dir.filePath("anna.txt"), dir.filePath("link.txt")));
  ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero.txt")));
  UserFile dora;  // saved by this version: the password as a hash
  dora.Password = *HashPassword("pear");
  dora.Name = "Dora";
  dora.Scores[2] = 5;
  write("dora.txt", UserFileBytes(dora, filler));

  const ClassRecords r = ReadClassRecords(dir.path() + '/');
  ASSERT_EQ(r.learners.size(), 2u);
  EXPECT_EQ(r.learners[0].name, "Anna Müller");
  EXPECT_EQ(r.learners[0].fileName, "anna.txt");
  EXPECT_EQ(r.learners[0].scores[1], 12);
  EXPECT_EQ(r.learners[1].name, "Dora");
  EXPECT_EQ(r.learners[1].scores[2], 5);
  QStringList unread;
  for (const UnreadRecord& u : r.unread) {
    EXPECT_FALSE(u.reason.isEmpty()) << u.fileName.toStdString();
    unread << u.fileName;
  }
  EXPECT_EQ(unread, (QStringList{"ben.txt", "cleo.txt", "empty.txt", "folder.txt", "huge.txt", "link.txt",
                                 "zero.txt"}));
  EXPECT_TRUE(r.unread[1].reason.contains("line 3")) << r.unread[1].reason.toStdString();
  EXPECT_EQ(r.unread[5].reason, "cannot be opened: it is a link to another file");
  // A folder that does not exist gives an empty class rather than failing.
  EXPECT_TRUE(ReadClassRecords(dir.filePath("missing/")).learners.empty());
}

}  // namespace
