/*
 * Converts data files between Windows-1252 bytes and Unicode text and reads that text as a stream
 * of fields separated by commas or line ends. FieldReader keeps a position, the current line and
 * whether a comma has just opened a field. readText and readInt each move one field forward and
 * throw FieldError with a line number on a fault. The helpers around it detect UTF-8 bytes,
 * shorten text for messages, split and inspect lines, and count the fields left after the last one
 * a reader expects.
 */
#include "content/fields.h"

#include <QFile>
#include <filesystem>

#include "content/text_form.h"

namespace {
// Code points of bytes 0x80..0x9F; the unassigned ones map to themselves.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int EncodeChar(char16_t c) {
  // Codes below 0x80 and from 0xA0 to 0xFF are the same in both sets. Other characters are looked
  // up among the 32 entries for bytes 0x80 to 0x9F, and -1 means the character has no byte.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == c) return 0x80 + i;
  return -1;
}
}  // namespace

QString DecodeCp1252(const QByteArray& bytes) {
  QString out;
  // Each byte decodes to exactly one UTF-16 unit, so the string is sized once and filled in place.
  out.resize(bytes.size());
  QChar* d = out.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    auto b = static_cast<unsigned char>(bytes[i]);
    d[i] = QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b));
  }
  return out;
}

QByteArray EncodeCp1252(const QString& text, bool* ok) {
  QByteArray out;
  out.reserve(text.size());
  bool good = true;
  for (QChar ch : text) {
    int b = EncodeChar(ch.unicode());
    if (b < 0) {
      good = false;
      // An unencodable character still yields one byte, so the output has one byte per character.
      b = '?';
    }
    out.append(static_cast<char>(b));
  }
  if (ok) *ok = good;
  return out;
}

bool CanEncodeCp1252(const QString& text) {
  for (QChar ch : text)
    if (EncodeChar(ch.unicode()) < 0) return false;
  return true;
}

bool IsUnassignedCp1252(unsigned char b) {
  return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

int Utf8Line(const QByteArray& b) {
  int line = 1;
  // Returns the line of the first byte from 0xC2 to 0xF4 that is followed by one from 0x80 to
  // 0xBF, the start of a UTF-8 sequence. CR LF counts as one line end and a lone CR as one; the
  // result is 0 when no such pair is found.
  for (qsizetype i = 0; i + 1 < b.size(); ++i) {
    if (b[i] == '\n' || (b[i] == '\r' && b[i + 1] != '\n')) ++line;
    auto c = static_cast<unsigned char>(b[i]), d = static_cast<unsigned char>(b[i + 1]);
    if (c >= 0xC2 && c <= 0xF4 && d >= 0x80 && d <= 0xBF) return line;
  }
  return 0;
}

QString Utf8Hint(const QByteArray& bytes) {
  if (Utf8Line(bytes) == 0) return {};
  return QStringLiteral("\r\nThe text ") + QString::fromLatin1(kUtf8Advice) + u'.';
}

QString WithNulsShown(QString text) {
  return text.replace(QChar(0), QStringLiteral("<NUL>"));
}

QString Excerpt(const QString& text) {
  constexpr int kLongest = 40;
  // The text is cut before NULs are expanded, so the 40 counts characters of the file rather than
  // of the shown text.
  return WithNulsShown(text.size() <= kLongest ? text : text.left(kLongest) + QStringLiteral("..."));
}

bool ReadFileBytes(const QString& path, QByteArray* out, QString* error) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    if (error) *error = f.errorString();
    return false;
  }
  *out = f.readAll();
  return true;
}

bool IsMissing(const QString& path) {
  std::error_code ec;
  // Not following the last link: a link that leads nowhere is still there.
  return std::filesystem::symlink_status(std::filesystem::path(path.toStdU16String()), ec).type() ==
         std::filesystem::file_type::not_found;
}

FieldReader::FieldReader(const QByteArray& cp1252Bytes) : text_(DecodeCp1252(cp1252Bytes)) {}
FieldReader::FieldReader(QString text) : text_(std::move(text)) {}

bool FieldReader::isLineEnd(qsizetype i) const {
  return i < text_.size() && (text_[i] == u'\r' || text_[i] == u'\n');
}

void FieldReader::skipLineEnd() {
  // CR LF, a lone CR or a lone LF is taken as one line end, and one line is counted for it.
  if (pos_ < text_.size() && text_[pos_] == u'\r') ++pos_;
  if (pos_ < text_.size() && text_[pos_] == u'\n') ++pos_;
  ++line_;
}

