#pragma once
#include <QByteArray>
#include <QString>

// Reads a small text file that someone else may have swapped for something hostile: only a
// plain file is read, opened without waiting (a named pipe cannot hold the program up) and
// checked after opening (nothing is swapped in between), and never more than maxBytes,
// whatever its size said (a device reports 0). Returns why it cannot be read, in words
// ("it is a folder"), or empty when *bytes holds the file.
enum class Links { Follow, Refuse };
QString ReadPlainFile(const QString& path, qint64 maxBytes, Links links, QByteArray* bytes);
