#pragma once
#include <QMap>
#include <QString>

// The settings a school's administrator may change, in "Quorvane.ini" in the program folder.
inline const QString kSettingsFileName = QStringLiteral("Quorvane.ini");

// The file as read: sections and keys without regard to case ("accounts/masterpassword").
// A file that is there but cannot be trusted (unreadable, a folder, a dangling link, not
// UTF-8 text, a line that is not a section, key or comment) is not usable, and `problem`
// says why in words that never quote a value.
struct SettingsFile {
  bool present = false;
  bool usable = true;
  QString problem;
  QMap<QString, QString> values;  // "section/key" in small letters -> value
};
SettingsFile ReadSettingsFile(const QString& programFolder);

// The password that opens every user's account: "quillfen" when the file or the entry is
// absent, empty (switched off) when the entry is empty or the file cannot be trusted; the
// latter is said once in the program's log.
QString ReadMasterPassword(const QString& programFolder);
