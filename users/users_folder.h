#pragma once
#include <QString>

struct SettingsFile;

// Where the learners' records go. The program's own Users folder when it can be written
// there (a copied program folder keeps its layout); otherwise the folder an administrator
// set in Quorvane.ini ("[Folders] Users="), for example a shared folder the teacher can
// reach; otherwise the Users folder in the computer user's own data folder.
struct UsersFolderChoice {
  QString folder;  // ends in '/'; empty when no folder can be written at all
  // Said to the learner at start when the records cannot go where the administrator
  // asked, or nowhere at all; empty otherwise.
  QString notice;
};
UsersFolderChoice ChooseUsersFolder(const QString& programFolder, const SettingsFile& settings,
                                    const QString& userDataFolder);

// True when the folder exists (or can be made) and a file can be created in it.
bool FolderCanBeWritten(const QString& folder);
