/*
 * Picks the folder for learners' records and checks the teacher's folder, judging each folder by
 * actually creating a file in it. ChooseUsersFolder tries three places in turn: the program's own
 * Users folder, then the folder set in the settings, then a Users folder in the user's data
 * folder. It resolves set names through SettingFolder and tests each one with ExamineFolder,
 * collecting any messages for the learner in choice.notice. TeacherRefusal checks the teacher's
 * folder again when the teacher account is used.
 */
#include "users/users_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>

#include "content/fields.h"
#include "users/settings.h"

namespace {
// Adds a slash only when one is missing, so "a" becomes "a/" and "a/" stays as it is; callers
// append file names directly after it.
QString WithSeparator(const QString& folder) {
  return folder.endsWith(u'/') ? folder : folder + u'/';
}

// An installed program lives under /usr, which holds programs, never records (not even
// root's, for whom that folder could be written).
bool Installed(const QString& programFolder) {
  // canonicalFilePath follows links and is empty for a path that does not exist, in which case the
  // name as given is tested. A link /opt/q that points to /usr/share/q counts as installed.
  const QString real = QFileInfo(programFolder).canonicalFilePath();
  return (real.isEmpty() ? programFolder : real).startsWith(QStringLiteral("/usr/"));
}

QString Shown(const QString& folder) {
  return QDir::toNativeSeparators(folder);
}
}  // namespace

FolderState ExamineFolder(const QString& folder) {
  struct stat st;
  if (folder.isEmpty()) return FolderState::Missing;
  // The trailing slash is removed before calling stat, except on "/" itself, whose size is 1.
  const QString bare = folder.size() > 1 && folder.endsWith(u'/') ? folder.chopped(1) : folder;
  // EACCES means a folder on the way cannot be searched; ENOTDIR means part of the path is a file.
  if (::stat(QFile::encodeName(bare).constData(), &st) != 0)
    return errno == EACCES    ? FolderState::NoPermission
           : errno == ENOTDIR ? FolderState::NotAFolder
                              : FolderState::Missing;
  if (!S_ISDIR(st.st_mode)) return FolderState::NotAFolder;
  // Permissions say little on shared or mounted folders: only a real file settles it.
  QByteArray probe = QFile::encodeName(WithSeparator(folder) + QStringLiteral(".quorvane-probe-XXXXXX"));
  // mkstemp fills in the XXXXXX in place and creates a new file, so probe must be a writable copy.
  // The file is closed and removed at once. ENOENT here means the folder disappeared after the
  // stat call.
  const int fd = ::mkstemp(probe.data());
  if (fd < 0)
    return errno == ENOENT  ? FolderState::Missing
           : errno == EROFS ? FolderState::ReadOnly
                            : FolderState::NoPermission;
  ::close(fd);
  ::unlink(probe.constData());
  return FolderState::Writable;
}

QString SettingFolder(const QString& value, const QString& programFolder) {
  QString path = value;
  // Only "~" and "~/..." are expanded: "~" gives the home folder, and "~bob" is treated as a
  // relative name.
  if (path == u'~' || path.startsWith(QStringLiteral("~/"))) path = QDir::homePath() + path.mid(1);
  // A relative name is joined to the program folder and cleaned. With program folder "/opt/q" and
  // value "../shared", the result is "/opt/shared/".
  return WithSeparator(QDir::cleanPath(QDir(programFolder).absoluteFilePath(path)));
}

