#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "content/program_state.h"

// A user file: line 1 the password's hash (older records: the scrambled password between
// two runs of filler), line 2 the name, then the best scores of catalogue numbers 1..130,
// one per line, CRLF, Windows-1252.

constexpr int kFillerLength = 12;       // on each side of the scrambled password
constexpr int kMaxUserNameLength = 40;  // keeps the file name and the menu caption sane
// A user file holds 132 short lines; anything far bigger is something else.
constexpr qint64 kMaxUserFileBytes = 64 * 1024;

struct UserFile {
  // As stored: a hash (see password_hash.h), or an older record's plain password.
  QString Password;
  QString Name;
  std::array<std::int16_t, kWorkRecordSlots> Scores;  // slot 0 is not stored

  UserFile() { Scores.fill(-1); }
};

// 2 x 12 filler characters (digits, ":" .. "@", ASCII letters) drawn from Rnd.
QString DrawFiller();
// Line 1 of a user file for a stored password: a hash as it is, quoted (it holds commas);
// a plain password scrambled between the filler, as older records have it, quoted only
// where the scrambled form holds a comma, so that the field can be read back.
QString PasswordLine(const QString& password, const QString& filler);
// The stored password of a line-1 field: a hash, or the plain password of a scrambled
// line; empty when the field is neither.
std::optional<QString> StoredPasswordOf(const QString& field);

// The program writes only hashes (the save hashes an older record's password first); a
// plain password still gives the older line, as records of older versions have it.
QByteArray UserFileBytes(const UserFile& file, const QString& filler);
// Empty, with *problem saying where ("line 3: ..."), when the file cannot be read back.
std::optional<UserFile> ParseUserFile(const QByteArray& bytes, QString* problem);
// Only the password of line 1 (what the teacher's file is read for).
std::optional<QString> PasswordOfUserFile(const QByteArray& bytes);
// The bytes of a user file: a plain file only, never through a link (a learner could link
// a record to another's), at most kMaxUserFileBytes. Returns why it cannot be read, or empty.
QString ReadUserFileBytes(const QString& path, QByteArray* bytes);
// Something, whatever it is (a link to nothing too), has the name.
bool NameTaken(const QString& path);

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
