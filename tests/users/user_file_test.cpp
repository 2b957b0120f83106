/*
 * Checks the user record format through ParseUserFile, which returns a record or nothing along
 * with a problem that starts with "line N:", and UserFileBytes, which writes a record using a
 * given filler. The tests round-trip hand-written fixtures byte for byte and every printable
 * single-byte character in a password. They tell a hashed password line from a scrambled one and
 * check the characters DrawFiller draws. They also cover the problems reported for bad files, the
 * rules for names and passwords, lookup of files without regard to case, and records damaged at
 * random.
 */
#include "users/user_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "content/fields.h"
#include "support/file_damage.h"
#include "support/test_support.h"
#include "ui/random.h"
#include "users/password_hash.h"

namespace {
// Fixtures are read from the source tree. The check is an EXPECT, so a missing fixture yields
// empty bytes and the test fails later, at the parse.
QByteArray Fixture(const QString& name) {
  QByteArray bytes;
  EXPECT_TRUE(ReadFileBytes(SourceDir() + "/tests/users/fixtures/" + name, &bytes)) << name.toStdString();
  return bytes;
}

// Builds a record that sets only the password and the name, as the round-trip tests need.
UserFile Make(const QString& password, const QString& name) {
  UserFile f;
  f.Password = password;
  f.Name = name;
  return f;
}

// A fixed filler keeps the output the same on every run. Its 24 characters match the length
// DrawFiller is checked to give.
const QString kFiller = QStringLiteral("abcdefghijkl0123456789@Z");
}  // namespace

TEST(UserFile, HandWrittenFilesReadAndWriteBackByteForByte) {
  struct Case {
    const char* fixture;
    QString filler, password, name;
    int slot, score;
  };
  // The filler is not part of the parsed record, so each fixture's own filler must be passed back
  // in to reproduce its exact bytes.
  const Case cases[] = {
      {"anna.txt", "K3q9Z@x7Lm2PaB8:cD5eF6gH", "Rose12", "Anna", 65, 3},
      // The scrambled "/" is a comma, so this password line is quoted.
      {"zoe.txt", "0123456789ABCDEFGHIJKLMN", QString::fromUtf8("/p\u00e9"),
       QString::fromUtf8("Zo\u00eb O'Brien"), 90, 32767},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const QByteArray bytes = Fixture(c.fixture);
    QString problem;
    const std::optional<UserFile> file = ParseUserFile(bytes, &problem);
    ASSERT_TRUE(file) << problem.toStdString();
    EXPECT_EQ(file->Password, c.password);
    EXPECT_EQ(file->Name, c.name);
    EXPECT_EQ(file->Scores[c.slot], c.score);
    EXPECT_EQ(file->Scores[3], -1);
    EXPECT_EQ(UserFileBytes(*file, c.filler), bytes);
  }
  const std::optional<UserFile> anna = ParseUserFile(Fixture("anna.txt"), nullptr);
  EXPECT_EQ(anna->Scores[1], 12);
  // Slot n is on line n + 2, after the password and name lines, so slot 130 is the last line of a
  // file holding 130 scores.
  EXPECT_EQ(anna->Scores[130], 0);
}

TEST(UserFile, EveryPrintableCharacterSurvivesAtOddAndEvenPositions) {
  // 0x7F is DEL, which passwords refuse. The other five skipped bytes have no character in
  // Windows-1252.
  for (int code = 0x20; code <= 0xFF; ++code) {
    if (code == 0x7F || code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D)
      continue;
    const QString c = DecodeCp1252(QByteArray(1, static_cast<char>(code)));
    SCOPED_TRACE(code);
    // The character stands at the first, second and fourth positions, so it is scrambled at both
    // an odd and an even position.
    const QString password = c + c + "x" + c;
    ASSERT_TRUE(PasswordProblem(password).isEmpty()) << PasswordProblem(password).toStdString();
    // Scrambled at an odd position "%" is a double quote, which an older line cannot hold;
    // older versions refused it, and the program now writes only hashes.
    if (c == "%") continue;
    const QByteArray bytes = UserFileBytes(Make(password, "Kim"), kFiller);
    QString problem;
    const std::optional<UserFile> back = ParseUserFile(bytes, &problem);
    ASSERT_TRUE(back) << problem.toStdString();
    EXPECT_EQ(back->Password, password);
    EXPECT_EQ(back->Name, "Kim");
    // Only a line the field syntax would split is quoted; every other keeps the plain layout.
    const QByteArray line1 = bytes.left(bytes.indexOf("\r\n"));
    EXPECT_EQ(line1.startsWith('"'), line1.mid(1, line1.size() - 2).contains(','));
    // Each password character takes one byte after the 24 filler characters, plus 2 bytes if the
    // line is quoted. For example, with c = "a" the password "aaxa" gives an unquoted line of 28
    // bytes.
    EXPECT_EQ(line1.size(), 24 + password.size() + (line1.startsWith('"') ? 2 : 0));
  }
}

