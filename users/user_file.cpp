/*
 * Turns a learner's record to and from the bytes of its file, and checks names and passwords
 * before they reach one. Writing goes through PasswordLine and FieldText, reading through
 * FieldReader and StoredPasswordOf. Shift scrambles an older record's plain password and undoes it
 * when run the other way. ParseUserFile names the line where reading stopped. The path helpers
 * take the folder from State() and reuse an existing file whose name differs only in case.
 */
#include "users/user_file.h"

#include <QDir>
#include <QRegularExpression>

#include "content/fields.h"
#include "ui/message.h"
#include "ui/random.h"
#include "users/password_hash.h"
#include "users/plain_file.h"

namespace {
// Each password byte moves by this much: down at odd positions, up at even ones.
constexpr int kShift = 3;

// Works on the Windows-1252 bytes, not the characters, and wraps within a byte. With direction 1,
// "ab" becomes 97-3 = 94 '^' and 98+3 = 101 'e', and direction -1 gives "ab" back. A byte 1 at an
// even index becomes 254.
QString Shift(const QString& text, int direction) {
  QByteArray bytes = EncodeCp1252(text);
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const int step = (i % 2 == 0) ? -kShift : kShift;  // i = 0 is position 1
    bytes[i] = static_cast<char>((static_cast<unsigned char>(bytes[i]) + direction * step) & 0xFF);
  }
  return DecodeCp1252(bytes);
}

// A field the field syntax would split or strip is written in quotes.
QString FieldText(const QString& text) {
  // Inner quotes are not doubled; only the cases the reader would split at or strip trigger
  // quoting.
  const bool needsQuotes = text.contains(u',') || text.contains(u'\r') || text.contains(u'\n') ||
                           text.startsWith(u'"') || text.startsWith(u' ') || text.startsWith(u'\t');
  return needsQuotes ? u'"' + text + u'"' : text;
}

bool IsControl(QChar c) {
  // Covers C0 codes, DEL and the C1 range 0x80..0x9F.
  return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0);
}

// Reports only the first bad character, checking for control characters before the code page.
QString CharacterProblem(const QString& text, const QString& what) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (IsControl(c)) return QStringLiteral("A %1 cannot hold control characters.").arg(what);
    if (!CanEncodeCp1252(QString(c))) {
      // A character beyond U+FFFF is two halves; half of one shows as a box.
      const qsizetype length =
          c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
      return QStringLiteral("The character \"%1\" cannot be used in a %2.").arg(text.mid(i, length), what);
    }
  }
  return {};
}
}  // namespace

QString DrawFiller() {
  QString filler;
  // Builds 24 characters, the two 12-character halves that PasswordLine puts on each side.
  while (filler.size() < 2 * kFillerLength) {
    const int code = RandomInt(75) + 48;
    // Codes 91 to 96, the signs between capital and small letters, are skipped and drawn again.
    if (code < 91 || code > 96) filler += QChar(code);
  }
  return filler;
}

QString PasswordLine(const QString& password, const QString& filler) {
  // A hash always holds commas, so it is always quoted, without going through FieldText.
  if (IsPasswordHash(password)) return u'"' + password + u'"';
  return FieldText(filler.left(kFillerLength) + Shift(password, 1) + filler.mid(kFillerLength));
}

std::optional<QString> StoredPasswordOf(const QString& field) {
  // Filler is never "$", so a scrambled line cannot be taken for a hash.
  if (field.startsWith(u'$')) {
    static const QRegularExpression kHash(QStringLiteral("^\\$argon2id\\$[A-Za-z0-9$=,+/]{1,120}$"));
    if (!kHash.match(field).hasMatch()) return std::nullopt;
    return field;
  }
  // A scrambled field of 30 characters yields the 6 in the middle, from index 12. One shorter than
  // 24 cannot hold both fillers and is refused.
  if (field.size() < 2 * kFillerLength) return std::nullopt;
  return Shift(field.mid(kFillerLength, field.size() - 2 * kFillerLength), -1);
}

QByteArray UserFileBytes(const UserFile& file, const QString& filler) {
  QString text = PasswordLine(file.Password, filler) + kNewLine + FieldText(file.Name) + kNewLine;
  // Slots 1 to kWorkRecordSlots-1 are written, one number per line, with -1 standing for a slot
  // without a score. Slot 0 never reaches the file.
  for (int n = 1; n < kWorkRecordSlots; ++n) text += QString::number(file.Scores[n]) + kNewLine;
  return EncodeCp1252(text);
}

