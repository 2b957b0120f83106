/*
 * Tests the course checker on a temporary program folder that holds the real catalogue and
 * pictures plus one small exercise file. Checks run either partially, passing over missing files,
 * or fully. Most tests are tables: each case writes one broken file, runs CheckCourse and matches
 * report lines of the form "path:line: message", then restores the good folder before the next
 * case. Other tests cover the answer warnings, the ListAccepted listing, re-encoding with
 * NormaliseText and NormaliseCourse, the catalogue's row rules and FixMaxScores. A last test runs
 * the full check on a copy of the bundled course.
 */
#include "app/course_check.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>

#include "content/fields.h"
#include "support/test_support.h"

namespace {

// A course folder with the real catalogue and pictures and a few files of our own.
class CourseCheck : public testing::Test {
 protected:
  // Also called from inside BrokenCopiesAreCaughtWithFileAndLine to restore the good folder, so it
  // must only ever write files; it rewrites the catalogue, the four pictures and the one exercise,
  // but never removes anything.
  void SetUp() override {
    QByteArray cat;
    // ASSERT_TRUE in a void function only returns from SetUp, and gtest then skips the test body.
    ASSERT_TRUE(ReadFileBytes(SourceDir() + "/data/Notes/Exercise List.txt", &cat));
    // Kept in memory so setMaxScore can edit one field and write the whole catalogue back.
    catalogue = cat;
    dir.write("Notes/Exercise List.txt", cat);
    for (const char* pic : {"QuestionMark.bmp", "Face1.bmp", "Face2.bmp", "Face3.bmp"}) {
      QByteArray b;
      ASSERT_TRUE(ReadFileBytes(SourceDir() + "/data/Graphics/" + pic, &b));
      dir.write(QString("Graphics/") + pic, b);
    }
    // Row 4 is the catalogue row of "Simple Past Regular", and 2 matches the two one-point items
    // of the file written below; otherwise the good folder would already report a MaxScore
    // mismatch.
    setMaxScore(4, 2);
    // Type 1 header with item count 2, two items, then the closing "0" line the file format
    // expects.
    dir.write("Exercises/Simple Past Regular.txt",
              "1,1,Write the past.,Grammar:,2\r\nwalk,walked\r\nplay,played\r\n0\r\n");
  }

  // Takes a 1-based row. Splitting on '\n' leaves each '\r' on its line, so the last field is
  // rewritten with "\r" added back to keep CRLF ends; for example setMaxScore(4, 99) turns row 4's
  // last field into "99\r". The row must exist and its last field must be the MaxScore.
  void setMaxScore(int row, int value) {
    QList<QByteArray> lines = catalogue.split('\n');
    QList<QByteArray> f = lines[row - 1].split(',');
    f.last() = QByteArray::number(value) + "\r";
    lines[row - 1] = f.join(',');
    catalogue = lines.join('\n');
    dir.write("Notes/Exercise List.txt", catalogue);
  }

  // Partial by default: missing exercise, word list and notes files are not reported, but
  // unreadable ones are.
  QStringList check(bool partial = true) { return CheckCourse(dir.path(), partial); }

