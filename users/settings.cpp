#include "users/settings.h"

#include <QFileInfo>
#include <QSettings>

namespace {
const QString kDefaultMasterPassword = QStringLiteral("quillfen");
}  // namespace

QString ReadMasterPassword(const QString& programFolder) {
  const QString path = programFolder + kSettingsFileName;
  if (!QFileInfo::exists(path)) return kDefaultMasterPassword;
  QSettings ini(path, QSettings::IniFormat);
  // A file the administrator meant to change but that cannot be read must not leave the
  // master password on.
  if (ini.status() != QSettings::NoError || !QFileInfo(path).isReadable()) return {};
  const QVariant value = ini.value(QStringLiteral("Accounts/MasterPassword"));
  if (!value.isValid()) return kDefaultMasterPassword;
  // An unquoted comma makes a list of the value.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u',');
  return value.toString();
}