// Moves to the start of the next field: spaces are skipped and, unless a comma has just
// opened an (empty) field, so are blank lines.
void FieldReader::skipBlank() {
  for (;;) {
    while (pos_ < text_.size() && (text_[pos_] == u' ' || text_[pos_] == u'\t')) ++pos_;
    // After a comma a line end is not skipped; it closes an empty field instead. So "a," at the
    // end of a line reads as "a" and then "".
    if (!afterComma_ && isLineEnd(pos_)) {
      skipLineEnd();
      continue;
    }
    return;
  }
}

bool FieldReader::atEnd() {
  skipBlank();
  // A comma at the very end of the text still leaves one empty field to read.
  return pos_ >= text_.size() && !afterComma_;
}

int FieldReader::nextLine() {
  skipBlank();
  return line_;
}

QString FieldReader::readText() {
  skipBlank();
  // The start line is taken after blanks are skipped, so it names the line the field's own text
  // begins on.
  fieldLine_ = line_;
  if (pos_ >= text_.size() && !afterComma_)
    throw FieldError(line_, QStringLiteral("the file ends too early"));
  QString value;
  if (pos_ < text_.size() && text_[pos_] == u'"') {
    // A quoted field runs to the next quote, across commas and line ends. Its line ends are added
    // to line_ with CR LF counted once, and the text after the closing quote, up to the separator,
    // is skipped.
    qsizetype close = text_.indexOf(u'"', pos_ + 1);
    if (close < 0) throw FieldError(fieldLine_, QStringLiteral("a quoted field has no closing quote"));
    value = text_.mid(pos_ + 1, close - pos_ - 1);
    line_ += static_cast<int>(value.count(u'\n') + value.count(u'\r') - value.count(QStringLiteral("\r\n")));
    pos_ = close + 1;
    while (pos_ < text_.size() && text_[pos_] != u',' && !isLineEnd(pos_)) ++pos_;
  } else {
    qsizetype start = pos_;
    while (pos_ < text_.size() && text_[pos_] != u',' && !isLineEnd(pos_)) ++pos_;
    value = text_.mid(start, pos_ - start);
  }
  afterComma_ = false;
  if (pos_ < text_.size()) {
    if (text_[pos_] == u',') {
      ++pos_;
      afterComma_ = true;
    } else {
      skipLineEnd();
    }
  }
  return value;
}

int FieldReader::readInt(int min, int max) {
  QString raw = readText();
  QString t = raw.trimmed();
  // An empty or all-blank field reads as 0 without the range check.
  if (t.isEmpty()) return 0;
  bool ok = false;
  long long v = t.toLongLong(&ok, 10);
  if (t.contains(QChar(0))) ok = false;  // the conversion would stop there and take "2<NUL>x" for 2
  if (!ok) throw FieldError(fieldLine_, QStringLiteral("\"%1\" is not a whole number").arg(Excerpt(raw)));
  if (v < min || v > max)
    throw FieldError(fieldLine_, QStringLiteral("%1 is outside %2..%3").arg(v).arg(min).arg(max));
  return static_cast<int>(v);
}

// Splits one line as readText would and counts its fields, noting an unclosed quote and the first
// text dropped after a closing quote.
LineShape ShapeOfLine(QStringView line) {
  LineShape shape;
  const qsizetype n = line.size();
  qsizetype i = 0;
  for (;;) {
    while (i < n && (line[i] == u' ' || line[i] == u'\t')) ++i;
    ++shape.fields;
    if (i < n && line[i] == u'"') {
      const qsizetype close = line.indexOf(u'"', i + 1);
      if (close < 0) {
        shape.openQuote = true;
        return shape;
      }
      const qsizetype after = close + 1;
      for (i = after; i < n && line[i] != u','; ++i) {
      }
      const QString dropped = line.mid(after, i - after).trimmed().toString();
      if (shape.afterQuote.isEmpty()) shape.afterQuote = dropped;
    } else {
      while (i < n && line[i] != u',') ++i;
    }
    // A line ending in a comma counts one more, empty field, since the loop goes around again
    // after the comma.
    if (i >= n) return shape;
    ++i;  // the comma
  }
}

QStringList SplitLines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'\r' && text[i] != u'\n') continue;
    lines << text.mid(start, i - start);
    // CR LF makes one break. The result always has at least one line, and an empty text gives one
    // empty line.
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  lines << text.mid(start);
  return lines;
}

LeftOver ReadLeftOver(FieldReader& in) {
  LeftOver rest;
  try {
    // Reading stops quietly at the first fault, so the count covers only the fields before it;
    // line stays 0 when no field is left.
    while (!in.atEnd()) {
      if (rest.fields == 0) rest.line = in.nextLine();
      in.readText();
      ++rest.fields;
    }
  } catch (const FieldError&) {
  }
  return rest;
}
