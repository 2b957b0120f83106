#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "content/program_state.h"

// A user file: line 1 the scrambled password between two runs of filler, line 2 the
// name, then the best scores of catalogue numbers 1..130, one per line, CRLF, Windows-1252.

constexpr int kFillerLength = 12;       // on each side of the scrambled password
constexpr int kMaxUserNameLength = 40;  // keeps the file name and the menu caption sane

struct UserFile {
  QString Password;  // plain
  QString Name;
  std::array<std::int16_t, kWorkRecordSlots> Scores;  // slot 0 is not stored

  UserFile() { Scores.fill(-1); }
};

// 2 x 12 filler characters (digits, ":" .. "@", ASCII letters) drawn from Rnd.
QString DrawFiller();
// Line 1 of a user file for a password and its filler; quoted only where the scrambled
// form holds a comma, so that the field can be read back.
QString PasswordLine(const QString& password, const QString& filler);
// The plain password of a line-1 field; empty when the field is too short for the filler.
std::optional<QString> UnscramblePassword(const QString& field);

QByteArray UserFileBytes(const UserFile& file, const QString& filler);
// Empty, with *problem saying where ("line 3: ..."), when the file cannot be read back.
std::optional<UserFile> ParseUserFile(const QByteArray& bytes, QString* problem);
// Only the password of line 1 (what the teacher's file is read for).
std::optional<QString> PasswordOfUserFile(const QByteArray& bytes);

// The name with leading and trailing spaces removed.
QString TrimSpaces(const QString& name);
// The name with "A".."Z" lowered and every other character kept: the file's base name.
QString FileKeyOf(const QString& name);
// Why a (trimmed, non-empty) name cannot be a user's, or empty when it can.
QString UserNameProblem(const QString& name);
// Why a password cannot be stored in a user file, or empty when it can.
QString PasswordProblem(const QString& password);

// The user file of a key in a folder (ends in '/'): an existing file whose name matches
// without regard to case, else the key's own name; empty when the folder is.
QString UserFilePathIn(const QString& folder, const QString& fileKey);
// The folder of a key's record: the teacher's folder for the teacher when one is set,
// otherwise UsersFolder.
QString RecordFolderOf(const QString& fileKey);
QString UserFilePath(const QString& fileKey);  // UserFilePathIn(RecordFolderOf(fileKey), fileKey)
inline const QString kTeacherKey = QStringLiteral("teacher");
