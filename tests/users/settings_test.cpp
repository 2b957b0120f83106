#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "support/test_support.h"
#include "users/settings.h"

namespace {

TEST(Settings, MasterPasswordFailsClosed) {
  enum Kind { Missing, Text, Folder, DanglingLink };
  struct Case {
    const char* what;
    Kind kind;
    QByteArray bytes;
    QString password;
  };
  const Case cases[] = {
      {"no file", Missing, {}, "quillfen"},
      {"no entry", Text, "[Other]\r\nx=1\r\n", "quillfen"},
      {"empty value", Text, "[Accounts]\r\nMasterPassword=\r\n", ""},
      {"keys without regard to case", Text, "[accounts]\nmasterpassword=\n", ""},
      {"section in capitals", Text, "[ACCOUNTS]\r\nMASTERPASSWORD=opal77\r\n", "opal77"},
      {"quoted, with a comma", Text, "[Accounts]\r\nMasterPassword=\"my, word\"\r\n", "my, word"},
      {"comments and a byte-order mark", Text, "\xEF\xBB\xBF; set up by the office\r\n[Accounts]\r\nMasterPassword=x\r\n",
       "x"},
      {"UTF-8 accent", Text, "[Accounts]\r\nMasterPassword=caf\xC3\xA9\r\n", QString::fromUtf8("caf\xC3\xA9")},
      // Saved as Windows-1252: never read as a shorter password.
      {"not UTF-8", Text, "[Accounts]\r\nMasterPassword=caf\xE9\r\n", ""},
      {"a NUL byte", Text, QByteArray("[Accounts]\r\nMasterPassword=ab\0cd\r\n", 34), ""},
      {"damaged line", Text, "[Accounts]\r\nMasterPassword opal77\r\n", ""},
      {"a folder", Folder, {}, ""},
      {"a dangling link", DanglingLink, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempProgramFolder folder;
    const QString path = folder.path() + kSettingsFileName;
    if (c.kind == Text) folder.write(kSettingsFileName, c.bytes);
    if (c.kind == Folder) QDir(folder.path()).mkdir(kSettingsFileName);
    if (c.kind == DanglingLink) QFile::link(folder.path() + "nowhere.ini", path);
    EXPECT_EQ(ReadMasterPassword(folder.path()), c.password);
  }
}

}  // namespace
