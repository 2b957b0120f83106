#include "users/users_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include "users/settings.h"

namespace {
QString WithSeparator(const QString& folder) { return folder.endsWith(u'/') ? folder : folder + u'/'; }
}  // namespace

bool FolderCanBeWritten(const QString& folder) {
  if (folder.isEmpty() || !QDir().mkpath(folder) || !QFileInfo(folder).isDir()) return false;
  // Permissions say little on shared or mounted folders: only a real file settles it.
  QTemporaryFile probe(WithSeparator(folder) + QStringLiteral(".quorvane-probe-XXXXXX"));
  return probe.open();
}

UsersFolderChoice ChooseUsersFolder(const QString& programFolder, const SettingsFile& settings,
                                    const QString& userDataFolder) {
  const QString own = WithSeparator(programFolder) + QStringLiteral("Users/");
  if (FolderCanBeWritten(own)) return {own, {}};

  UsersFolderChoice choice;
  const QString set = settings.usable ? settings.values.value(QStringLiteral("folders/users")) : QString();
  if (!set.isEmpty()) {
    const QString folder = WithSeparator(QDir::cleanPath(QDir(programFolder).absoluteFilePath(set)));
    if (FolderCanBeWritten(folder)) return {folder, {}};
    choice.notice = QStringLiteral("The Users folder set in Quorvane.ini, %1, cannot be written.")
                        .arg(QDir::toNativeSeparators(folder));
  }
  const QString personal = userDataFolder.isEmpty() ? QString() : WithSeparator(userDataFolder) + QStringLiteral("Users/");
  if (FolderCanBeWritten(personal)) {
    choice.folder = personal;
    if (!choice.notice.isEmpty())
      choice.notice += QStringLiteral("\r\n\r\nLearners' records are kept in %1 instead.").arg(QDir::toNativeSeparators(personal));
    return choice;
  }
  choice.folder = own;  // nothing can be written: saving says so each time
  choice.notice = (choice.notice.isEmpty() ? QString() : choice.notice + QStringLiteral("\r\n\r\n")) +
                  QStringLiteral("No folder for learners' records can be written on this computer, so scores "
                                 "cannot be kept. Ask the administrator to set one in Quorvane.ini.");
  return choice;
}