// A hash goes on line 1 as it is, quoted for its commas, and reads back as a hash; the
// scrambled line of an older record never starts with "$", so the two are told apart.
TEST(UserFile, AHashLineReadsBackAndIsToldApartFromAnOlderLine) {
  // The password holds a comma, a percent sign and quotes, so any escaping the hash needs would
  // show up here.
  const std::optional<QString> hash = HashPassword("50%, \"quoted\"");
  ASSERT_TRUE(hash && IsPasswordHash(*hash));
  const QByteArray bytes = UserFileBytes(Make(*hash, "Kim"), kFiller);
  // The hash is written unchanged inside quotes, because its parameter list contains commas.
  EXPECT_TRUE(bytes.startsWith("\"$argon2id$v=19$")) << bytes.left(40).constData();
  QString problem;
  const std::optional<UserFile> back = ParseUserFile(bytes, &problem);
  ASSERT_TRUE(back) << problem.toStdString();
  EXPECT_EQ(back->Password, *hash);
  EXPECT_EQ(back->Name, "Kim");
  EXPECT_EQ(PasswordOfUserFile(bytes), *hash);
  EXPECT_TRUE(PasswordOpens("50%, \"quoted\"", back->Password));
  EXPECT_FALSE(PasswordOpens("50%, \"Quoted\"", back->Password));
  EXPECT_FALSE(PasswordOpens("", back->Password));

  const std::optional<UserFile> older = ParseUserFile(Fixture("anna.txt"), nullptr);
  ASSERT_TRUE(older);
  EXPECT_FALSE(IsPasswordHash(older->Password));
  // The fixture's scrambled password is compared with case, just as the hash is.
  EXPECT_TRUE(PasswordOpens("Rose12", older->Password));
  EXPECT_FALSE(PasswordOpens("rose12", older->Password));
}

TEST(UserFile, FillerUsesOnlyDigitsTheSevenSignsAndLetters) {
  // The seed makes the 200 draws the same on every run.
  SeedRandom(7);
  QString seen;
  for (int i = 0; i < 200; ++i) {
    const QString filler = DrawFiller();
    ASSERT_EQ(filler.size(), 24);
    seen += filler;
  }
  for (QChar c : seen) {
    const int code = c.unicode();
    // The allowed codes are digits 48..57, seven signs 58..64, capitals 65..90 and small letters
    // 97..122. The gap 91..96 lies between the capitals and the small letters.
    EXPECT_TRUE(code >= 48 && code <= 122 && !(code >= 91 && code <= 96)) << code;
  }
  // Drawing the edge characters of each group shows that the whole range is in use, not just a
  // part of it.
  EXPECT_TRUE(seen.contains('0') && seen.contains('@') && seen.contains('Z') && seen.contains('z'));
  UnpinRandom();
}

TEST(UserFile, FilesThatCannotBeReadBackSayWhere) {
  const QByteArray head = "K3q9Z@x7Lm2POrph.5aB8:cD5eF6gH\r\nAnna\r\n";
  // scores(count, last) gives count lines: count-1 lines of "-1", then last. For example,
  // scores(130, "1") makes a full set of 130 scores.
  auto scores = [](int count, const QByteArray& last) {
    QByteArray b;
    for (int i = 1; i < count; ++i) b += "-1\r\n";
    return b + last + "\r\n";
  };
  struct Case {
    const char* what;
    QByteArray bytes;
    int line;
  };
  const Case cases[] = {
      {"empty file", "", 1},
      {"password line too short", "K3q9Z@x7Lm2PaB8:cD5eF6g\r\nAnna\r\n" + scores(130, "1"), 1},
      {"a hash cut short", "\"$argon2id$\"\r\nAnna\r\n" + scores(130, "1"), 1},
      {"a hash with a foreign sign",
       "\"$argon2id$v=19$m=19456,t=2,p=1$a!b$c\"\r\nAnna\r\n" + scores(130, "1"), 1},
      {"no name", "K3q9Z@x7Lm2POrph.5aB8:cD5eF6gH\r\n", 2},
      {"too few scores", head + scores(129, "1"), 132},
      {"a word for a score", head + scores(5, "ten") + scores(125, "1"), 7},
      {"score below -1", head + scores(130, "-2"), 132},
      {"score above 32767", head + scores(130, "32768"), 132},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QString problem;
    EXPECT_FALSE(ParseUserFile(c.bytes, &problem));
    EXPECT_TRUE(problem.startsWith(QStringLiteral("line %1:").arg(c.line))) << problem.toStdString();
  }
  // Spaces around a number and LF line ends are fine.
  QByteArray lenient = head + scores(129, "-1") + " 25 \r\n";
  lenient.replace("\r\n", "\n");
  const std::optional<UserFile> file = ParseUserFile(lenient, nullptr);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Scores[130], 25);
}

