/*
 * Checks how FieldReader splits bytes into comma-separated fields: double quotes, CRLF, LF or CR
 * line ends, leading spaces and blank lines. It also checks readInt, whose errors carry the line
 * they occur on, and the Windows-1252 encode/decode helpers. Text cases are table-driven and read
 * until atEnd, so each case lists every field the reader yields.
 */
#include "content/fields.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// input is the raw bytes given to FieldReader; texts must match the whole sequence of readText
// results.
struct FieldCase {
  const char* name;
  QByteArray input;
  QStringList texts;  // what readText gives, in order, until the end
};

class FieldSyntax : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldSyntax, ReadsEveryFieldInOrder) {
  const FieldCase& c = GetParam();
  FieldReader in(c.input);
  QStringList got;
  while (!in.atEnd()) got << in.readText();
  EXPECT_EQ(got, c.texts) << c.name;
}

// Tests are named by index because the case descriptions hold spaces and punctuation that gtest
// does not allow in parameter names.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldSyntax,
    testing::Values(FieldCase{"commas and line ends", "a,b\r\nc\r\n", {"a", "b", "c"}},
                    FieldCase{"LF only", "a,b\nc\n", {"a", "b", "c"}},
                    FieldCase{"CR only", "a\rb", {"a", "b"}},
                    FieldCase{"quoted comma", "\"x, y\",z\r\n", {"x, y", "z"}},
                    FieldCase{"text after a closing quote is dropped", "\"ab\"cd,e\r\n", {"ab", "e"}},
                    FieldCase{"spaces before a field", "   a,  \"b\"\r\n", {"a", "b"}},
                    FieldCase{"spaces after an unquoted field stay", "a  ,b", {"a  ", "b"}},
                    FieldCase{"empty fields", "a,,b,\r\nc", {"a", "", "b", "", "c"}},
                    FieldCase{"blank lines hold no field", "a\r\n\r\n\r\nb\r\n\r\n", {"a", "b"}},
                    FieldCase{"quoted field over a line end", "\"one\r\ntwo\",x", {"one\r\ntwo", "x"}},
                    FieldCase{"empty quoted field", "\"\",a", {"", "a"}},
                    FieldCase{"no line end at the end", "a,b", {"a", "b"}},
                    FieldCase{"Windows-1252 bytes",
                              "\xA3"
                              "5,caf\xE9,\x93hi\x94",
                              {QString(QChar(0xA3)) + "5", QString("caf") + QChar(0xE9),
                               QString(QChar(0x201C)) + "hi" + QChar(0x201D)}}),
    [](const testing::TestParamInfo<FieldCase>& i) { return "case" + std::to_string(i.index); });

TEST(FieldReaderInts, EmptyIsZeroAndSignsAndSpacesAreAllowed) {
  // The leading comma gives an empty first field, which reads as 0.
  FieldReader in(QByteArray(",-3, +7 ,  12  \r\n"));
  EXPECT_EQ(in.readInt(), 0);
  EXPECT_EQ(in.readInt(), -3);
  EXPECT_EQ(in.readInt(), 7);
  EXPECT_EQ(in.readInt(), 12);
  EXPECT_TRUE(in.atEnd());
}

TEST(FieldReaderInts, JunkAndRangeAreErrorsWithTheirLine) {
  struct {
    QByteArray input;
    int line;
  } cases[] = {{"1\r\n2\r\nseven\r\n", 3}, {"1\nx2\n", 2}, {"40000\n", 1}, {"1\n2\n", 3}};
  for (const auto& c : cases) {
    FieldReader in(c.input);
    try {
      // Three reads reach the bad field in every case, so any case that throws nothing is
      // reported.
      for (int i = 0; i < 3; ++i) in.readInt();
      ADD_FAILURE() << c.input.constData() << " gave no error";
    } catch (const FieldError& e) {
      EXPECT_EQ(e.line, c.line) << c.input.constData();
    }
  }
}

TEST(FieldReaderInts, AMessageQuotesOnlyTheStartOfALongField) {
  // With no commas this is one 12000-byte field; the message keeps its first 40 characters, then
  // "...".
  FieldReader in(QByteArray("ten ").repeated(3000));
  try {
    in.readInt();
    ADD_FAILURE() << "no error";
  } catch (const FieldError& e) {
    EXPECT_EQ(e.message, "\"ten ten ten ten ten ten ten ten ten ten ...\" is not a whole number");
  }
}

TEST(FieldReader, AnUnclosedQuoteIsAnError) {
  FieldReader in(QByteArray("a,\"never closed\r\n"));
  // The first read takes "a"; the second hits a quote that is still open at the end of input.
  in.readText();
  EXPECT_THROW(in.readText(), FieldError);
}

TEST(Cp1252, RoundTripsEveryByte) {
  QByteArray all;
  // Bytes 1 to 255 are used; zero is not included.
  for (int b = 1; b < 256; ++b) all.append(static_cast<char>(b));
  bool ok = false;
  EXPECT_EQ(EncodeCp1252(DecodeCp1252(all), &ok), all);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(CanEncodeCp1252(QString::fromUtf8("\xE2\x82\xAC ok")));
  EXPECT_FALSE(CanEncodeCp1252(QString::fromUtf8("\xD0\x96")));  // Cyrillic has no byte
}

}  // namespace
