/*
 * Turns the field text of an exercise file into an ExerciseFile and records the line each field
 * began on, so a fault can be reported by line. ParseExercise reads the header first, which fixes
 * the type, item count and question count. ReadBody then picks a layout from the type and reads
 * the rows, extras, headings, options or flags that layout calls for. After a good parse, titles
 * that use markers have @ and + rewritten, and ShowingProblems judges separately whether the
 * window can finish the result. ReadCountedList uses the same reader for the simpler files that
 * hold a count and then that many texts.
 */
#include "content/exercise_file.h"

#include <algorithm>

#include "content/course_titles.h"
#include "content/fields.h"

QString ExerciseBaseName(const QString& title) {
  // Only a trailing space and question mark are dropped, so "A or The ?" gives "A or The" and
  // other titles pass unchanged.
  return title.endsWith(QStringLiteral(" ?")) ? title.chopped(2) : title;
}

bool IsPlainFileName(const QString& name) {
  static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
  // A blank name or one with a leading dot is refused before the character scan. Control
  // characters below 32 are refused along with the listed punctuation.
  if (name.trimmed().isEmpty() || name.startsWith(u'.')) return false;
  return std::none_of(name.begin(), name.end(),
                      [](QChar c) { return forbidden.contains(c) || c.unicode() < 32; });
}

bool TitleUsesMarkers(const QString& title) {
  // Three titles must match exactly; the rest match by prefix, so "Sound 2" and "Transformation
  // Exercise A" both count.
  return title == QStringLiteral("Capital Letters") || title == QStringLiteral("Look-alikes") ||
         title == QStringLiteral("Indirect Speech") || title.startsWith(QStringLiteral("Sound")) ||
         title.startsWith(QStringLiteral("Transf")) || title.startsWith(QStringLiteral("Word Form"));
}

namespace {
enum class Layout { TwoPlusExtras, Three, Four, Five, Swapped, Reading, None };

// Groups the 25 types by how their items lie in the file. Any other number gives None, and then
// ReadBody reads no body and FieldsPerItem gives 0.
Layout LayoutOf(int type) {
  switch (type) {
    case 1:
    case 4:
    case 5:
    case 6:
    case 12:
    case 24:
      return Layout::TwoPlusExtras;
    case 2:
    case 3:
    case 9:
    case 11:
    case 15:
    case 16:
      return Layout::Three;
    case 7:
    case 10:
    case 23:
    case 25:
      return Layout::Four;
    case 8:
    case 13:
    case 17:
      return Layout::Five;
    case 14:
      return Layout::Swapped;
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
      return Layout::Reading;
    default:
      return Layout::None;
  }
}

// A field and the line it began on.
QString ReadText(FieldReader& in, int& line) {
  QString text = in.readText();
  line = in.line();
  return text;
}

// The default bounds are those of FieldReader::readInt, so a call without bounds still refuses
// values outside -32768..32767.
int ReadInt(FieldReader& in, int& line, int min = -32768, int max = 32767) {
  const int value = in.readInt(min, max);
  line = in.line();
  return value;
}

// Reads columns 1 to `fields` of one row, storing each field's start line at the same row and
// column of `lines`.
void ReadRow(FieldReader& in, ExerciseFile& ex, ExerciseLines& lines, int row, int fields) {
  for (int c = 1; c <= fields; ++c) ex.Item(row, c) = ReadText(in, lines.Item[row][c]);
}

void ReadBody(FieldReader& in, ExerciseFile& ex, ExerciseLines& lines, const QString& title) {
  const int type = ex.Header.ExerciseType;
  const int n = ex.Header.ItemCount;
  switch (LayoutOf(type)) {
    case Layout::TwoPlusExtras: {
      for (int r = 1; r <= n; ++r) ReadRow(in, ex, lines, r, FieldsPerItem(type, title));
      // These types end with a count of 0 to 3 extra texts; the lines of the extras are not
      // recorded.
      ex.ExtraCount = in.readInt(0, kMaxExtras);
      for (int i = 1; i <= ex.ExtraCount; ++i) ex.ExtraList[i] = in.readText();
      break;
    }
    case Layout::Three:
      for (int r = 1; r <= n; ++r) ReadRow(in, ex, lines, r, FieldsPerItem(type, title));
      // Only type 2 follows its rows with three column headings.
      if (type == 2)
        for (int i = 1; i <= 3; ++i) ex.ColumnHeadings[i] = ReadText(in, lines.ColumnHeadings[i]);
      break;
    case Layout::Four:
    case Layout::Five:
      for (int r = 1; r <= n; ++r) ReadRow(in, ex, lines, r, FieldsPerItem(type, title));
      break;
    case Layout::Swapped:
      // Type 14 files give column 2 before column 1 in each row, so the reads are swapped to land
      // both in the usual columns.
      for (int r = 1; r <= n; ++r) {
        ex.Item(r, 2) = ReadText(in, lines.Item[r][2]);
        ex.Item(r, 1) = ReadText(in, lines.Item[r][1]);
      }
      break;
    case Layout::Reading:
      // Each line of the text goes to column 1, then each question is read by type: type 19, for
      // example, reads a sentence into column 2 and four options, and type 20 reads a sentence and
      // an answer flag. QuestionCount was already bounded by ReadExerciseHeader to the size of the
      // table being filled.
      for (int r = 1; r <= n; ++r) ex.Item(r, 1) = ReadText(in, lines.Item[r][1]);
      for (int q = 1; q <= ex.QuestionCount; ++q) {
        if (type == 18 || type == 19 || type == 20) ex.Item(q, 2) = ReadText(in, lines.Item[q][2]);
        if (type == 19 || type == 21 || type == 22)
          for (int o = 1; o <= 4; ++o) ex.OptionTable[q][o] = ReadText(in, lines.OptionTable[q][o]);
        if (type == 20) ex.AnswerFlags[q] = ReadInt(in, lines.AnswerFlags[q]);
      }
      break;
    case Layout::None:
      break;
  }
}

// Each limit is the size of the table the type's questions are written into; the option and flag
// tables are smaller than the item table.
int MaxQuestions(int type) {
  switch (type) {
    case 19:
    case 21:
    case 22:
      return kMaxOptionQuestions;
    case 20:
      return kMaxFlagQuestions;
    default:
      return kMaxItems;  // type 18 puts its sentences in column 2
  }
}
}  // namespace

