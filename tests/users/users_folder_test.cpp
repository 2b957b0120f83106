/*
 * Checks ChooseUsersFolder, which picks where records live: the program folder's own Users folder,
 * a folder named in the settings file, or Users under a home path. Each table case builds fresh
 * temporary program and home folders and asserts the folder chosen, or an empty one when none is
 * chosen. It also checks the notice returned and that no missing folder is created. The other
 * tests cover how SettingFolder resolves the paths given in a setting, and how ExamineFolder tells
 * a folder without permission from a missing one.
 */
#include "users/users_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "support/test_support.h"
#include "users/settings.h"

namespace {

// A folder nothing can be written into, even as root: a plain file where it should be.
void Block(const QString& folder) {
  // A plain file at the folder's path, given without a trailing slash, makes creating a directory
  // there fail whatever the permissions.
  QDir(folder).removeRecursively();
  QFile f(folder.endsWith('/') ? folder.chopped(1) : folder);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(UsersFolder, ChoiceAsATable) {
  enum Place { Own, Set, Personal, Nowhere };
  enum SetState { Writable, Missing, NotAFolder };
  struct Case {
    const char* what;
    bool ownFolder;       // the program folder has a Users folder that can be written
    const char* setting;  // nullptr: no Quorvane.ini
    SetState set;
    bool personalWritable;
    Place chosen;
    const char* noticeWords;  // empty: no notice
  };
  // The cases show the order of preference: the program's own Users, then the setting, then the
  // personal folder. A set folder that is missing or is a file is still chosen, with a notice,
  // rather than falling back. A settings file that cannot name the folder means nothing is chosen.
  const Case cases[] = {
      {"a copied program folder keeps its layout", true, "[Folders]\nUsers=shared", Writable, true, Own, ""},
      {"no Users beside the program, no setting", false, nullptr, Writable, true, Personal, ""},
      {"the administrator's folder", false, "[folders]\nusers=shared", Writable, true, Set, ""},
      {"the administrator's folder is missing, and is not made", false, "[Folders]\nUsers=shared", Missing,
       true, Set, "does not exist"},
      {"the administrator's folder is a file", false, "[Folders]\nUsers=shared", NotAFolder, true, Set,
       "is not a folder"},
      {"a bad line elsewhere keeps the class's folder", false, "[Folders]\nUsers=shared\nwhat is this",
       Writable, true, Set, ""},
      {"a bad line and no folder: nowhere else either", false, "[Folders]\nUsers /srv/x", Writable, true,
       Nowhere, "Until the settings file is mended"},
      {"nothing can be written", false, nullptr, Writable, false, Nowhere, "scores cannot be kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempProgramFolder program, home;
    // Cases without their own folder remove any Users folder beside the program.
    if (!c.ownFolder) QDir(program.path() + "Users").removeRecursively();
    if (c.setting) program.write(kSettingsFileName, c.setting);
    // The setting "shared" is relative, so it resolves under the program folder, as the expected
    // path below shows.
    if (c.set == Writable) QDir(program.path()).mkdir("shared");
    if (c.set == NotAFolder) Block(program.path() + "shared");
    // A plain file at home/Users means the personal folder cannot be made.
    if (!c.personalWritable) Block(home.path() + "Users");
    const UsersFolderChoice choice =
        ChooseUsersFolder(program.path(), ReadSettingsFile(program.path()), home.path());
    const QString expected = c.chosen == Own        ? program.path() + "Users/"
                             : c.chosen == Set      ? program.path() + "shared/"
                             : c.chosen == Personal ? home.path() + "Users/"
                                                    : QString();
    EXPECT_EQ(choice.folder, expected);
    // Whatever is chosen, a Users folder must never be created beside the program.
    EXPECT_FALSE(QDir(program.path() + "Users").exists() && !c.ownFolder) << "made beside the program";
    if (c.set == Missing) {
      // A folder named by the setting but missing is reported, not created.
      EXPECT_FALSE(QDir(program.path() + "shared").exists()) << "made by the program";
    }
    if (*c.noticeWords) {
      EXPECT_TRUE(choice.notice.contains(c.noticeWords)) << choice.notice.toStdString();
    } else {
      EXPECT_TRUE(choice.notice.isEmpty()) << choice.notice.toStdString();
    }
  }
}

// A path in a notice stands on a line of its own, so the box never splits it.
TEST(UsersFolder, ANoticeKeepsThePathOnALineOfItsOwn) {
  TempProgramFolder program, home;
  QDir(program.path() + "Users").removeRecursively();
  program.write(kSettingsFileName, "[Folders]\nUsers=no such folder/Users\n");
  const UsersFolderChoice choice =
      ChooseUsersFolder(program.path(), ReadSettingsFile(program.path()), home.path());
  // The path has spaces and gains a trailing slash; it must sit between two CRLF pairs.
  EXPECT_TRUE(choice.notice.contains("\r\n" + program.path() + "no such folder/Users/\r\n"))
      << choice.notice.toStdString();
}

TEST(UsersFolder, SettingFoldersFromHomeAndFromTheProgramFolder) {
  // A leading ~ expands to the home folder, and other relative paths resolve against the program
  // folder. For example, "../records" from "/opt/q/" gives "/opt/records/". Every result ends with
  // a slash.
  EXPECT_EQ(SettingFolder("~/class", "/opt/q/"), QDir::homePath() + "/class/");
  EXPECT_EQ(SettingFolder("~", "/opt/q/"), QDir::homePath() + "/");
  EXPECT_EQ(SettingFolder("../records", "/opt/q/"), "/opt/records/");
  EXPECT_EQ(SettingFolder("/srv/x/", "/opt/q/"), "/srv/x/");
}

TEST(UsersFolder, AFolderWithoutPermissionIsToldApartFromAMissingOne) {
  // Root ignores permission bits, so the locked folder would read as writable.
  if (geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  TempProgramFolder program;
  QDir(program.path()).mkdir("locked");
  // Read and execute are left but write is removed, so the folder exists yet cannot be written.
  QFile::setPermissions(program.path() + "locked", QFile::ReadOwner | QFile::ExeOwner);
  EXPECT_EQ(ExamineFolder(program.path() + "locked/"), FolderState::NoPermission);
  EXPECT_EQ(ExamineFolder(program.path() + "gone/"), FolderState::Missing);
  // Write permission is restored so the temporary folder can be removed afterwards.
  QFile::setPermissions(program.path() + "locked", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
