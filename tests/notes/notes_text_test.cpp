/*
 * Checks the window-free functions behind the notes pages. HelpPage1Text, GlossaryText and
 * HelpPage3Text turn an ExerciseFile into a title and four boxes of lines. HelpPage1Columns works
 * out the column layout from the previous layout, the exercise type and whether a third column is
 * wanted. ReadNotesFile parses a notes file from a folder, and NotesScrollKey and
 * NotesScrollMaximum compute scroll positions in twips. Exercise builds small in-memory exercises
 * for all of them.
 */
#include "notes/notes_text.h"

#include <gtest/gtest.h>

#include "content/fields.h"
#include "support/file_damage.h"
#include "support/test_support.h"

namespace {

// Rows are counted from 1 to match Item's indexing, and ItemCount becomes the number of rows
// given. For example, two rows fill items (1..2, 1..3) and set ItemCount to 2.
ExerciseFile Exercise(std::initializer_list<std::array<const char*, 3>> rows, QStringList extras = {}) {
  ExerciseFile ex;
  int r = 0;
  for (const auto& row : rows) {
    ++r;
    for (int c = 0; c < 3; ++c) ex.Item(r, c + 1) = QString::fromUtf8(row[c]);
  }
  ex.Header.ItemCount = r;
  ex.ExtraCount = static_cast<int>(extras.size());
  for (int i = 0; i < extras.size(); ++i) ex.ExtraList[i + 1] = extras[i];
  return ex;
}

QByteArray Cp1252(const QString& text) {
  return EncodeCp1252(text);
}

// Each case is one row. Box 0 indents the first column by two spaces. Box 1 is the second column
// plus any notes known for that word under that title. Box 2 is the third column, which gets "has
// " in front only under "Irregular Past Tenses" and stays empty when the column is empty.
TEST(HelpPage1Text, ColumnsCarryTheTitlesAnnotations) {
  struct Case {
    const char* title;
    std::array<const char*, 3> row;
    const char* box1;
    const char* box2;
  };
  const Case cases[] = {
      {"Adjectives from Verbs", {"deceive", "deceptive", ""}, "deceptive / deceitful / deceiving", ""},
      {"Adjectives from Verbs", {"use", "usable", ""}, "usable / useful / useless / used", ""},
      {"Nouns from Verbs 2", {"advise", "advice", ""}, "advice / adviser", ""},
      {"Verbs from Nouns", {"circle", "encircle", ""}, "encircle / circle / circulate", ""},
      // The key is the column-2 word exactly, and only under its own title.
      {"Adjectives from Verbs", {"deceive", "Deceptive", ""}, "Deceptive", ""},
      {"Adjectives from Verbs", {"deceptive", "trick", ""}, "trick", ""},
      {"Adjectives from Nouns", {"deceive", "deceptive", ""}, "deceptive", ""},
      // Irregular Past Tenses: "has " before the participle, notes in one box or both.
      {"Irregular Past Tenses", {"burn", "burnt", "burnt"}, "burnt / burned", "has burnt / burned"},
      {"Irregular Past Tenses", {"mow", "mowed", "mowed"}, "mowed", "has mowed / mown"},
      {"Irregular Past Tenses", {"forbid", "forbad", "forbidden"}, "forbad / forbade", "has forbidden"},
      {"Irregular Past Tenses", {"go", "went", "gone"}, "went", "has gone"},
      {"Simple Past Irregular", {"burn", "burnt", "burnt"}, "burnt", "burnt"},
  };
  for (const Case& c : cases) {
    // Names the failing case by title and column-2 word, since the loop prints no index of its
    // own.
    SCOPED_TRACE(std::string(c.title) + " / " + c.row[1]);
    const NotesText t = HelpPage1Text(c.title, Exercise({c.row}));
    EXPECT_EQ(t.title, c.title);
    EXPECT_EQ(t.boxes[0], QStringList{QStringLiteral("  ") + c.row[0]});
    EXPECT_EQ(t.boxes[1], QStringList{c.box1});
    EXPECT_EQ(t.boxes[2], QStringList{c.box2});
  }
}

// Two extra entries give two indented list lines; an exercise with no extras gives an empty list
// box.
TEST(HelpPage1Text, ListBoxTakesTheExtraListIndented) {
  const ExerciseFile ex = Exercise({{"a", "b", ""}, {"c", "d", ""}}, {"one", "two"});
  const NotesText t = HelpPage1Text("Special Plurals", ex);
  EXPECT_EQ(t.boxes[3], (QStringList{"  one", "  two"}));
  EXPECT_EQ(t.boxes[0].size(), 2);
  EXPECT_TRUE(HelpPage1Text("Special Plurals", Exercise({{"a", "b", ""}})).boxes[3].isEmpty());
}

// The kept argument is the layout left from the last opening. Types 1 and 2 with a third column
// narrow column 1 to 2445 and show box 2; without one they return the fresh layout. Type 6 sets
// column 0 to 2445 and moves column 1 to 2845. Type 12 shifts but keeps the narrowing it was
// given. Type 7 returns its input unchanged.
TEST(HelpPage1Columns, EachOpenerSetsWhatItsTypeNeeds) {
  const NotesColumns fresh;
  NotesColumns narrowed = fresh;
  narrowed.width1 = 2445;
  narrowed.show2 = true;
  NotesColumns shifted = fresh;
  shifted.width0 = 2445;
  shifted.left1 = 2845;
  NotesColumns shiftedNarrowed = narrowed;
  shiftedNarrowed.left1 = 2845;

  struct Case {
    NotesColumns kept;
    int type;
    bool third;
    NotesColumns expected;
  };
  const Case cases[] = {
      {fresh, 1, true, narrowed},     {fresh, 2, true, narrowed},   {narrowed, 1, false, fresh},
      {narrowed, 9, false, fresh},    {fresh, 6, false, shifted},   {narrowed, 12, false, shiftedNarrowed},
      {narrowed, 7, false, narrowed}, {shifted, 7, false, shifted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(HelpPage1Columns(c.kept, c.type, c.third), c.expected);
  }
}

// A phrase-list title gives the same two columns as the table pages. An essay-topic title gets the
// "Writing: Essay Topics:" prefix, and its topics are not indented.
TEST(HelpPage3Text, PhraseListsAndEssayTopics) {
  const ExerciseFile ex = Exercise({{"by the way", "incidentally", ""}});
  const NotesText phrases = HelpPage3Text("Common Phrases 2", ex);
  EXPECT_EQ(phrases.title, "Common Phrases 2");
  EXPECT_EQ(phrases.boxes[0], QStringList{"  by the way"});
  EXPECT_EQ(phrases.boxes[1], QStringList{"incidentally"});
  EXPECT_TRUE(IsPhraseList("Common Phrases 2"));

  const NotesText topics =
      HelpPage3Text("Narrative Essays", Exercise({{"A day I will never forget", "", ""}}));
  EXPECT_EQ(topics.title, "Writing: Essay Topics: Narrative Essays");
  EXPECT_EQ(topics.boxes[0], QStringList{"A day I will never forget"});
}

// Under "Rhyming Slang" the second column gains a pronunciation or meaning note where the word has
// one ("stairs" has none). The same rows under another title keep the bare word.
TEST(GlossaryText, RhymingSlangGetsItsNotes) {
  const ExerciseFile ex = Exercise(
      {{"Hampstead Heath", "teeth", ""}, {"china plate", "mate", ""}, {"apples", "stairs", ""}}, {"Cockney"});
  const NotesText slang = GlossaryText("Rhyming Slang", ex);
  EXPECT_EQ(slang.boxes[0][0], "  Hampstead Heath");
  EXPECT_EQ(slang.boxes[1], (QStringList{"teeth (pronounced 'teef')", "mate (friend)", "stairs"}));
  EXPECT_EQ(slang.boxes[3], QStringList{"  Cockney"});
  EXPECT_EQ(GlossaryText("US English", ex).boxes[1][1], "mate");
}

// Only a line holding an @ has its + turned into the pound sign and its @…@ into quotes. An empty
// quoted field becomes an empty line, and the CR LF endings are stripped.
TEST(ReadNotesFile, OneLinePerFieldWithMarkersOnlyBesideAnAtSign) {
  TempProgramFolder folder;
  folder.write("Notes/Word Order.txt",
               Cp1252("\"Price: +5, or @cheap@\"\r\n1 + 1 = 2\r\n\"\"\r\nlast line\r\n"));
  const NotesFileText f = ReadNotesFile(folder.path() + "Notes/", "Word Order");
  EXPECT_FALSE(f.pastTable);
  EXPECT_EQ(f.column0,
            (QStringList{QString::fromUtf8("Price: \u00a35, or \"cheap\""), "1 + 1 = 2", "", "last line"}));
  EXPECT_TRUE(f.column1.isEmpty());
  EXPECT_TRUE(f.problem.isEmpty());
}

// This title is read as a comma table: the first two fields of each line fill column0 and column1,
// and the third is dropped. A full kPastTableRows rows read without a problem.
TEST(ReadNotesFile, PastTableShowsBaseAndPastOfAllRows) {
  TempProgramFolder folder;
  QByteArray full;
  for (int i = 1; i <= kPastTableRows; ++i)
    full += QStringLiteral("base%1,past%1,part%1\r\n").arg(i).toLatin1();
  folder.write("Notes/Simple Past Irregular.txt", full);
  const NotesFileText f = ReadNotesFile(folder.path() + "Notes/", "Simple Past Irregular");
  EXPECT_TRUE(f.pastTable);
  ASSERT_EQ(f.column0.size(), kPastTableRows);
  EXPECT_EQ(f.column0[149], "base150");
  EXPECT_EQ(f.column1[149], "past150");
  EXPECT_TRUE(f.problem.isEmpty());
}

// Each failure keeps what was read and names the file. A table line short of a field stops the
// table after the rows before it, a missing file gives nothing, and an unclosed quote keeps the
// lines before it.
TEST(ReadNotesFile, TroubleShowsWhatWasReadAndNamesTheFile) {
  TempProgramFolder folder;
  folder.write("Notes/Simple Past Irregular.txt", "go,went,gone\r\nsee,saw,seen\r\nbe,was\r\n");
  folder.write("Notes/Broken.txt", "first\r\n\"never closed\r\n");
  const QString notes = folder.path() + "Notes/";

  const NotesFileText shortTable = ReadNotesFile(notes, "Simple Past Irregular");
  EXPECT_EQ(shortTable.column0, (QStringList{"go", "see"}));
  EXPECT_EQ(shortTable.column1, (QStringList{"went", "saw"}));
  EXPECT_TRUE(shortTable.problem.contains("\"Simple Past Irregular.txt\""));

  const NotesFileText missing = ReadNotesFile(notes, "Irregular Verbs");
  EXPECT_TRUE(missing.column0.isEmpty());
  EXPECT_TRUE(missing.problem.contains("\"Irregular Verbs.txt\""));

  const NotesFileText broken = ReadNotesFile(notes, "Broken");
  EXPECT_EQ(broken.column0, QStringList{"first"});
  EXPECT_TRUE(broken.problem.contains("\"Broken.txt\""));
}

// A damaged notes file shows what could be read, says so when that is not all, and the
// verb table never grows beyond its rows or loses its pairing.
TEST(ReadNotesFile, DamagedFilesShowWhatCanBeRead) {
  // The fixed seed makes the sixty damaged copies the same on every run, so a failure can be
  // repeated.
  std::mt19937 rng(8);
  TempProgramFolder folder;
  const QString notes = folder.path() + "Notes/";
  for (const char* name : {"Simple Past Irregular", "Word Order"}) {
    QByteArray bytes;
    ASSERT_TRUE(ReadFileBytes(SourceDir() + "/data/Notes/" + name + ".txt", &bytes));
    for (int i = 0; i < 60; ++i) {
      const QByteArray damaged = DamagedCopy(bytes, rng);
      folder.write(QString("Notes/") + name + ".txt", damaged);
      const NotesFileText f = ReadNotesFile(notes, name);
      // A table that comes out short must report a problem, and its two columns always stay the
      // same length.
      if (f.pastTable) {
        ASSERT_LE(f.column0.size(), kPastTableRows);
        ASSERT_EQ(f.column0.size(), f.column1.size());
        ASSERT_TRUE(f.column0.size() == kPastTableRows || !f.problem.isEmpty());
      } else {
        ASSERT_TRUE(f.column1.isEmpty());
      }
    }
  }
}

// Each name points outside the notes folder or is empty. The reader must return no lines and
// report a problem for every one.
TEST(ReadNotesFile, NameFromAnExerciseCannotLeaveTheNotesFolder) {
  TempProgramFolder folder;
  folder.write("Users/ann.txt", "secret\r\n");
  for (const char* name : {"../Users/ann", "..\\Users\\ann", "/etc/hostname", "C:ann", ""}) {
    SCOPED_TRACE(name);
    const NotesFileText f = ReadNotesFile(folder.path() + "Notes/", name);
    EXPECT_TRUE(f.column0.isEmpty());
    EXPECT_FALSE(f.problem.isEmpty());
  }
}

// Arrow keys move by the large step, 2000, and stop at 0 or max. Page keys move 7920 (8040 less
// 120) but land on an end when close to it, so 8040 goes to 0 and 12000 goes to max. Home and End
// go straight to the ends.
TEST(NotesScroll, KeysMoveWithinTheRange) {
  const int max = 20000, large = 2000;
  struct Case {
    int key, value, expected;
  };
  const Case cases[] = {
      {Qt::Key_PageUp, 10000, 10000 - 8040 + 120},
      {Qt::Key_PageUp, 8040, 0},
      {Qt::Key_PageDown, 0, 8040 - 120},
      {Qt::Key_PageDown, 12000, max},
      {Qt::Key_Home, 5000, 0},
      {Qt::Key_End, 0, max},
      {Qt::Key_Up, 5000, 3000},
      {Qt::Key_Up, 2000, 0},
      {Qt::Key_Down, 5000, 7000},
      {Qt::Key_Down, 18000, max},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(NotesScrollKey(c.key, c.value, max, large), c.expected);
  }
  // Keys the scroller does not handle give a false result.
  EXPECT_FALSE(NotesScrollKey(Qt::Key_A, 0, max, large));
  EXPECT_FALSE(NotesScrollKey(Qt::Key_Return, 0, max, large));
}

TEST(NotesScroll, EndOfTheTextClearsTheViewportAndAShortPageStaysAtTheTop) {
  // Fifty lines make 12015 twips. At the maximum, the last line, counted from the top offset of
  // 60, must end inside the viewport; with a two-line list below, it must end above that list and
  // a further 120.
  const int lines = 50, height = BoxHeightTwips(lines);
  EXPECT_EQ(height, 15 + 50 * 240);
  // At the maximum the text's last line ends above the viewport's bottom, or above a
  // list of two lines standing there.
  EXPECT_LE(60 - NotesScrollMaximum(height) + height, kNotesViewportTwips);
  EXPECT_LE(60 - NotesScrollMaximum(height, 2 * 240) + height, kNotesViewportTwips - 2 * 240 - 120);
  // Three lines fit on the page, so it gets no scroll range.
  EXPECT_EQ(NotesScrollMaximum(BoxHeightTwips(3)), 0);
}

}  // namespace
