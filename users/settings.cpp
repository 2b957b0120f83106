/*
 * Finds the administrator's settings file, reads it as UTF-8 text made of [section] and key=value
 * lines, and returns a SettingsFile whose values are keyed "section/key" in small letters. The
 * reader does not stop at a bad line. values keeps every sound line, while usable and the first
 * problem mark the file as not to be trusted. MasterPasswordOf and SettingsProblemMessage decide
 * from usable alone.
 */
#include "users/settings.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include "content/fields.h"
#include "users/plain_file.h"

namespace {
// One path for the whole program, set to the computer's file on first use. SetSystemSettingsFile
// changes what every later one-argument ReadSettingsFile reads.
QString& SystemFile() {
  static QString path = kSystemSettingsFile;
  return path;
}

// Strips one pair of surrounding quotes so that a value can keep spaces at its ends: "\" a \""
// gives " a ". A lone quote has size 1 and is kept as it is.
QString Unquoted(const QString& value) {
  if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
    return value.mid(1, value.size() - 2);
  return value;
}

// lstat does not follow a link, so a link to nothing still counts as there. It is then chosen, and
// it fails in the read rather than falling back to the other file.
bool Exists(const QString& path) {
  struct stat st;
  return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}
}  // namespace

QString SystemSettingsFile() {
  return SystemFile();
}
void SetSystemSettingsFile(const QString& path) {
  SystemFile() = path;
}

SettingsFile ReadSettingsFile(const QString& programFolder) {
  return ReadSettingsFile(programFolder, SystemSettingsFile());
}

SettingsFile ReadSettingsFile(const QString& programFolder, const QString& systemFile) {
  SettingsFile file;
  const QString own =
      (programFolder.endsWith(u'/') ? programFolder : programFolder + u'/') + kSettingsFileName;
  file.path = Exists(own) ? own : Exists(systemFile) ? systemFile : QString();
  if (file.path.isEmpty()) return file;
  file.present = true;
  auto unusable = [&file](const QString& problem) {
    file.usable = false;
    if (file.problem.isEmpty()) file.problem = problem;  // the first one is named
  };

  QByteArray bytes;
  // An administrator may link the file from elsewhere; it is still read as a plain file.
  if (const QString problem = ReadPlainFile(file.path, kMaxSettingsBytes, Links::Follow, &bytes);
      !problem.isEmpty()) {
    unusable(problem);
    return file;
  }
  // A UTF-8 byte-order mark, as some editors write one, is dropped before decoding so that it does
  // not stick to the first line's text.
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8.decode(bytes);
  // A NUL character decodes without error, so it is looked for apart from the decoder.
  if (utf8.hasError() || text.contains(QChar(0))) {
    unusable(QStringLiteral("it is not UTF-8 text (save it as UTF-8 or plain ASCII)"));
    return file;
  }

  QString section;
  int number = 0;
  for (QString line : text.split(u'\n')) {
    ++number;
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
    if (line.startsWith(u'[') && line.endsWith(u']')) {
      section = line.mid(1, line.size() - 2).trimmed().toLower();
      continue;
    }
    const qsizetype eq = line.indexOf(u'=');
    // -1 is a line with no '=' at all, and 0 is a line that begins with '=' and so has no key.
    // Both are named and skipped.
    if (eq <= 0) {
      unusable(QStringLiteral("line %1 is not a setting").arg(number));
      continue;
    }
    // Outside a section a key belongs nowhere; guessing would switch settings silently.
    if (section.isEmpty()) {
      unusable(QStringLiteral("line %1 is a setting outside a [section]").arg(number));
      continue;
    }
    // Keys are lowered but values keep their case, and a key given twice keeps its last value. For
    // example, "MasterPassword = \"x y\"" under "[Accounts]" becomes "accounts/masterpassword" ->
    // "x y".
    file.values.insert(section + u'/' + line.left(eq).trimmed().toLower(),
                       Unquoted(line.mid(eq + 1).trimmed()));
  }
  return file;
}

QString MasterPasswordOf(const SettingsFile& file) {
  // A file the administrator meant to change but that cannot be trusted must not leave
  // the master password on, nor give a shortened one.
  if (!file.usable) return {};
  return file.values.value(QStringLiteral("accounts/masterpassword"));
}

QString ReadMasterPassword(const QString& programFolder) {
  return MasterPasswordOf(ReadSettingsFile(programFolder));
}

QString SettingsProblemMessage(const SettingsFile& file) {
  if (file.usable) return {};
  // The path is shown with the system's separators, and each part stands on its own line.
  return QStringLiteral("The settings file") + kNewLine + QDir::toNativeSeparators(file.path) + kNewLine +
         QStringLiteral(
             "cannot be used as it is: %1. The master password is switched off until it is mended.")
             .arg(file.problem);
}
