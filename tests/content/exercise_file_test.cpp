/*
 * Checks how exercise files are parsed into an ExerciseFile under each layout the type and title
 * choose, what a previous exercise leaves behind, how bad files are refused with a line and a
 * message, how @ and + markers are rewritten, and how the loader refuses texts its window cannot
 * show or finish. Parse wraps ParseExercise with an empty previous exercise, and ExpectRows
 * compares the item grid row by row. The loader tests write files into a temporary program folder
 * made the current one and then load them by title with LoadExerciseFile.
 */
#include "content/exercise_file.h"

#include <gtest/gtest.h>

#include "content/exercise_loader.h"
#include "support/test_support.h"

namespace {

// Starts from an empty ExerciseFile, so nothing from an earlier parse can show through; p receives
// the refusal's line and message when given.
std::optional<ExerciseFile> Parse(const QByteArray& bytes, const QString& title, LoadProblem* p = nullptr) {
  return ParseExercise(bytes, title, ExerciseFile{}, p);
}

using Row = std::array<const char*, 5>;

// Rows are numbered from 1 and columns 1 to 5; after the given rows, column 1 of the next row must
// be empty, so an extra row read by mistake fails.
void ExpectRows(const ExerciseFile& ex, std::initializer_list<Row> rows) {
  int r = 1;
  for (const Row& row : rows) {
    for (int c = 1; c <= 5; ++c)
      EXPECT_EQ(ex.Item(r, c), QString::fromLatin1(row[c - 1])) << "row " << r << " column " << c;
    ++r;
  }
  EXPECT_TRUE(ex.Item(r, 1).isEmpty());
}

TEST(ExerciseLayouts, TwoColumnsThenExtras) {
  // The header is type 1, help kind 1, instruction, title prefix and item count 2; after the two
  // rows comes extra count 2 and then the two extras.
  auto ex = Parse(
      "1,1,\"Write the noun.\",Vocabulary:,2\r\nemploy,employment\r\nagree,agreement\r\n2,first,second\r\n",
      "Nouns from Verbs 1");
  ASSERT_TRUE(ex);
  EXPECT_EQ(ex->Header.ExerciseType, 1);
  EXPECT_EQ(ex->Header.Instruction, "Write the noun.");
  EXPECT_EQ(ex->Header.TitlePrefix, "Vocabulary:");
  ExpectRows(*ex, {Row{"employ", "employment", "", "", ""}, Row{"agree", "agreement", "", "", ""}});
  EXPECT_EQ(ex->ExtraCount, 2);
  EXPECT_EQ(ex->ExtraList[1], "first");
  EXPECT_EQ(ex->ExtraList[2], "second");
}

TEST(ExerciseLayouts, FindTheLetterTakesThreeTextsPerItemAndOnlyIt) {
  // Two items of three texts each, then an extra count of 0.
  const QByteArray file = "1,0,Type the letter.,Games:,2\r\nba _ _ oon,balloon,l\r\nca _,cat,t\r\n0\r\n";
  auto ex = Parse(file, "Find the Letter");
  ASSERT_TRUE(ex);
  ExpectRows(*ex, {Row{"ba _ _ oon", "balloon", "l", "", ""}, Row{"ca _", "cat", "t", "", ""}});
  LoadProblem p;
  // Read as two texts per item under another title, the same fields fall out of step and the file
  // is refused.
  EXPECT_FALSE(Parse(file, "Silent Letters", &p)) << "read as two texts, 'l' is not an extra count";
}

TEST(ExerciseLayouts, HelpKindTwoReadsTheNotesFile) {
  // Help kind 2 puts the notes file name right after the help kind, so this header has six fields
  // before the rows.
  auto ex = Parse("1,2,Simple Past Irregular,Write the past.,Grammar:,1\r\ngo,went\r\n0\r\n",
                  "Simple Past Irregular");
  ASSERT_TRUE(ex);
  EXPECT_EQ(ex->Header.NotesFile, "Simple Past Irregular");
  ExpectRows(*ex, {Row{"go", "went", "", "", ""}});
}

TEST(ExerciseLayouts, ThreeColumnsAndColumnHeadingsOfTypeTwo) {
  // Type 2 reads three texts per item, and after the items a row of column headings rather than an
  // extra count.
  auto ex = Parse("2,0,i,p,1\r\ngo,went,gone\r\nVerb,Past,Participle\r\n", "Irregular Past Tenses");
  ASSERT_TRUE(ex);
  ExpectRows(*ex, {Row{"go", "went", "gone", "", ""}});
  EXPECT_EQ(ex->ColumnHeadings[1], "Verb");
  EXPECT_EQ(ex->ColumnHeadings[3], "Participle");
}

TEST(ExerciseLayouts, FourColumnsAndTheFifthOfTransformationA) {
  // Type 23 reads four texts per item, and a fifth only under the title Transformation Exercise A.
  const QByteArray four = "23,0,i,p,1\r\nIt is late.,It,is getting late,.\r\n";
  auto b = Parse(four, "Transformation Exercise B");
  ASSERT_TRUE(b);
  ExpectRows(*b, {Row{"It is late.", "It", "is getting late", ".", ""}});
  auto a = Parse("23,0,i,p,1\r\nIt is late.,It,is getting late,.,GET\r\n", "Transformation Exercise A");
  ASSERT_TRUE(a);
  ExpectRows(*a, {Row{"It is late.", "It", "is getting late", ".", "GET"}});
}

TEST(ExerciseLayouts, FiveColumnsAndTheSwapOfTypeFourteen) {
  // Type 13 reads five texts, the trailing empty field filling column 5; type 14 stores its two
  // texts swapped, the second in column 1.
  auto five = Parse("13,0,i,p,1\r\nHe is,tall.,very,much,\r\n", "Relative Pronouns");
  ASSERT_TRUE(five);
  ExpectRows(*five, {Row{"He is", "tall.", "very", "much", ""}});
  auto swapped = Parse("14,0,i,p,1\r\nA,B\r\n", "Proverbs");
  ASSERT_TRUE(swapped);
  ExpectRows(*swapped, {Row{"B", "A", "", "", ""}});
}

TEST(ExerciseLayouts, ReadingTextsWithTheirQuestions) {
  // Reading types add question count, text line count and one more field after the item count;
  // text lines fill column 1, question texts fill column 2 and each question's four options go
  // into OptionTable.
  auto r19 = Parse("19,0,i,p,2,1,3,x\r\nLine one.\r\nLine two.\r\nWhy?,a,b,c,d\r\n", "Golf in the Area");
  ASSERT_TRUE(r19);
  EXPECT_EQ(r19->QuestionCount, 1);
  EXPECT_EQ(r19->ExtraTextLines, 3);
  ExpectRows(*r19, {Row{"Line one.", "Why?", "", "", ""}, Row{"Line two.", "", "", "", ""}});
  EXPECT_EQ(r19->OptionTable[1][4], "d");

  // Type 20 questions are a text and a 1 or 0 kept in AnswerFlags, with no options; here one text
  // line and two questions.
  auto r20 = Parse("20,0,i,p,1,2,0,x\r\nText.\r\nTrue.,1\r\nFalse.,0\r\n", "Police Dogs");
  ASSERT_TRUE(r20);
  EXPECT_EQ(r20->Item(2, 2), "False.");
  EXPECT_EQ(r20->AnswerFlags[1], 1);
  EXPECT_EQ(r20->AnswerFlags[2], 0);

  // Type 21 questions are rows of options only, so column 2 stays empty.
  auto r21 = Parse("21,0,i,p,1,1,0,x\r\nA 1....(....) text.\r\nwent,go,gone,going\r\n", "Alligators");
  ASSERT_TRUE(r21);
  EXPECT_TRUE(r21->Item(1, 2).isEmpty()) << "cloze texts have no question text";
  EXPECT_EQ(r21->OptionTable[1][1], "went");
}

TEST(ExerciseLoad, KeepsExtrasTheTypeDoesNotRead) {
  ExerciseFile previous;
  previous.ColumnHeadings[1] = "kept";
  previous.ExtraList[1] = "dropped";
  previous.Item(5, 1) = "dropped";
  // Type 7 reads no column headings, so those of the previous exercise stay, while its extras and
  // items are cleared.
  auto ex = ParseExercise("7,0,i,p,1\r\n,is,here,hint\r\n", "Present Simple", previous, nullptr);
  ASSERT_TRUE(ex);
  EXPECT_EQ(ex->ColumnHeadings[1], "kept");
  EXPECT_TRUE(ex->ExtraList[1].isEmpty());
  EXPECT_TRUE(ex->Item(5, 1).isEmpty());
}

TEST(ExerciseLoad, BadFilesSayWhatAndWhere) {
  struct {
    const char* name;
    QByteArray file;
    int line;
    const char* words;
  } cases[] = {
      {"short file", "1,1,i,p,3\r\na,b\r\nc,d\r\n", 4, "ends too early"},
      {"too many items", "1,1,i,p,161\r\n", 1, "item count 161"},
      {"no items", "3,0,i,p,0\r\n", 1, "item count 0"},
      {"type out of range", "26,0,i,p,1\r\na,b\r\n", 1, "type 26"},
      {"type zero", "0,0,i,p,1\r\n", 1, "type 0"},
      {"word for a number", "1,1,i,p,ten\r\n", 1, "not a whole number"},
      {"extra count beyond 3", "1,1,i,p,1\r\na,b\r\n4,w,x,y,z\r\n", 3, "outside 0..3"},
      {"too many option questions", "21,0,i,p,1,19,0,x\r\nt\r\n", 1, "question count 19"},
      {"too many flags", "20,0,i,p,1,11,0,x\r\nt\r\n", 1, "question count 11"},
      {"help kind out of range", "1,9,i,p,1\r\n", 1, "outside 0..5"},
  };
  for (const auto& c : cases) {
    LoadProblem p;
    EXPECT_FALSE(Parse(c.file, "Some Title", &p)) << c.name;
    EXPECT_EQ(p.line, c.line) << c.name;
    EXPECT_TRUE(p.message.contains(QString::fromLatin1(c.words)))
        << c.name << ": " << p.message.toStdString();
  }
}

TEST(ExerciseNames, QuestionMarkCaptionsDropItForTheFile) {
  // A caption ending in " ?" loses it for the file name; other punctuation stays, and a bare "?"
  // is kept as it is.
  EXPECT_EQ(ExerciseBaseName("Simple or Continuous ?"), "Simple or Continuous");
  EXPECT_EQ(ExerciseBaseName("Get Up and Eat!"), "Get Up and Eat!");
  EXPECT_EQ(ExerciseBaseName("?"), "?");
}

TEST(Markers, RewriteAtAndPlusInTheColumnsTheRuleNames) {
  const QString pound = QString(QChar(0xA3));
  ExerciseFile ex;
  ex.Header.ItemCount = 2;
  // ItemCount 2 limits rewriting to rows 1 and 2, so row 3 keeps its markers; an @ pair becomes
  // double quotes and + the pound sign.
  ex.Item(1, 1) = "He said @hi@.";
  ex.Item(1, 2) = "+5";
  ex.Item(2, 3) = "a+b";
  ex.Item(1, 4) = "";
  ex.Item(2, 4) = "@x@";
  ex.Item(1, 5) = "@five@";
  ex.Item(3, 1) = "@beyond the count@";
  // Column 3 is rewritten because row 2 has text there; column 4 is not, because row 1 has none,
  // and column 5 is left alone.
  ReplaceMarkers(ex);
  EXPECT_EQ(ex.Item(1, 1), "He said \"hi\".");
  EXPECT_EQ(ex.Item(1, 2), pound + "5");
  EXPECT_EQ(ex.Item(2, 3), "a" + pound + "b") << "column 3 counts because row 2 has one";
  EXPECT_EQ(ex.Item(2, 4), "@x@") << "column 4 only when row 1 has one";
  EXPECT_EQ(ex.Item(1, 5), "@five@");
  EXPECT_EQ(ex.Item(3, 1), "@beyond the count@");
}

TEST(Markers, EmptyThirdColumnsStopBeforeColumnFour) {
  ExerciseFile ex;
  ex.Header.ItemCount = 3;
  ex.Item(3, 3) = "@c3@";
  ex.Item(1, 4) = "@c4@";
  // Rows 1 and 2 are empty in column 3, so neither column 3 of row 3 nor column 4 is rewritten,
  // even though row 1 has text in column 4.
  ReplaceMarkers(ex);
  EXPECT_EQ(ex.Item(3, 3), "@c3@");
  EXPECT_EQ(ex.Item(1, 4), "@c4@");
}

TEST(Markers, AppliedOnLoadOnlyForTheirTitles) {
  // A type 5 row holding a plus and an @ pair; whether loading rewrote it is seen by a pound sign
  // appearing in column 1.
  const QByteArray file = "5,0,i,p,1\r\nHe paid +5.,He paid @5@.\r\n0\r\n";
  struct {
    const char* title;
    bool rewritten;
  } cases[] = {{"Capital Letters", true},       {"Indirect Speech", true},
               {"Sound-alikes (A to F)", true}, {"Transformation Exercise B", true},
               {"Word Formation Text 1", true}, {"Look-alikes", true},
               {"Common Errors", false},        {"The Apostrophe", false}};
  for (const auto& c : cases) {
    auto ex = Parse(file, c.title);
    ASSERT_TRUE(ex) << c.title;
    EXPECT_EQ(ex->Item(1, 1).contains(QChar(0xA3)), c.rewritten) << c.title;
  }
}

// A gapped letter its window cannot show or finish is refused on loading, naming the file.
// The loader's message for a file saved as UTF-8 says how to save it; one for a
// Windows-1252 file does not.
TEST(ExerciseLoad, AFileSavedAsUtf8IsToldHowToSaveIt) {
  TempProgramFolder dir;
  dir.activate();
  const QString hint = "The text looks like UTF-8; save the file as Windows-1252.";
  dir.write("Exercises/Present Simple.txt",
            "\xEF\xBB\xBF"
            "7,0,i,p,1\na,b,c,d\n");
  ExerciseLoad load = LoadExerciseFile("Present Simple");
  EXPECT_FALSE(load.exercise);
  EXPECT_TRUE(load.message.contains("line 1: ") && load.message.endsWith(hint)) << load.message.toStdString();
  dir.write("Exercises/Present Simple.txt", "7,0,i,p,caf\xE9\r\na,b,c,d\r\n");
  load = LoadExerciseFile("Present Simple");
  EXPECT_FALSE(load.exercise);
  EXPECT_FALSE(load.message.contains("UTF-8")) << load.message.toStdString();
}

TEST(ExerciseLoad, LettersTheWindowCannotShow) {
  // Builds a type 15 file with its gap count on its own line; letter(2, 1) gives the header, "1",
  // one row of before, word and after, and one row of plain text with empty gap fields.
  auto letter = [](int lines, int gaps) {
    QByteArray file =
        QByteArray("15,0,i,p,") + QByteArray::number(lines) + "\r\n" + QByteArray::number(gaps) + "\r\n";
    for (int r = 1; r <= lines; ++r) file += r <= gaps ? "before,word,after\r\n" : "just text,,\r\n";
    return file;
  };
  struct {
    int lines, gaps;
    const char* problem;  // empty: the letter can be shown
  } cases[] = {
      {15, 12, ""},
      {1, 1, ""},
      {16, 8, "a letter has at most 15 lines; this one has 16"},
      {14, 13, "a letter needs 1 to 12 gaps; this one has 13"},
      {10, 0, "a letter needs 1 to 12 gaps; this one has 0"},
  };
  TempProgramFolder dir;
  dir.activate();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lines << " lines, " << c.gaps << " gaps");
    const auto ex = Parse(letter(c.lines, c.gaps), "Informal Letters 1");
    ASSERT_TRUE(ex);
    // ShowingProblems and the loader must agree: a letter loads exactly when no problem is found,
    // and a refusal names the file in quotes and carries the first problem.
    const QStringList problems = ShowingProblems(*ex);
    EXPECT_EQ(problems.join('|'), QString::fromLatin1(c.problem));
    dir.write("Exercises/Informal Letters 1.txt", letter(c.lines, c.gaps));
    const ExerciseLoad load = LoadExerciseFile("Informal Letters 1");
    EXPECT_EQ(bool(load.exercise), problems.isEmpty());
    if (!problems.isEmpty()) {
      EXPECT_TRUE(load.message.contains("\"Informal Letters 1.txt\"")) << load.message.toStdString();
      EXPECT_TRUE(load.message.contains(problems.first())) << load.message.toStdString();
    }
  }
  // Other whole texts are not letters.
  EXPECT_TRUE(ShowingProblems(*Parse("25,0,i,p,1\r\na,word,b,WORD\r\n", "Word Formation Text 1")).isEmpty());
}