int FieldsPerItem(int type, const QString& title) {
  switch (LayoutOf(type)) {
    case Layout::TwoPlusExtras:
      // Find the Letter keeps a third field in each row, as its title rule says.
      return title == kFindTheLetter ? 3 : 2;
    case Layout::Three:
      return 3;
    case Layout::Four:
      // This one title has a fifth field in each row.
      return title == QStringLiteral("Transformation Exercise A") ? 5 : 4;
    case Layout::Five:
      return 5;
    case Layout::Swapped:
      return 2;
    case Layout::Reading:
      return 1;
    case Layout::None:
      return 0;
  }
  return 0;
}

int FieldsPerQuestion(int type) {
  switch (type) {
    case 18:
      return 1;
    case 19:
      return 5;
    case 20:
      return 2;
    case 21:
    case 22:
      return 4;
    default:
      return 0;
  }
}

void ReadExerciseHeader(FieldReader& in, ExerciseFile& ex, ExerciseLines& lines) {
  ExerciseHeader& h = ex.Header;
  // The header is cleared first, so a field a type does not read, such as NotesFile when HelpKind
  // is not 2, keeps no value from the exercise before.
  h = ExerciseHeader{};
  h.ExerciseType = ReadInt(in, lines.ExerciseType);
  if (h.ExerciseType < 1 || h.ExerciseType > kExerciseTypes)
    throw FieldError(in.line(),
                     QStringLiteral("the exercise type %1 is not one of 1 to 25").arg(h.ExerciseType));
  h.HelpKind = ReadInt(in, lines.HelpKind, 0, 5);
  if (h.HelpKind == 2) h.NotesFile = ReadText(in, lines.NotesFile);
  h.Instruction = ReadText(in, lines.Instruction);
  h.TitlePrefix = in.readText();
  h.ItemCount = ReadInt(in, lines.ItemCount);
  if (h.ItemCount < 1 || h.ItemCount > kMaxItems)
    throw FieldError(
        in.line(), QStringLiteral("the item count %1 is not one of 1 to %2").arg(h.ItemCount).arg(kMaxItems));
  // Types 15 and 18 to 22 carry a question count. Type 15 allows up to 160, the size of the item
  // table; the others are bounded by MaxQuestions.
  if (h.ExerciseType == 15 || (h.ExerciseType >= 18 && h.ExerciseType <= 22)) {
    const int max = h.ExerciseType == 15 ? kMaxItems : MaxQuestions(h.ExerciseType);
    ex.QuestionCount = ReadInt(in, lines.QuestionCount);
    if (ex.QuestionCount < 0 || ex.QuestionCount > max)
      throw FieldError(
          in.line(),
          QStringLiteral("the question count %1 is not one of 0 to %2").arg(ex.QuestionCount).arg(max));
  }
  if (h.ExerciseType >= 18 && h.ExerciseType <= 22) {
    ex.ExtraTextLines = in.readInt();
    in.readText();  // kept in the files, never used
  }
}