TEST(UserFile, RefusedNames) {
  // The refused names include path separators, leading or trailing dots, field and shell signs,
  // and Windows device names written in any case or followed by an extension. One device name uses
  // a superscript digit.
  const char* refused[] = {"a/b",    "a\\b",        "..",        ".hidden", "name.", "a,b",  "\"quoted",
                           "a:b",    "a*b",         "a?b",       "a<b",     "a>b",   "a|b",  "tab\there",
                           "CON",    "nul",         "Com1",      "lpt9.x",  "aux",   "COM0", "lpt0",
                           "CONIN$", "conout$.txt", "Com\u00b9", "CLOCK$"};
  for (const char* name : refused) EXPECT_FALSE(UserNameProblem(QString::fromUtf8(name)).isEmpty()) << name;
  EXPECT_FALSE(UserNameProblem(QString::fromUtf8("\u03a9mega")).isEmpty());  // no Windows-1252 byte
  // A character beyond U+FFFF is named whole, not as half of itself.
  EXPECT_TRUE(
      UserNameProblem(QString::fromUtf8("Jo\U0001F600")).contains(QString::fromUtf8("\"\U0001F600\"")));
  // 41 characters are refused, while 40 are accepted below.
  EXPECT_FALSE(UserNameProblem(QString(41, 'a')).isEmpty());

  const char* accepted[] = {"Anna",       "Mary Jane", "O'Brien", "a.b",
                            "J.R. Smith", "Console",   "com10",   "teacher"};
  for (const char* name : accepted) EXPECT_EQ(UserNameProblem(QString::fromUtf8(name)), QString()) << name;
  EXPECT_EQ(UserNameProblem(QString::fromUtf8("Zo\u00eb \u0160imon")), QString());
  EXPECT_EQ(UserNameProblem(QString(40, 'a')), QString());
}

TEST(UserFile, RefusedPasswords) {
  const char* refused[] = {"tab\there", "line\nbreak", "del\x7f"};
  for (const char* p : refused) EXPECT_FALSE(PasswordProblem(QString::fromUtf8(p)).isEmpty()) << p;
  EXPECT_FALSE(PasswordProblem(QString::fromUtf8("\u03a9mega")).isEmpty());
  const char* accepted[] = {"a,b", "/slash", "pass word", "quote\"d", "(brackets)", "50%"};
  for (const char* p : accepted) EXPECT_EQ(PasswordProblem(QString::fromUtf8(p)), QString()) << p;
  // The euro sign is accepted because it has a Windows-1252 byte, unlike Ω.
  EXPECT_EQ(PasswordProblem(QString::fromUtf8("\u20acuro")), QString());
}

TEST(UserFile, FileKeyLowersOnlyAsciiCapitalsAndFilesMatchWithoutCase) {
  // Only ASCII capitals are lowered, so É stays as it is.
  EXPECT_EQ(FileKeyOf(QString::fromUtf8("Mary \u00c9LISE")), QString::fromUtf8("mary \u00c9lise"));
  TempProgramFolder folder;
  folder.activate();
  folder.write("Users/Teacher.txt", "x");
  // An existing file is found whatever the case of its name. With no file present, the path is
  // built from the name as given.
  EXPECT_EQ(UserFilePath("teacher"), folder.path() + "Users/Teacher.txt");
  EXPECT_EQ(UserFilePath("anna"), folder.path() + "Users/anna.txt");
}

// A damaged user file is refused with its line, or what is read back is a record that
// writes and reads back unchanged: a login never turns damage into lost scores.
TEST(UserFile, DamagedFilesAreRefusedOrSurviveTheirNextSave) {
  std::mt19937 rng(6);
  // Both generators are seeded, so the damage and the fillers repeat on every run.
  SeedRandom(6);
  for (const char* fixture : {"anna.txt", "zoe.txt"}) {
    const QByteArray bytes = Fixture(fixture);
    for (int i = 0; i < 400; ++i) {
      const QByteArray damaged = DamagedCopy(bytes, rng);
      QString problem;
      const std::optional<UserFile> file = ParseUserFile(damaged, &problem);
      if (!file) {
        ASSERT_TRUE(problem.startsWith("line ")) << problem.toStdString();
        continue;
      }
      // A record that is accepted never holds a score below -1 in slots 1 onward.
      for (int n = 1; n < kWorkRecordSlots; ++n) ASSERT_GE(file->Scores[n], -1);
      // A fresh filler is used, so the round trip cannot depend on the filler the fixture was
      // written with.
      const std::optional<UserFile> again = ParseUserFile(UserFileBytes(*file, DrawFiller()), &problem);
      ASSERT_TRUE(again) << problem.toStdString() << " from " << damaged.toHex().constData();
      ASSERT_EQ(again->Password, file->Password);
      ASSERT_EQ(again->Name, file->Name);
      ASSERT_EQ(again->Scores, file->Scores);
      // The quick password read on the damaged bytes must match the full parse, so a login check
      // and a later save see the same password.
      ASSERT_EQ(PasswordOfUserFile(damaged), file->Password);
    }
  }
}