  // Its path() already ends in a separator, since relative names such as "Exercises/..." are
  // appended to it directly.
  TempProgramFolder dir;
  // Tracks what was last written to Notes/Exercise List.txt, so tests can compare against it.
  QByteArray catalogue;
};

// With every present file consistent and missing files skipped, the report is empty.
TEST_F(CourseCheck, AGoodPartialCourseHasNoProblems) {
  EXPECT_EQ(check(), QStringList());
}

// A full check reports the missing files of each folder kind, but never the one exercise that is
// present.
TEST_F(CourseCheck, AFullCheckNamesEveryMissingFile) {
  QStringList p = check(false);
  EXPECT_TRUE(p.contains("Exercises/A or An.txt: the file is missing"));
  EXPECT_TRUE(p.contains("Word_lists/Sickness.txt: the file is missing"));
  EXPECT_TRUE(p.contains("Notes/Reports.txt: the file is missing"));
  // Joining the lines lets one contains() cover every line of the report.
  EXPECT_FALSE(p.join('\n').contains("Simple Past Regular"));
}

// Each case breaks one thing, and exactly one report line must start with its expected text, so a
// problem reported twice also fails.
TEST_F(CourseCheck, BrokenCopiesAreCaughtWithFileAndLine) {
  // LinkedToItself replaces the path with a symbolic link to itself, which exists but cannot be
  // read.
  enum Make { Written, LinkedToItself };
  struct {
    const char* name;
    const char* file;
    QByteArray bytes;
    const char* expected;  // the start of a line of the report
    // Written unless a case says otherwise.
    Make make = Written;
  } cases[] = {
      {"wrong MaxScore", "Exercises/Simple Past Regular.txt", "1,1,i,Grammar:,1\r\nwalk,walked\r\n0\r\n",
       "Notes/Exercise List.txt:4: row 4 (\"Simple Past Regular\") has MaxScore 2; the file can score 1"},
      {"bad number", "Exercises/Simple Past Regular.txt",
       "1,1,i,p,2\r\nwalk,walked\r\nplay,played\r\nnone\r\n",
       "Exercises/Simple Past Regular.txt:4: \"none\" is not a whole number"},
      {"short file", "Exercises/Simple Past Regular.txt", "1,1,i,p,2\r\nwalk,walked\r\n",
       "Exercises/Simple Past Regular.txt:3: the file ends too early"},
      {"left-over fields", "Exercises/Simple Past Regular.txt", "1,1,i,p,2\r\na,b\r\nc,d\r\n0\r\ne,f\r\n",
       "Exercises/Simple Past Regular.txt:5: 2 fields are left over after what the file's counts say"},
      {"forced type", "Exercises/Present Simple.txt", "3,0,i,p,1\r\nq,a,b\r\n",
       "Exercises/Present Simple.txt:1: type 3 cannot run \"Present Simple\"; its rules need type 7"},
      {"empty gap answer outside A or The ?", "Exercises/Gap Fill.txt", "7,0,i,p,2\r\na,b,c,d\r\na,,c,d\r\n",
       "Exercises/Gap Fill.txt:3: item 2 has an empty field 2"},
      {"help page the type has not", "Exercises/Relative Pronouns.txt", "13\r\n1,i,p,1\r\na,b,c,d,\r\n",
       "Exercises/Relative Pronouns.txt:2: HelpKind 1 has no Help page in a type-13 exercise"},
      {"letter to type not small", "Exercises/Find the Letter.txt",
       "1,0,i,p,2\r\nb_t,bat,a\r\nc_t,cat,A\r\n0\r\n",
       "Exercises/Find the Letter.txt:3: item 2: the letter to type must be one small letter"},
      {"link-up box too wide", "Exercises/Word Link-up.txt", "17,0,i,p,2\r\na,bc,d,e,f\r\ng,hij,k,l,m\r\n",
       "Exercises/Word Link-up.txt:3: item 2: the box holds at most 2 letters"},
      {"word formation gap without its word", "Exercises/Word Formation Text 1.txt",
       "25,0,i,p,2\r\nA,b,c,d\r\nThe ,man, went,\r\n",
       "Exercises/Word Formation Text 1.txt:3: line 2 has a gap but no word to form it from"},
      {"UTF-8 text", "Exercises/Simple Past Regular.txt", "1,1,i,p,2\r\ncaf\xC3\xA9,x\r\nb,c\r\n0\r\n",
       "Exercises/Simple Past Regular.txt:2: the text looks like UTF-8; save the file as Windows-1252"},
      {"byte Windows-1252 leaves unassigned", "Exercises/Simple Past Regular.txt",
       "1,1,i,p,2\r\nwalk,walked\r\nplay,pl\x8Dyed\r\n0\r\n",
       "Exercises/Simple Past Regular.txt:3: the byte 0x8D has no Windows-1252 character"},
      {"saved as UTF-8 with a byte-order mark", "Exercises/Simple Past Regular.txt",
       "\xEF\xBB\xBF"
       "1,1,i,p,2\r\nwalk,walked\r\nplay,played\r\n0\r\n",
       "Exercises/Simple Past Regular.txt:1: the text looks like UTF-8; save the file as Windows-1252"},
      {"NUL in a text", "Exercises/Simple Past Regular.txt",
       QByteArray("1,1,i,p,2\r\nwalk,walked\r\nplay,pla") + '\0' + "yed\r\n0\r\n",
       "Exercises/Simple Past Regular.txt:3: the text holds a NUL byte, shown here as <NUL>: "
       "\"play,pla<NUL>yed\""},
      {"NUL in a number", "Exercises/Simple Past Regular.txt",
       QByteArray("1,1,i,p,2") + '\0' + " items\r\nwalk,walked\r\nplay,played\r\n0\r\n",
       "Exercises/Simple Past Regular.txt:1: \"2<NUL> items\" is not a whole number"},
      {"reading marker missing", "Exercises/Alligators.txt",
       "21,0,i,p,1,9,0,x\r\nno markers\r\n" + QByteArray("a,b,c,d\r\n").repeated(9),
       "Exercises/Alligators.txt:3: the text has no gap marker \"1....(\""},
      {"notes file of the wrong size", "Notes/Simple Past Irregular.txt", "go,went,gone\r\n",
       "Notes/Simple Past Irregular.txt:2: it must hold 150 rows of 3 fields; it holds 3 fields"},
      {"word list too small", "Word_lists/Trees.txt", "3\r\noak,ash,elm\r\n",
       "Word_lists/Trees.txt:1: the word search needs 20 different entries; there are 3"},
      {"word list entry without a letter", "Word_lists/Birds.txt",
       "21\r\n" + QByteArray("--,").repeated(1) +
           "a1,a2,a3,a4,a5,a6,a7,a8,a9,b1,b2,b3,b4,b5,b6,b7,b8,b9,c1,c2\r\n",
       "Word_lists/Birds.txt:2: entry 1 has no letter"},
      {"notes file outside Notes", "Exercises/Simple Past Regular.txt",
       "1,2,../Users/anna,i,p,2\r\na,b\r\nc,d\r\n0\r\n",
       "Exercises/Simple Past Regular.txt:1: the notes file name \"../Users/anna\" is not a plain file name"},
      {"essay topics short", "Notes/Letters.txt", "3\r\nOne\r\n",
       "Notes/Letters.txt:3: the file ends too early"},
      {"broken picture", "Graphics/Face1.bmp", "not a picture",
       "Graphics/Face1.bmp: the picture cannot be loaded"},
      // A partial check passes over missing files, never over ones it cannot read.
      {"exercise file linked to itself", "Exercises/A or An.txt", "",
       "Exercises/A or An.txt: the file cannot be read: ", LinkedToItself},
      {"folder linked to itself", "Word_lists", "",
       "Word_lists/Birds.txt: the file cannot be read: ", LinkedToItself},
  };
  for (const auto& c : cases) {
    // c.file is relative; dir.path() supplies the trailing separator.
    const QString path = dir.path() + c.file;
    if (c.make == LinkedToItself) {
      // Clears a folder standing at the path (the Word_lists case) so the link can take its name;
      // with no folder there, nothing changes.
      QDir(path).removeRecursively();
      // The expected report for the folder case names Word_lists/Birds.txt, so the checker reaches
      // that file through the looping link.
      ASSERT_TRUE(QFile::link(path, path)) << c.name;
    } else {
      // Overwrites the good copy, or adds a file the good folder lacks.
      dir.write(c.file, c.bytes);
    }
    // This notes file is read only when an exercise names it: the header "1,2,Simple Past
    // Irregular,..." points the exercise at it, so the partial check opens it.
    if (QString(c.file) == "Notes/Simple Past Irregular.txt")
      dir.write("Exercises/Simple Past Irregular.txt", "1,2,Simple Past Irregular,i,p,1\r\ngo,went\r\n0\r\n");
    const QStringList p = check();
    // Only a prefix is compared, because unreadable-file reports end with the system's error text.
    const QString expected = QString::fromLatin1(c.expected);
    // Counting prefix matches, not plain contains(), is what makes a duplicated report fail.
    EXPECT_EQ(
        std::count_if(p.begin(), p.end(), [&](const QString& line) { return line.startsWith(expected); }), 1)
        << c.name << ":\n"
        << p.join('\n').toStdString();
    // Back to the good course for the next case; a link goes, not what it points to.
    QFile::remove(path);
    // The helper exercise is removed as well, or it would make later cases read the notes file.
    QFile::remove(dir.path() + "Exercises/Simple Past Irregular.txt");
    // Restores the catalogue, the pictures and the exercise that a case may have overwritten; a
    // removed Word_lists folder stays gone, which a partial check passes over.
    SetUp();
  }
}

// Items stand one to a line: a typo is reported on its own line, and nothing the reader
// stumbles on after it is.
TEST_F(CourseCheck, TyposAreReportedOnTheLineWhereTheyWereMade) {
  // One well-formed item line with four quoted fields, the count every item of these Gap Fill
  // files has.
  const QByteArray good = "\"My brother\",\"works\",\"in a bank\",\"(work)\"\r\n";
  auto gapFill = [&](const QByteArray& line9) {
    QByteArray file = "7,0,\"Type the verb.\",\"Grammar:\",10\r\n";
    for (int line = 2; line <= 11; ++line) file += line == 9 ? line9 + "\r\n" : good;
    return file;
  };
  auto alligators = [](const QByteArray& line9) {
    QByteArray file =
        "21,0,i,p,2,9,0,x\r\n\"1....(....) 2....(....) 3....(....) 4....(....) 5....(....)\"\r\n"
        "\"6....(....) 7....(....) 8....(....) 9....(....)\"\r\n";
    for (int line = 4; line <= 12; ++line)
      file += (line == 9 ? line9 : QByteArray("\"in\",\"on\",\"at\",\"by\"")) + "\r\n";
    return file;
  };
  struct {
    const char* name;
    const char* file;
    QByteArray bytes;
    const char* message;  // of the report on line 9
  } cases[] = {
      {"unclosed quote", "Exercises/Gap Fill.txt", gapFill("\"My brother\",\"works\",\"in a bank,(work)"),
       "a quote opens here and is not closed on this line"},
      {"a field too many", "Exercises/Gap Fill.txt",
       gapFill("\"My brother\",\"works\",\"in\",\"a bank\",\"(work)\""),
       "this line has 5 fields; the items of this file have 4"},
      {"a field too few", "Exercises/Gap Fill.txt", gapFill("\"My brother\",\"works\",\"(work)\""),
       "this line has 3 fields; the items of this file have 4"},
      {"a missing comma", "Exercises/Gap Fill.txt",
       gapFill("\"My brother\" \"works\",\"in a bank\",\"(work)\""),
       "this line has 3 fields; the items of this file have 4"},
      {"text after a closing quote", "Exercises/Gap Fill.txt",
       gapFill("\"My brother\"s,\"works\",\"in a bank\",\"(work)\""),
       "text after a closing quote is dropped: s"},
      {"an option too few in a question", "Exercises/Alligators.txt", alligators("\"in\",\"on\",\"at\""),
       "this line has 3 fields; the questions of this file have 4"},
  };
  for (const auto& c : cases) {
    dir.write(c.file, c.bytes);
    const QStringList p = check();
    // The trailing ':' keeps the filter to this file's located reports.
    const QString file = QString::fromLatin1(c.file) + ':';
    const QStringList inFile = p.filter(file);
    // Report lines have the form "file:9: message".
    EXPECT_TRUE(inFile.contains(file + "9: " + c.message)) << c.name << ":\n" << p.join('\n').toStdString();
    EXPECT_EQ(inFile.filter(file + "9: ").size(), inFile.size()) << c.name << ":\n"
                                                                 << p.join('\n').toStdString();
    // Partial checks skip missing files, so the next case starts clean.
    QFile::remove(dir.path() + c.file);
  }
}

// A file saved as UTF-8 with a byte-order mark and LF ends comes back byte for byte; one
// with a character Windows-1252 lacks is left alone, with the line named.
// Each small file lets one wrong answer through (or risks a right one), beside an item
// that is fine; the warning names the item's line and nothing else in the file.
TEST_F(CourseCheck, AnswersACheckLetsThroughAreWarnedOfOnTheirLines) {
  struct {
    const char* name;
    const char* file;
    QByteArray bytes;
    QByteArray refused;  // Notes/Refused forms.txt
    // Start of the one warning expected; the warning may go on after it.
    const char* expected;
  } cases[] = {
      {"prompt typed back", "Exercises/Verbs from Nouns.txt",
       "1,1,i,p,2\r\nbeauty,beautify\r\nvalue,evaluate\r\n0\r\n", "",
       "Exercises/Verbs from Nouns.txt:3: warning: item 2 accepts the prompt typed back unchanged: "
       "\"value\""},
      {"box left as it starts", "Exercises/Add One Letter.txt",
       "11,0,i,p,2\r\nlow,slow,s\r\nhat,that,that\r\n", "",
       "Exercises/Add One Letter.txt:3: warning: item 2 accepts the box left as it starts: \"that\""},
      {"transformation without its key word", "Exercises/Transformation Exercise A.txt",
       "23,0,i,p,2\r\n\"It may rain later.\",It,might rain,later.,(MIGHT)\r\n"
       "\"They finished their exams and went home.\",They went home,after they had finished,their "
       "exams.,(HAD)\r\n",
       "",
       "Exercises/Transformation Exercise A.txt:3: warning: item 2 accepts \"after finishing\", which lacks "
       "the key word HAD"},
      {"refused form from a rule", "Exercises/Adjectives from Verbs.txt",
       "1,1,i,p,2\r\nbore,boring\r\nworry,worrying\r\n0\r\n", ",worryed,a misspelling of worried\r\n",
       "Exercises/Adjectives from Verbs.txt:3: warning: item 2 accepts \"worryed\" (the participle rule), a "
       "form the "
       "course refuses: a misspelling of worried"},
      {"refused where the hint rules it out", "Exercises/Future Tense.txt",
       "7,0,i,p,2\r\nWe,are going,to Spain tomorrow.,(going to: go)\r\nWe,are going,to Spain "
       "tomorrow.,(present: go)\r\n",
       "Future Tense,will go,the hint asks for the present continuous,present\r\n",
       "Exercises/Future Tense.txt:3: warning: item 2 accepts \"will go\" (the list of variants), a form the "
       "course "
       "refuses: the hint asks for the present continuous"},
      {"a spoken short form made by a rule", "Exercises/Future Tense.txt",
       "7,0,i,p,2\r\nI,will post,it tomorrow.,(will: post)\r\nYour parcel,will arrive,tomorrow.,(will: "
       "arrive)\r\n",
       "",
       "Exercises/Future Tense.txt:3: warning: item 2 accepts \"'ll arrive\" (short or long form), and "
       "\"parcel'll\" is a short form written English does not use"},
      {"a closing mark alone after the gap", "Exercises/Gap Fill.txt",
       "7,0,i,p,2\r\nShe,lives,in Leeds.,(live)\r\nWhere,do you live,?,(live)\r\n", "",
       "Exercises/Gap Fill.txt:3: warning: item 2: only \"?\" follows the gap"},
      {"a sentence that ends at the gap", "Exercises/Gap Fill.txt",
       "7,0,i,p,2\r\nShe,lives,in Leeds.,(live)\r\nIt is,stale,. Buy a new one.,(old)\r\n", "",
       "Exercises/Gap Fill.txt:3: warning: item 2: a closing \".\" follows the gap"},
  };
  QByteArray shortForms;
  // The short-form case needs the real list of written short forms to judge "parcel'll".
  ASSERT_TRUE(ReadFileBytes(SourceDir() + "/data/Notes/Written short forms.txt", &shortForms));
  dir.write("Notes/Written short forms.txt", shortForms);
  for (const auto& c : cases) {
    dir.write(c.file, c.bytes);
    // Rewritten for every case, empty when a case needs no refused forms, so no earlier case's
    // entries carry over.
    dir.write("Notes/Refused forms.txt", c.refused);
    QStringList warnings;
    // The third argument collects warnings apart from the problems; the problem list returned is
    // ignored here.
    CheckCourse(dir.path(), true, &warnings);
    // ASSERT stops the test here, because warnings[0] below needs a warning to exist; the item
    // that is fine must add none.
    ASSERT_EQ(warnings.size(), 1) << c.name << ":\n" << warnings.join('\n').toStdString();
    EXPECT_TRUE(warnings[0].startsWith(QString::fromLatin1(c.expected))) << c.name << ":\n"
                                                                         << warnings[0].toStdString();
    QFile::remove(dir.path() + c.file);
  }
}

// What --accepts shows: the stored answers, then each one a rule adds with the rule, as a
// learner would type it, and the warnings of the item asked for.
TEST_F(CourseCheck, AcceptsListsWhatEachItemTakes) {
  // Type 10: each item holds the right order, an empty field, the scrambled sentence shown, then
  // "x".
  dir.write("Exercises/Adjectives Word Order.txt",
            "10,0,i,p,2\r\n\"He has a red car.\",\"\",\"He has a car red.\",x\r\n"
            "\"We saw an amazing new American film.\",\"\",\"We saw a new American amazing film.\",x\r\n");
  // A refused form with an empty first field; the other-orders rule still produces "a amazing",
  // which gives the one warning below.
  dir.write("Notes/Refused forms.txt", ",a amazing,a before a vowel\r\n");
  // Item 0 asks for every item: each heads a "file:line: item n:" line, stored answers follow
  // indented four spaces, and rule-made ones are marked "  + " with the rule in parentheses.
  const AcceptsListing all = ListAccepted(dir.path() + "Exercises/Adjectives Word Order.txt", 0);
  const QString file = dir.path() + "Exercises/Adjectives Word Order.txt";
  EXPECT_EQ(all.lines.join('\n').toStdString(),
            QStringList({file + ":2: item 1: He has a car red. x", "    He has a red car.",
                         file + ":3: item 2: We saw a new American amazing film. x",
                         "    We saw an amazing new American film.",
                         "  + We saw a amazing new American film.  (the list of other orders)"})
                .join('\n')
                .toStdString());
  EXPECT_EQ(all.warnings.size(), 1);
  // Item 1 alone gives its heading and its one stored answer; the warning belongs to item 2, so
  // none is shown.
  const AcceptsListing one = ListAccepted(file, 1);
  EXPECT_EQ(one.lines.size(), 2);
  EXPECT_TRUE(one.warnings.isEmpty());
  // Asking past the item count returns a problem, not lines.
  EXPECT_EQ(ListAccepted(file, 3).problems, QStringList(file + ": there is no item 3"));
}

TEST_F(CourseCheck, NormaliseRewritesWholeFilesOrNone) {
  // The target form: Windows-1252 bytes with CRLF ends. Every accepted input below must come back
  // as exactly these bytes.
  const QByteArray original =
      "1,1,\"Write the past.\",\"Grammar:\",2\r\n\"caf\xE9\",\"\x93"
      "costs \x80\x33 or \xA3\x32\x94\"\r\n"
      "\"it\x92s\",\"na\xEFve\"\r\n0\r\n";
  // The same text as UTF-8 with LF ends, derived from the original so the two forms agree by
  // construction.
  QByteArray utf8 = DecodeCp1252(original).toUtf8();
  utf8.replace("\r\n", "\n");
  struct {
    const char* name;
    QByteArray bytes;
    QByteArray expected;  // empty: refused
    int line = 0;         // of the refusal
  } cases[] = {
      {"UTF-8 with a byte-order mark and LF ends", "\xEF\xBB\xBF" + utf8, original},
      {"Windows-1252 with LF ends", QByteArray(original).replace("\r\n", "\n"), original},
      {"Windows-1252 with CR ends", QByteArray(original).replace("\r\n", "\r"), original},
      {"already right", original, original},
      {"a character without a Windows-1252 form", "a\nb\nc \xE2\x86\x92 d\n", "", 3},
  };
  for (const auto& c : cases) {
    QList<LoadProblem> problems;
    // An empty optional means the whole file is refused; nothing is half converted.
    const std::optional<QByteArray> out = NormaliseText(c.bytes, &problems);
    // A refusal reports one problem, on the line holding the character with no Windows-1252 form.
    if (c.expected.isEmpty()) {
      EXPECT_FALSE(out) << c.name;
      ASSERT_EQ(problems.size(), 1) << c.name;
      EXPECT_EQ(problems[0].line, c.line) << c.name;
      EXPECT_EQ(problems[0].message, QString::fromUtf8("\"\xE2\x86\x92\" has no Windows-1252 form"))
          << c.name;
    } else {
      // Converted files come back byte for byte and carry no problems.
      ASSERT_TRUE(out) << c.name;
      EXPECT_EQ(*out, c.expected) << c.name;
      EXPECT_TRUE(problems.isEmpty()) << c.name;
    }
  }

  // On a course folder: the converted file is rewritten, the refused one untouched.
  const QByteArray refused =
      "3\n\"Anna\"\n\"Zo\xC3\xAB\"\n\"\xC5\x81\xC3\xB3"
      "d\xC5\xBA\"\n";
  // This exercise should be converted and rewritten.
  dir.write("Exercises/Simple Past Regular.txt", "\xEF\xBB\xBF" + utf8);
  dir.write("Notes/Letters.txt", refused);
  // The catalogue and the pictures are already in the target form, so only the exercise may appear
  // in changed.
  const NormaliseReport report = NormaliseCourse(dir.path());
  EXPECT_EQ(report.changed, QStringList{"Exercises/Simple Past Regular.txt"});
  EXPECT_EQ(report.problems,
            QStringList{QString::fromUtf8(
                "Notes/Letters.txt:4: \"\xC5\x81\" has no Windows-1252 form; the file is left as it was")});
  QByteArray bytes;
  ASSERT_TRUE(ReadFileBytes(dir.path() + "Exercises/Simple Past Regular.txt", &bytes));
  // Rewritten in place as Windows-1252 with CRLF ends.
  EXPECT_EQ(bytes, original);
  ASSERT_TRUE(ReadFileBytes(dir.path() + "Notes/Letters.txt", &bytes));
  // A refused file keeps its bytes unchanged.
  EXPECT_EQ(bytes, refused);
}

TEST_F(CourseCheck, CatalogueRowsMustFollowTheMenu) {
  QByteArray bad = catalogue;
  // Row 27's title no longer matches its menu caption.
  bad.replace("27,\"A or The ?\"", "27,\"A or The\"");
  // The "\r\n" prefix ties the match to the start of row 2, so only that row's number changes.
  bad.replace("\r\n2,\"Present Continuous\"", "\r\n3,\"Present Continuous\"");
  dir.write("Notes/Exercise List.txt", bad);
  const QStringList p = check();
  EXPECT_TRUE(p.contains(
      "Notes/Exercise List.txt:27: row 27 is titled \"A or The\"; the menu entry needs \"A or The ?\""))
      << p.join('\n').toStdString();
  EXPECT_TRUE(p.contains("Notes/Exercise List.txt:2: row 2 has the number 3; it must be 2"))
      << p.join('\n').toStdString();
}

TEST_F(CourseCheck, FixMaxScoreWritesWhatTheFilesCanScore) {
  setMaxScore(4, 99);
  QString error;
  // Returns how many rows it rewrote: here only row 4, from 99 to the 2 its file can score.
  EXPECT_EQ(FixMaxScores(dir.path(), &error), 1);
  EXPECT_EQ(check(), QStringList());
  QByteArray after;
  ASSERT_TRUE(ReadFileBytes(dir.path() + "Notes/Exercise List.txt", &after));
  // Writes the expected catalogue into both the member and the file; after was read before this,
  // so the comparison still tests FixMaxScores' output.
  setMaxScore(4, 2);
  EXPECT_EQ(after, catalogue) << "only that number changes, CRLF kept";
}

}  // namespace

// Outside the fixture: a copy of the bundled course must pass the full check, missing files
// included.
TEST(BundledCourse, PassesTheFullCheck) {
  TempProgramFolder folder;
  folder.copyBundledCourse();
  EXPECT_EQ(CheckCourse(folder.path(), false), QStringList());
}