std::optional<ExerciseFile> ParseExercise(const QByteArray& bytes, const QString& title,
                                          const ExerciseFile& previous, LoadProblem* problem,
                                          ExerciseLines* linesOut) {
  // Starting from the previous exercise lets tables a type does not read, such as options and
  // flags, keep their values. The item table and extra list are blanked, so loading a 10-row file
  // after a 40-row one leaves rows 11 to 40 empty.
  ExerciseFile ex = previous;
  ExerciseLines lines;
  for (auto& row : ex.ItemTable) row.fill(QString());
  ex.ExtraList.fill(QString());
  ex.ExtraCount = 0;
  FieldReader in(bytes);
  try {
    ReadExerciseHeader(in, ex, lines);
    ReadBody(in, ex, lines, title);
  } catch (const FieldError& e) {
    if (problem) *problem = {e.line, e.message};
    return std::nullopt;
  }
  if (linesOut) {
    // Left-over fields are counted only when line data is asked for; the returned exercise is the
    // same either way.
    lines.rest = ReadLeftOver(in);
    *linesOut = lines;
  }
  if (TitleUsesMarkers(title)) ReplaceMarkers(ex);
  return ex;
}

QString WithMarkersReplaced(QString text) {
  text.replace(u'@', u'"');
  text.replace(u'+', QChar(0x00A3));
  return text;
}

QStringList ShowingProblems(const ExerciseFile& ex) {
  QStringList problems;
  const int type = ex.Header.ExerciseType;
  const int lines = ex.Header.ItemCount;
  int gaps = 0;
  // A row counts as a gap when its column 2 is not empty. The item count is capped at the table
  // size before the loop.
  for (int r = 1; r <= std::min(lines, kMaxItems); ++r)
    if (!ex.Item(r, 2).isEmpty()) ++gaps;
  // A whole text ends when its last question is answered: without one it never would.
  if (type >= 18 && type <= 22 && ex.QuestionCount < 1)
    problems << QStringLiteral("the text has no question");
  if (type == 25 && gaps < 1) problems << QStringLiteral("the text has no gap");
  // The line and gap limits below hold only for type 15; a letter with 16 lines and 13 gaps gets
  // both problems.
  if (type != 15) return problems;
  if (lines > 15) problems << QStringLiteral("a letter has at most 15 lines; this one has %1").arg(lines);
  if (gaps < 1 || gaps > 12)
    problems << QStringLiteral("a letter needs 1 to 12 gaps; this one has %1").arg(gaps);
  return problems;
}

void ReplaceMarkers(ExerciseFile& ex) {
  const int n = std::min(ex.Header.ItemCount, kMaxItems);
  auto rewrite = [&](int column) {
    for (int r = 1; r <= n; ++r) ex.Item(r, column) = WithMarkersReplaced(ex.Item(r, column));
  };
  rewrite(1);
  rewrite(2);
  // Column 3 is rewritten only when row 1 or row 2 has a value there, and column 4 only when
  // column 3 was rewritten and row 1 has a value in column 4.
  if (ex.Item(1, 3).isEmpty() && ex.Item(2, 3).isEmpty()) return;
  rewrite(3);
  if (!ex.Item(1, 4).isEmpty()) rewrite(4);
}

std::optional<QStringList> ReadCountedList(const QByteArray& bytes, LoadProblem* problem,
                                           CountedListLines* linesOut) {
  FieldReader in(bytes);
  CountedListLines lines;
  try {
    const int n = ReadInt(in, lines.count);
    // The count must be 1 to 160; entries are read in file order, each entry's start line kept at
    // the same index.
    if (n < 1 || n > kMaxItems)
      throw FieldError(in.line(), QStringLiteral("the count %1 is not one of 1 to %2").arg(n).arg(kMaxItems));
    QStringList list;
    lines.entries.resize(n);
    for (int i = 0; i < n; ++i) list << ReadText(in, lines.entries[i]);
    if (linesOut) {
      lines.rest = ReadLeftOver(in);
      *linesOut = std::move(lines);
    }
    return list;
  } catch (const FieldError& e) {
    if (problem) *problem = {e.line, e.message};
    return std::nullopt;
  }
}
