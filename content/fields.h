#pragma once
#include <QByteArray>
#include <QString>
#include <stdexcept>

// Carriage return + line feed: the line end of the data files, and of the messages that
// quote them.
inline const QString kNewLine = QStringLiteral("\r\n");

// Windows-1252 <-> Unicode. Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character and
// are kept as the control characters of the same code.
QString DecodeCp1252(const QByteArray& bytes);
// Returns false in *ok (when given) if a character has no Windows-1252 byte; it is written as '?'.
QByteArray EncodeCp1252(const QString& text, bool* ok = nullptr);
bool CanEncodeCp1252(const QString& text);

// The text with each NUL character written as "<NUL>": printed as it is, a NUL would end
// the message there, and a message box would not show it.
QString WithNulsShown(QString text);

// A text from a file, short enough to quote in a message: a long one is cut after 40
// characters and ends in "...". NULs are shown as by WithNulsShown.
QString Excerpt(const QString& text);

// Reads a whole file; false when it cannot be opened, with the reason in *error when given.
bool ReadFileBytes(const QString& path, QByteArray* out, QString* error = nullptr);

// Whether nothing at all stands at path: no file, folder or link (even a broken one).
// A path that cannot be looked at, such as one through a link loop, is not missing.
bool IsMissing(const QString& path);

// A fault found while reading fields: the line it was found on and what was wrong.
struct FieldError : std::runtime_error {
  FieldError(int line, const QString& what)
      : std::runtime_error(what.toStdString()), line(line), message(what) {}
  int line;
  QString message;
};

// The field syntax every data file shares: fields separated by commas or line ends
// (CRLF, LF or CR), spaces before a field skipped, a field starting with a double quote
// running to the next one (commas and line ends included) with whatever follows the
// closing quote up to the separator dropped. Blank lines hold no field.
class FieldReader {
 public:
  explicit FieldReader(const QByteArray& cp1252Bytes);
  explicit FieldReader(QString text);

  bool atEnd();                                    // no field left
  QString readText();                              // throws FieldError at the end of the file
  int readInt(int min = -32768, int max = 32767);  // empty field = 0; throws on junk or range
  int line() const { return fieldLine_; }          // line on which the last field began
  int nextLine();                                  // line on which the next field begins

 private:
  bool isLineEnd(qsizetype i) const;
  void skipLineEnd();
  void skipBlank();

  QString text_;
  qsizetype pos_ = 0;
  int line_ = 1;
  int fieldLine_ = 1;
  bool afterComma_ = false;
};

// The fields after those a reader has taken: the line the first begins on (0 when there are
// none) and how many there are, counted up to any fault.
struct LeftOver {
  int line = 0;
  int fields = 0;
};
LeftOver ReadLeftOver(FieldReader& in);
