#pragma once
#include <QByteArray>
#include <QStringList>

// A word list in the course's file form: the count, then one quoted entry a line.
inline QByteArray WordListFile(const QStringList& entries) {
  QByteArray out = QByteArray::number(entries.size()) + "\r\n";
  for (const QString& e : entries) out += '"' + e.toLatin1() + "\"\r\n";
  return out;
}
