#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "support/test_support.h"
#include "users/settings.h"
#include "users/users_folder.h"

namespace {

// A folder nothing can be written into, even as root: a plain file where it should be.
void Block(const QString& folder) {
  QDir(folder).removeRecursively();
  QFile f(folder.endsWith('/') ? folder.chopped(1) : folder);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(UsersFolder, ChoiceAsATable) {
  enum Place { Own, Set, Personal };
  struct Case {
    const char* what;
    bool ownWritable;
    const char* setting;  // nullptr: no Quorvane.ini
    bool setWritable;
    bool personalWritable;
    Place chosen;
    const char* noticeWords;  // empty: no notice
  };
  const Case cases[] = {
      {"a copied program folder keeps its layout", true, "[Folders]\nUsers=shared", true, true, Own, ""},
      {"read-only program folder, no setting", false, nullptr, true, true, Personal, ""},
      {"read-only program folder, the administrator's folder", false, "[folders]\nusers=shared", true, true, Set, ""},
      {"the administrator's folder cannot be written", false, "[Folders]\nUsers=shared", false, true, Personal,
       "cannot be written"},
      {"nothing can be written", false, nullptr, true, false, Own, "scores cannot be kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempProgramFolder program, home;
    if (!c.ownWritable) Block(program.path() + "Users");
    if (c.setting) program.write(kSettingsFileName, c.setting);
    if (!c.setWritable) Block(program.path() + "shared");
    if (!c.personalWritable) Block(home.path() + "Users");
    const UsersFolderChoice choice = ChooseUsersFolder(program.path(), ReadSettingsFile(program.path()), home.path());
    const QString expected = c.chosen == Own ? program.path() + "Users/"
                             : c.chosen == Set ? program.path() + "shared/"
                                               : home.path() + "Users/";
    EXPECT_EQ(choice.folder, expected);
    if (*c.noticeWords) {
      EXPECT_TRUE(choice.notice.contains(c.noticeWords)) << choice.notice.toStdString();
    } else {
      EXPECT_TRUE(choice.notice.isEmpty()) << choice.notice.toStdString();
    }
  }
}

}  // namespace
