#pragma once
#include <QString>

struct SettingsFile;

// Where the learners' records go. The program's own Users folder when it is there and can
// be written (a copied program folder keeps its layout; an installed program has none);
// otherwise the folder an administrator set in Quorvane.ini ("[Folders] Users="), for
// example a class's shared folder; otherwise the Users folder in the computer user's own
// data folder. A folder the administrator set is never made here and never swapped for
// another: when it is missing or cannot be written, scores are not kept and the learner is
// told why.
struct UsersFolderChoice {
  QString folder;         // ends in '/'; empty when records can be kept nowhere
  QString teacherFolder;  // "[Folders] Teacher=", ends in '/'; empty: the teacher's file is in `folder`
  // Said to the learner at start when the records cannot go where the administrator
  // asked, or nowhere at all; empty otherwise.
  QString notice;
};
UsersFolderChoice ChooseUsersFolder(const QString& programFolder, const SettingsFile& settings,
                                    const QString& userDataFolder);

// Why the user "teacher" cannot be created or opened on this computer account, or empty
// when it can: a teacher's folder is set but is not there, or this account may not use it
// (a learner's account), or the settings file has a line that cannot be read and no
// teacher's folder was read, which that line may have named. The teacher's record then
// never goes among the learners' records.
QString TeacherRefusal(const SettingsFile& settings, const QString& teacherFolder);

enum class FolderState { Writable, Missing, NotAFolder, NoPermission, ReadOnly };
// Whether a file can be created in the folder, tried with a real file.
FolderState ExamineFolder(const QString& folder);

// A folder named in the settings: "~" and "~/..." from the home folder, a relative name
// from the program folder; ends in '/'.
QString SettingFolder(const QString& value, const QString& programFolder);
