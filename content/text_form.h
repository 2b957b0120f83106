#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// What the field syntax and the Windows-1252 code page say about a file as text: the signs
// that it was saved in another form, and its lines read one by one.

// Whether byte b is one of the five (0x81, 0x8D, 0x8F, 0x90, 0x9D) that Windows-1252 leaves
// without a character.
bool IsUnassignedCp1252(unsigned char b);

// The line on which bytes first show they were saved as UTF-8 (a byte-order mark or a
// two-byte sequence, which the program would show as "Ã©"), or 0 when none does.
int Utf8Line(const QByteArray& bytes);
// What to tell an author about such a file.
inline constexpr char kUtf8Advice[] = "looks like UTF-8; save the file as Windows-1252";
// A line break and that advice, to follow a message about a file that could not be read;
// empty when the file does not look like UTF-8.
QString Utf8Hint(const QByteArray& bytes);

// One line read by itself with the field syntax: how many fields it holds, whether a quote
// opens on it and is not closed on it (the reader would run on into the next line), and
// the first text after a closing quote, which the reader drops.
struct LineShape {
  int fields = 0;
  bool openQuote = false;
  QString afterQuote;
};
LineShape ShapeOfLine(QStringView line);

// The lines of a text, split where the reader counts a line end (CRLF, LF or CR).
QStringList SplitLines(const QString& text);
