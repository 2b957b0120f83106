/*
 * Checks how the settings file is read, through a table of cases and one test of which file wins.
 * Each case builds one kind of thing at the settings path in a new temporary program folder, reads
 * it with ReadSettingsFile, and compares the master password returned with the expected one. It
 * also checks that SettingsProblemMessage is empty or holds the expected words and the full path.
 * The second test shows that a settings file in the program folder replaces the computer-wide one
 * passed as the second argument, rather than being merged with it.
 */
#include "users/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "support/test_support.h"

namespace {

TEST(Settings, MasterPasswordFailsClosed) {
  // Each Kind is one way to make the settings path: written text, a directory, a symlink to a
  // missing file, a symlink to /dev/zero, a named pipe, or text padded past a size limit.
  enum Kind { Missing, Text, Folder, DanglingLink, Zero, Pipe, Large };
  struct Case {
    const char* what;
    Kind kind;
    QByteArray bytes;
    QString password;
    const char* problem;  // words of the problem; empty: the file is sound
  };
  // Every case that expects a problem also expects an empty password, even where a sound
  // MasterPassword line comes first ("damaged line"). The NUL case gives its length, 34, because
  // the literal is cut at the zero byte otherwise: 12 for the section line, 15 for the key, 2, 1
  // NUL, 2, and 2 for the line end.
  const Case cases[] = {
      {"no file: switched off", Missing, {}, "", ""},
      {"no entry", Text, "[Other]\r\nx=1\r\n", "", ""},
      {"the shipped entry", Text, "[Accounts]\r\nMasterPassword=quillfen\r\n", "quillfen", ""},
      {"empty value", Text, "[Accounts]\r\nMasterPassword=\r\n", "", ""},
      {"keys without regard to case", Text, "[accounts]\nmasterpassword=opal\n", "opal", ""},
      {"section in capitals", Text, "[ACCOUNTS]\r\nMASTERPASSWORD=opal77\r\n", "opal77", ""},
      {"quoted, with a comma", Text, "[Accounts]\r\nMasterPassword=\"my, word\"\r\n", "my, word", ""},
      {"comments and a byte-order mark", Text,
       "\xEF\xBB\xBF; set up by the office\r\n[Accounts]\r\nMasterPassword=x\r\n", "x", ""},
      {"UTF-8 accent", Text, "[Accounts]\r\nMasterPassword=caf\xC3\xA9\r\n", QString::fromUtf8("caf\xC3\xA9"),
       ""},
      // Saved as Windows-1252: never read as a shorter password.
      {"not UTF-8", Text, "[Accounts]\r\nMasterPassword=caf\xE9\r\n", "", "UTF-8"},
      {"a NUL byte", Text, QByteArray("[Accounts]\r\nMasterPassword=ab\0cd\r\n", 34), "", "UTF-8"},
      {"damaged line", Text, "[Accounts]\r\nMasterPassword=x\r\n\r\nMasterPassword opal77\r\n", "", "line 4"},
      {"a key outside a section", Text, "MasterPassword=opal77\r\n", "", "line 1"},
      {"a folder", Folder, {}, "", "folder"},
      {"a dangling link", DanglingLink, {}, "", "link to nothing"},
      {"a link to /dev/zero", Zero, {}, "", "not a plain file"},
      {"a named pipe, with nobody writing", Pipe, {}, "", "not a plain file"},
      {"far too large", Large, {}, "", "larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempProgramFolder folder;
    const QString path = folder.path() + kSettingsFileName;
    if (c.kind == Text) folder.write(kSettingsFileName, c.bytes);
    if (c.kind == Folder) QDir(folder.path()).mkdir(kSettingsFileName);
    if (c.kind == DanglingLink) QFile::link(folder.path() + "nowhere.ini", path);
    // /dev/zero never reaches end of file, and opening a named pipe that has no writer blocks.
    // Both are expected to be refused as not a plain file.
    if (c.kind == Zero) QFile::link("/dev/zero", path);
    if (c.kind == Pipe) {
      // The assertion stops this test if the pipe cannot be made, so no later case runs against a
      // missing path.
      ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    if (c.kind == Large)
      folder.write(kSettingsFileName, "[Accounts]\nMasterPassword=x\n" + QByteArray(100000, ';'));
    const SettingsFile file = ReadSettingsFile(folder.path());
    EXPECT_EQ(MasterPasswordOf(file), c.password);
    const QString message = SettingsProblemMessage(file);
    // A problem is expected only when the string's first character is not the terminator.
    if (*c.problem) {
      EXPECT_TRUE(message.contains(c.problem)) << message.toStdString();
      EXPECT_TRUE(message.contains(path)) << message.toStdString();
    } else {
      EXPECT_TRUE(message.isEmpty()) << message.toStdString();
    }
  }
}

// The program folder's own file (a portable copy) stands in for the computer's whole.
TEST(Settings, TheProgramFoldersFileComesBeforeTheComputers) {
  TempProgramFolder program, etc;
  etc.write("Quorvane.ini", "[Accounts]\nMasterPassword=system\n[Folders]\nUsers=/srv/class\n");
  const QString system = etc.path() + "Quorvane.ini";
  // The second temporary folder holds the file passed in as the computer's settings path. The
  // program folder has no settings file yet, so that path is the one read.
  SettingsFile file = ReadSettingsFile(program.path(), system);
  EXPECT_EQ(file.path, system);
  EXPECT_EQ(MasterPasswordOf(file), "system");

  program.write(kSettingsFileName, "[Accounts]\nMasterPassword=portable\n");
  file = ReadSettingsFile(program.path(), system);
  EXPECT_EQ(file.path, program.path() + kSettingsFileName);
  EXPECT_EQ(MasterPasswordOf(file), "portable");
  // Values are keyed in lower case as section/key. The computer file's Users entry is absent, so
  // only the program folder's file is used.
  EXPECT_FALSE(file.values.contains("folders/users"));
}

}  // namespace