UsersFolderChoice ChooseUsersFolder(const QString& programFolder, const SettingsFile& settings,
                                    const QString& userDataFolder) {
  UsersFolderChoice choice;
  // The teacher's folder is resolved before any early return, so it is filled in whichever Users
  // folder wins.
  const QString teacher = settings.values.value(QStringLiteral("folders/teacher"));
  if (!teacher.isEmpty()) {
    choice.teacherFolder = SettingFolder(teacher, programFolder);
    // A learner's account may not look inside; only a folder that is not there is wrong.
    if (ExamineFolder(choice.teacherFolder) == FolderState::Missing)
      choice.notice = QStringLiteral("The teacher's folder set in %1").arg(kSettingsFileName) + kNewLine +
                      Shown(choice.teacherFolder) + kNewLine +
                      QStringLiteral(
                          "does not exist, so the teacher's password does not work. "
                          "Ask the administrator to create it.");
  }
  auto addNotice = [&choice](const QString& text) {
    // Separates successive notices with a blank line.
    choice.notice += (choice.notice.isEmpty() ? QString() : kNewLine + kNewLine) + text;
  };

  const QString own = WithSeparator(programFolder) + QStringLiteral("Users/");
  // The program's own folder is used only when the program is not installed, the folder exists,
  // and it can be written. In every other case the choice falls through without a notice.
  if (!Installed(programFolder) && QFileInfo(own).isDir() && ExamineFolder(own) == FolderState::Writable) {
    choice.folder = own;
    return choice;
  }

  const QString set = settings.values.value(QStringLiteral("folders/users"));
  if (!set.isEmpty()) {
    // A set folder is returned even when it cannot be used, so records are never placed somewhere
    // else. The text in why is only used when the state is not Writable.
    choice.folder = SettingFolder(set, programFolder);
    const FolderState state = ExamineFolder(choice.folder);
    const QString why = state == FolderState::Missing      ? QStringLiteral("does not exist")
                        : state == FolderState::NotAFolder ? QStringLiteral("is not a folder")
                        : state == FolderState::ReadOnly
                            ? QStringLiteral("cannot be written: it is on a read-only disk")
                            : QStringLiteral("cannot be written: no permission");
    if (state != FolderState::Writable)
      addNotice(
          QStringLiteral("The Users folder set in %1").arg(kSettingsFileName) + kNewLine +
          Shown(choice.folder) + kNewLine + why +
          QStringLiteral(", so scores cannot be kept. Ask the administrator to ") +
          (state == FolderState::NoPermission ? QStringLiteral("give this account the right to write there.")
           : state == FolderState::ReadOnly   ? QStringLiteral("name a folder on a disk that can be written.")
                                              : QStringLiteral("create it.")));
    return choice;
  }
  // No Users folder could be read from unusable settings, so folder stays empty rather than
  // falling back.
  if (!settings.usable) {
    // The line that cannot be read may be the one that names the class's folder: records
    // kept elsewhere now would be missing from it later.
    addNotice(QStringLiteral("Until the settings file is mended, scores cannot be kept."));
    return choice;
  }

  const QString personal =
      userDataFolder.isEmpty() ? QString() : WithSeparator(userDataFolder) + QStringLiteral("Users/");
  // mkpath creates the personal folder and any missing parents. An empty userDataFolder skips this
  // step.
  if (!personal.isEmpty() && QDir().mkpath(personal) && ExamineFolder(personal) == FolderState::Writable) {
    choice.folder = personal;
    return choice;
  }
  addNotice(QStringLiteral("No folder for learners' records can be written on this computer, so scores "
                           "cannot be kept. Ask the administrator to set one in %1.")
                .arg(kSettingsFileName));
  // folder is still empty at this point.
  return choice;
}

QString TeacherRefusal(const SettingsFile& settings, const QString& teacherFolder) {
  const QString teacher = QStringLiteral("The user \"teacher\"");
  if (teacherFolder.isEmpty()) {
    // With no teacher's folder set and usable settings, the teacher's file lives in the Users
    // folder and nothing is refused.
    if (settings.usable) return {};
    return teacher +
           QStringLiteral(
               " cannot be used until the settings file is mended: the line that cannot be read may "
               "be the one that names the teacher's folder.");
  }
  const FolderState state = ExamineFolder(teacherFolder);
  // A read-only disk still opens the teacher; a save then says the disk cannot be written.
  if (state == FolderState::Writable || state == FolderState::ReadOnly) return {};
  if (state == FolderState::NoPermission)
    return teacher +
           QStringLiteral(
               " can be created and opened only in the teacher's own computer account: this "
               "account may not use the teacher's folder") +
           kNewLine + Shown(teacherFolder);
  return teacher + QStringLiteral(" cannot be used: the teacher's folder set in %1").arg(kSettingsFileName) +
         kNewLine + Shown(teacherFolder) + kNewLine +
         (state == FolderState::Missing ? QStringLiteral("does not exist")
                                        : QStringLiteral("is not a folder")) +
         QStringLiteral(". Ask the administrator to mend it.");
}
