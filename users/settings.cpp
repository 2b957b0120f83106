#include "users/settings.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QtDebug>

namespace {
const QString kDefaultMasterPassword = QStringLiteral("quillfen");

SettingsFile Unusable(const QString& problem) {
  SettingsFile file;
  file.present = true;
  file.usable = false;
  file.problem = problem;
  return file;
}

QString Unquoted(const QString& value) {
  if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"')) return value.mid(1, value.size() - 2);
  return value;
}
}  // namespace

SettingsFile ReadSettingsFile(const QString& programFolder) {
  const QString path = programFolder + kSettingsFileName;
  const QFileInfo info(path);
  if (info.isSymLink() && !info.exists()) return Unusable(QStringLiteral("it is a link to nothing"));
  if (!info.exists()) return {};
  if (info.isDir()) return Unusable(QStringLiteral("it is a folder"));
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return Unusable(QStringLiteral("it cannot be read"));
  QByteArray bytes = f.readAll();
  if (f.error() != QFile::NoError) return Unusable(QStringLiteral("it cannot be read"));
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8.decode(bytes);
  if (utf8.hasError() || text.contains(QChar(0)))
    return Unusable(QStringLiteral("it is not UTF-8 text (save it as UTF-8 or plain ASCII)"));

  SettingsFile file;
  file.present = true;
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
    if (eq <= 0) return Unusable(QStringLiteral("line %1 is not a setting").arg(number));
    const QString key = line.left(eq).trimmed().toLower();
    file.values.insert(section + u'/' + key, Unquoted(line.mid(eq + 1).trimmed()));
  }
  return file;
}

QString ReadMasterPassword(const QString& programFolder) {
  const SettingsFile file = ReadSettingsFile(programFolder);
  if (!file.usable) {
    // A file the administrator meant to change but that cannot be trusted must not leave
    // the master password on, nor give a shortened one.
    qWarning().noquote() << kSettingsFileName + QStringLiteral(": ") + file.problem +
                                QStringLiteral("; the master password is switched off.");
    return {};
  }
  return file.values.value(QStringLiteral("accounts/masterpassword"), kDefaultMasterPassword);
}