// A whole text with nothing to answer could never end: the loader refuses it, naming the file.
TEST(ExerciseLoad, WholeTextsWithNothingToAnswer) {
  const struct {
    const char* title;
    const char* file;
    const char* problem;  // empty: the text can be worked
  } cases[] = {
      {"Car Parking", "18,0,i,p,1,0,0,x\r\nText.\r\n", "the text has no question"},
      {"Golf in the Area", "19,0,i,p,1,0,0,x\r\nText.\r\n", "the text has no question"},
      {"Police Dogs", "20,0,i,p,1,0,0,x\r\nText.\r\n", "the text has no question"},
      {"Alligators", "21,0,i,p,1,0,0,x\r\nText.\r\n", "the text has no question"},
      {"Alligators", "21,0,i,p,1,1,0,x\r\nA 1....(....) text.\r\nwent,go,gone,going\r\n", ""},
      {"Word Formation Text 1", "25,0,i,p,2\r\nno,,,\r\ngap,,,\r\n", "the text has no gap"},
      {"Word Formation Text 1", "25,0,i,p,1\r\na,word,b,WORD\r\n", ""},
  };
  TempProgramFolder dir;
  dir.activate();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const QString title = QString::fromLatin1(c.title);
    dir.write("Exercises/" + title + ".txt", c.file);
    const ExerciseLoad load = LoadExerciseFile(title);
    const QString problem = QString::fromLatin1(c.problem);
    EXPECT_EQ(bool(load.exercise), problem.isEmpty()) << load.message.toStdString();
    // A text that can be worked needs no message check.
    if (problem.isEmpty()) continue;
    EXPECT_TRUE(load.message.contains("\"" + title + ".txt\"")) << load.message.toStdString();
    EXPECT_TRUE(load.message.contains(problem)) << load.message.toStdString();
  }
}

TEST(CountedLists, ReadsTheCountAndRefusesBadOnes) {
  // The first line gives the count; a quoted text may hold a comma, and the texts may run across
  // lines.
  auto list = ReadCountedList("3\r\nOne,\"Two, too\"\r\nThree\r\n", nullptr);
  ASSERT_TRUE(list);
  EXPECT_EQ(*list, QStringList({"One", "Two, too", "Three"}));
  LoadProblem p;
  EXPECT_FALSE(ReadCountedList("0\r\n", &p));
  EXPECT_FALSE(ReadCountedList("4\r\na\r\nb\r\n", &p));
  EXPECT_EQ(p.line, 4);
}

}  // namespace
