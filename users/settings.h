#pragma once
#include <QMap>
#include <QString>

// The settings a school's administrator may change, in "Quorvane.ini": the program folder's
// own file for a copied (portable) program, otherwise the computer's file in /etc/quorvane.
inline const QString kSettingsFileName = QStringLiteral("Quorvane.ini");
inline const QString kSystemSettingsFile = QStringLiteral("/etc/quorvane/Quorvane.ini");
// Larger than any settings file a person writes; a link to /dev/zero never gets further.
constexpr qint64 kMaxSettingsBytes = 64 * 1024;

// The computer's settings file (tests point it elsewhere, or nowhere with an empty path).
QString SystemSettingsFile();
void SetSystemSettingsFile(const QString& path);

// The file as read: sections and keys without regard to case ("accounts/masterpassword").
// A file that is there but cannot be trusted (not a plain file, too large, unreadable, not
// UTF-8 text, a line that is not a section, key or comment, a key outside a section) is
// not usable: `problem` says why in words that never quote a value, and `values` still
// holds the lines that could be read, so a sound "[Folders] Users=" keeps the records where
// the administrator put them.
struct SettingsFile {
  QString path;  // the file read, or empty when there is none
  bool present = false;
  bool usable = true;
  QString problem;
  QMap<QString, QString> values;  // "section/key" in small letters -> value
};
// The program folder's file when there is one (whatever it is), otherwise systemFile's.
SettingsFile ReadSettingsFile(const QString& programFolder, const QString& systemFile);
SettingsFile ReadSettingsFile(const QString& programFolder);  // with SystemSettingsFile()

// The password that opens every user's account: the entry's value, or empty (switched
// off) when there is no file, no entry or a file that cannot be trusted.
QString MasterPasswordOf(const SettingsFile& file);
QString ReadMasterPassword(const QString& programFolder);

// What start-up tells the learner about a file that cannot be trusted, naming the file and
// the problem (with its line); empty for a sound file or none.
QString SettingsProblemMessage(const SettingsFile& file);
