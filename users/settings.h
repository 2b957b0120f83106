#pragma once
#include <QString>

// The settings a school's administrator may change, in "Quorvane.ini" in the program folder.
inline const QString kSettingsFileName = QStringLiteral("Quorvane.ini");

// The password that opens every user's account: "quillfen" when the file or the entry is
// absent, empty (switched off) when the entry is empty or the file cannot be read.
QString ReadMasterPassword(const QString& programFolder);