std::optional<UserFile> ParseUserFile(const QByteArray& bytes, QString* problem) {
  FieldReader in(bytes);
  UserFile file;
  try {
    std::optional<QString> password = StoredPasswordOf(in.readText());
    if (!password) throw FieldError(in.line(), QStringLiteral("the password line is damaged"));
    file.Password = *password;
    file.Name = in.readText();
    if (TrimSpaces(file.Name).isEmpty()) throw FieldError(in.line(), QStringLiteral("the name is empty"));
    // Any FieldError from a read, or the ones thrown above, ends the parse with "line N: message"
    // and no record.
    for (int n = 1; n < kWorkRecordSlots; ++n)
      file.Scores[n] = static_cast<std::int16_t>(in.readInt(-1, 32767));
  } catch (const FieldError& e) {
    if (problem) *problem = QStringLiteral("line %1: %2").arg(e.line).arg(e.message);
    return std::nullopt;
  }
  return file;
}

std::optional<QString> PasswordOfUserFile(const QByteArray& bytes) {
  FieldReader in(bytes);
  // An empty file gives no password without calling readText at all.
  if (in.atEnd()) return std::nullopt;
  try {
    return StoredPasswordOf(in.readText());
  } catch (const FieldError&) {
    return std::nullopt;
  }
}

QString TrimSpaces(const QString& name) {
  qsizetype from = 0, to = name.size();
  while (from < to && name[from] == u' ') ++from;
  while (to > from && name[to - 1] == u' ') --to;
  return name.mid(from, to - from);
}

QString FileKeyOf(const QString& name) {
  QString key = name;
  // Only ASCII capitals are lowered, so "Anna B" gives "anna b" while "Ä" stays as it is.
  for (QChar& c : key)
    if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
  return key;
}

QString UserNameProblem(const QString& name) {
  if (name.size() > kMaxUserNameLength)
    return QStringLiteral("A user name can have at most %1 characters.").arg(kMaxUserNameLength);
  if (QString p = CharacterProblem(name, QStringLiteral("user name")); !p.isEmpty()) return p;
  // Not allowed in file names on Windows; the comma and the quote also break the field.
  const QString forbidden = QStringLiteral("\\/:*?\"<>|,");
  for (QChar c : name)
    if (forbidden.contains(c))
      return QStringLiteral("A user name cannot hold any of these characters:") + kNewLine +
             QStringLiteral("\\ / : * ? \" < > | ,");
  if (name.startsWith(u'.')) return QStringLiteral("A user name cannot begin with a dot.");
  if (name.endsWith(u'.')) return QStringLiteral("A user name cannot end with a dot.");
  // Windows keeps these names for devices, with any extension.
  static const QStringList devices = [] {
    QStringList d{"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "CLOCK$"};
    for (const QString& digit :
         QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", QStringLiteral("\u00B9"),
                     QStringLiteral("\u00B2"), QStringLiteral("\u00B3")})
      d << QStringLiteral("COM") + digit << QStringLiteral("LPT") + digit;
    return d;
  }();
  // Only the part before the first dot counts, trimmed of spaces: " nul .txt" gives "nul" and is
  // refused whatever its case.
  const QString base = TrimSpaces(name.section(u'.', 0, 0));
  if (devices.contains(base, Qt::CaseInsensitive))
    return QStringLiteral("\"%1\" is a name the system keeps for itself. Please choose another one.")
        .arg(name);
  return {};
}

QString PasswordProblem(const QString& password) {
  if (QString p = CharacterProblem(password, QStringLiteral("password")); !p.isEmpty()) return p;
  return {};
}

QString RecordFolderOf(const QString& fileKey) {
  const ProgramState& s = State();
  // The teacher's record falls back to UsersFolder when no teacher folder is set.
  return fileKey == kTeacherKey && !s.TeacherFolder.isEmpty() ? s.TeacherFolder : s.UsersFolder;
}

QString UserFilePath(const QString& fileKey) {
  return UserFilePathIn(RecordFolderOf(fileKey), fileKey);
}

QString ReadUserFileBytes(const QString& path, QByteArray* bytes) {
  return ReadPlainFile(path, kMaxUserFileBytes, Links::Refuse, bytes);
}

bool NameTaken(const QString& path) {
  // An empty path never counts as taken.
  return !path.isEmpty() && !IsMissing(path);
}

QString UserFilePathIn(const QString& folder, const QString& fileKey) {
  if (folder.isEmpty()) return {};
  const QString wanted = fileKey + QStringLiteral(".txt");
  // The exact name wins first. The listing then prefers an exact entry over one that differs in
  // case. If "anna.txt" is missing but "Anna.TXT" is listed, that file is used. With no match, the
  // new file gets the key's own name.
  if (NameTaken(folder + wanted)) return folder + wanted;
  const QStringList names =
      QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  if (names.contains(wanted)) return folder + wanted;
  for (const QString& n : names)
    if (n.compare(wanted, Qt::CaseInsensitive) == 0) return folder + n;
  return folder + wanted;
}
