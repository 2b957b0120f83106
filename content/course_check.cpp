/*
 * Checks a course folder's content files and reports each problem as a "file:line: message" or
 * "file: message" line, with paths relative to the folder. CheckCourse builds a Checker, whose run
 * makes four passes in a fixed order: the catalogue together with the exercise file of each menu
 * caption, then the essay-topic lists, the word lists and the pictures. Every pass appends to the
 * one problems_ list through add. Catalogue rows and exercise files are paired by position: the
 * i-th caption from ExerciseCaptions belongs to row i+1. MaxScoreOf gives what a parsed exercise
 * can score; the checker compares it with the catalogue, and FixMaxScores writes it back.
 */
#include "content/course_check.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QImage>
#include <QSet>

#include "content/catalog.h"
#include "content/course_plan.h"
#include "content/exercise_file.h"
#include "content/fields.h"

// The result is what the catalogue's MaxScore must hold for this file, so checkExercise and
// FixMaxScores both rely on it.
int MaxScoreOf(const ExerciseFile& ex) {
  const int type = ex.Header.ExerciseType;
  const int n = ex.Header.ItemCount;
  // For types 15 and 25, only lines with a non-empty field 2 score. For example, with 4 items of
  // which only rows 1 and 3 fill field 2, the result is 2.
  if (type == 15 || type == 25) {
    int gaps = 0;
    for (int r = 1; r <= n; ++r)
      if (!ex.Item(r, 2).isEmpty()) ++gaps;
    return gaps;
  }
  // Types 18 to 22 score one per question, not per item line.
  if (type >= 18 && type <= 22) return ex.QuestionCount;
  return n;
}

namespace {
// Keeps the folder, the partial flag, the growing problem list and the set of notes files already
// read, so a single Checker serves exactly one run.
class Checker {
 public:
  // The folder always ends in '/' so that relative paths can simply be appended.
  Checker(const QString& folder, bool partial) : folder_(folder.endsWith('/') ? folder : folder + '/'), partial_(partial) {}

  // The passes only add to problems_ and none stops the others, so one run reports every problem
  // at once.
  QStringList run() {
    checkCatalogAndExercises();
    checkEssayTopics();
    checkWordLists();
    checkPictures();
    return problems_;
  }

 private:
  // A line of 0 or less means the problem concerns the whole file, and the line number is left
  // out.
  void add(const QString& file, int line, const QString& message) {
    problems_ << (line > 0 ? QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(message)
                           : QStringLiteral("%1: %2").arg(file, message));
  }

  // Reads a course file; a missing one is a problem unless the check is partial.
  bool read(const QString& rel, QByteArray* bytes) {
    // The encoding check runs only on bytes that were actually read.
    if (ReadFileBytes(folder_ + rel, bytes)) {
      checkEncoding(rel, *bytes);
      return true;
    }
    // In a partial check, a file that does not exist is passed over silently, but one that exists
    // and still cannot be read is reported.
    if (!partial_ || QFileInfo::exists(folder_ + rel)) add(rel, 0, "the file is missing or cannot be opened");
    return false;
  }

  // Text saved as UTF-8 would show as nonsense such as "Ã©" in the program.
  void checkEncoding(const QString& rel, const QByteArray& b) {
    int line = 1;
    // The check stops at i + 1 < size so that the pair (b[i], b[i+1]) never reads past the end.
    // line counts the newlines seen so far.
    for (qsizetype i = 0; i + 1 < b.size(); ++i) {
      if (b[i] == '\n') ++line;
      auto c = static_cast<unsigned char>(b[i]), d = static_cast<unsigned char>(b[i + 1]);
      // A lead byte from 0xC2 to 0xF4 followed by a continuation byte from 0x80 to 0xBF is how
      // UTF-8 encodes a non-ASCII character. Only the first such pair is reported, so each file
      // gets at most one encoding line.
      if (c >= 0xC2 && c <= 0xF4 && d >= 0x80 && d <= 0xBF) {
        add(rel, line, "the text looks like UTF-8; save the file as Windows-1252");
        return;
      }
    }
  }

  // The exercises are checked even when the catalogue cannot be read; cat then has no rows, and
  // each row pointer below is null.
  void checkCatalogAndExercises() {
    const QString rel = "Notes/Exercise List.txt";
    ExerciseCatalog cat;
    QByteArray bytes;
    if (read(rel, &bytes)) {
      cat = ReadCatalogFile(folder_ + rel);
      // The reader's lines are prefixed with "Notes/" so that they match the folder-relative paths
      // of the other lines.
      for (const QString& p : cat.problems) problems_ << "Notes/" + p;
      FieldReader extra(bytes);
      try {
        // The loop skips 130 rows of 3 fields (390 fields) and reports anything after them at its
        // line. A FieldError is ignored here; ReadCatalogFile reports the row problems.
        for (int i = 0; i < kCatalogRows * 3; ++i) extra.readText();
        if (!extra.atEnd()) add(rel, extra.nextLine(), "there is more after row 130");
      } catch (const FieldError&) {
      }
    }
    const QStringList captions = ExerciseCaptions();
    for (int i = 0; i < captions.size(); ++i) {
      const int number = i + 1;
      // A catalogue that is short of rows leaves the later captions without a row, and only their
      // exercise files are checked.
      const CatalogRow* row = i < static_cast<int>(cat.rows.size()) ? &cat.rows[i] : nullptr;
      const QString expected = CatalogTitleFor(captions[i]);
      // A number out of place is among the reader's problems above.
      if (row && row->CatalogTitle != expected)
        add(rel, 0, QStringLiteral("row %1 is titled \"%2\"; the menu entry needs \"%3\"")
                        .arg(number).arg(row->CatalogTitle, expected));
      // The exercise is checked even when the title does not match.
      checkExercise(captions[i], number, row);
    }
  }

  void checkExercise(const QString& caption, int number, const CatalogRow* row) {
    const QString rel = "Exercises/" + ExerciseBaseName(caption) + ".txt";
    QByteArray bytes;
    if (!read(rel, &bytes)) return;
    LoadProblem problem;
    // The file is parsed onto an empty ExerciseFile. When parsing fails, only the parser's first
    // problem is reported and no further checks run on that file.
    std::optional<ExerciseFile> ex = ParseExercise(bytes, caption, ExerciseFile{}, &problem);
    if (!ex) {
      add(rel, problem.line, problem.message);
      return;
    }
    checkContent(rel, caption, number, *ex);
    // This mismatch is reported against the catalogue, not against the exercise file.
    if (row && row->MaxScore != MaxScoreOf(*ex))
      add("Notes/Exercise List.txt", 0,
          QStringLiteral("row %1 (\"%2\") has MaxScore %3; the file can score %4")
              .arg(QString::number(number), row->CatalogTitle, QString::number(row->MaxScore),
                   QString::number(MaxScoreOf(*ex))));
    checkTrailing(rel, bytes, caption, *ex);
  }

  // Fields left over after everything the type reads are a sign of a wrong count.
  // Fields left over after everything the counts say are a sign of a wrong count.
  void checkTrailing(const QString& rel, const QByteArray& bytes, const QString& caption, const ExerciseFile& ex) {
    // Only a surplus is reported; a file with fewer fields than expected has already failed to
    // parse.
    const int left = CountFields(bytes) - FieldsUsed(ex, caption);
    if (left > 0) add(rel, 0, QStringLiteral("%1 fields are left over after what the file's counts say").arg(left));
  }

  // The function counts fields until the end or until the first malformed field. The fields before
  // the error still count.
  static int CountFields(const QByteArray& bytes) {
    FieldReader in(bytes);
    int n = 0;
    try {
      while (!in.atEnd()) {
        in.readText();
        ++n;
      }
    } catch (const FieldError&) {
    }
    return n;
  }

  // For example, a type-2 file with 10 items and HelpKind 0 uses 5 + 10*3 + 3 = 38 fields. The
  // default case covers types 18 to 22: with 10 text lines and 6 type-18 questions it uses 5 + 3 +
  // 10 + 6 = 24.
  static int FieldsUsed(const ExerciseFile& ex, const QString& caption) {
    const ExerciseHeader& h = ex.Header;
    const int type = h.ExerciseType, n = h.ItemCount;
    // There are 5 header fields, plus one more when HelpKind is 2.
    int used = 5 + (h.HelpKind == 2 ? 1 : 0);
    switch (type) {
      case 1: case 4: case 5: case 6: case 12: case 24:
        return used + n * (caption == "Find the Letter" ? 3 : 2) + 1 + ex.ExtraCount;
      case 2: return used + n * 3 + 3;
      case 3: case 9: case 11: case 16: return used + n * 3;
      case 15: return used + 1 + n * 3;
      case 7: case 10: case 23: case 25: return used + n * (caption == "Transformation Exercise A" ? 5 : 4);
      case 8: case 13: case 17: return used + n * 5;
      case 14: return used + n * 2;
      default: {
        int q = ex.QuestionCount;
        int per = type == 18 ? 1 : type == 19 ? 5 : type == 20 ? 2 : 4;
        return used + 3 + n + q * per;
      }
    }
  }

  // Every listed column of every item must hold more than blanks, and each empty field produces
  // its own line.
  void need(const QString& rel, const ExerciseFile& ex, std::initializer_list<int> columns) {
    for (int r = 1; r <= ex.Header.ItemCount; ++r)
      for (int c : columns)
        if (ex.Item(r, c).trimmed().isEmpty())
          add(rel, 0, QStringLiteral("item %1 has an empty field %2").arg(r).arg(c));
  }

  void checkHelp(const QString& rel, const QString& caption, const ExerciseFile& ex) {
    const int type = ex.Header.ExerciseType, help = ex.Header.HelpKind;
    // HelpKind 0 is always accepted; any other value must appear in one of the type rules below.
    bool ok = help == 0;
    if ((type <= 10 || type == 12) && (help == 1 || help == 2)) ok = true;
    if (type == 11 && help == 2) ok = true;
    if (type == 4 && help == 4) ok = true;
    if (type == 12 && (help == 3 || help == 5)) ok = true;
    // "Find the Letter" accepts only HelpKind 0, whatever its type allows.
    if (caption == "Find the Letter" && help != 0) ok = false;
    if (!ok) add(rel, 0, QStringLiteral("HelpKind %1 has no Help page in a type-%2 exercise").arg(help).arg(type));
    // The notes file is checked even when the HelpKind itself was rejected.
    if (help == 2) checkNotesFile(rel, ex.Header.NotesFile);
  }

  void checkNotesFile(const QString& exerciseFile, const QString& name) {
    // The notes page refuses such a name rather than open a file outside Notes.
    if (!IsPlainFileName(name)) {
      add(exerciseFile, 0, QStringLiteral("the notes file name \"%1\" is not a plain file name").arg(Excerpt(name)));
      return;
    }
    // The name is remembered before reading, so a missing or broken notes file shared by several
    // exercises is reported only once.
    if (!checkedNotes_.contains(name)) {
      checkedNotes_.insert(name);
      const QString rel = "Notes/" + name + ".txt";
      QByteArray bytes;
      if (!read(rel, &bytes)) return;
      FieldReader in(bytes);
      int fields = 0;
      try {
        while (!in.atEnd()) {
          in.readText();
          ++fields;
        }
      } catch (const FieldError& e) {
        add(rel, e.line, e.message);
      }
      // Only this notes file has a fixed size, and fields counted before a FieldError are included
      // in the count.
      if (name == "Simple Past Irregular" && fields != 450)
        add(rel, 0, QStringLiteral("it must hold 150 rows of 3 fields; it holds %1 fields").arg(fields));
    }
  }

  void checkContent(const QString& rel, const QString& caption, int number, const ExerciseFile& ex) {
    const int type = ex.Header.ExerciseType, n = ex.Header.ItemCount;
    PlannedExercise plan = PlannedType(number);
    // A row that is free in the plan may use any type.
    if (plan.forced && plan.type != type)
      add(rel, 0, QStringLiteral("type %1 cannot run \"%2\"; its rules need type %3").arg(type).arg(caption).arg(plan.type));
    checkHelp(rel, caption, ex);
    if (ex.Header.Instruction.trimmed().isEmpty()) add(rel, 0, "the instruction is empty");
    switch (type) {
      case 1:
        need(rel, ex, {1, 2});
        if (caption == "Find the Letter")
          for (int r = 1; r <= n; ++r)
            if (ex.Item(r, 3).size() != 1 || !ex.Item(r, 3)[0].isLower())
              add(rel, 0, QStringLiteral("item %1: the letter to type must be one small letter").arg(r));
        break;
      case 2:
        need(rel, ex, {1, 2, 3});
        for (int i = 1; i <= 3; ++i)
          if (ex.ColumnHeadings[i].trimmed().isEmpty()) add(rel, 0, QStringLiteral("column heading %1 is empty").arg(i));
        break;
      case 3: case 11: case 12: case 14: need(rel, ex, {1, 2}); if (type == 3) need(rel, ex, {3}); break;
      case 4: case 5: case 6: need(rel, ex, {1, 2}); break;
      case 7:
        if (caption != "A or The ?") need(rel, ex, {2});  // there an empty answer means no article
        break;
      case 8: case 13: need(rel, ex, {1, 3, 4}); break;
      case 9: case 23: need(rel, ex, {1, 3}); break;
      case 10: need(rel, ex, {1}); break;
      case 16: need(rel, ex, {2, 3}); break;
      case 17:
        need(rel, ex, {1, 2, 3, 4, 5});
        for (int r = 1; r <= n; ++r)
          if (ex.Item(r, 2).size() > 2) add(rel, 0, QStringLiteral("item %1: the box holds at most 2 letters").arg(r));
        break;
      case 15: {
        // For type 15, MaxScoreOf counts the gap lines, so the check tests 1 to 12 gaps.
        const int gaps = MaxScoreOf(ex);
        if (n > 15) add(rel, 0, QStringLiteral("a letter has at most 15 lines; this one has %1").arg(n));
        if (gaps < 1 || gaps > 12) add(rel, 0, QStringLiteral("a letter needs 1 to 12 gaps; this one has %1").arg(gaps));
        break;
      }
      case 18: case 19: case 20: case 21: case 22: checkReading(rel, caption, ex); break;
      case 24:
        if (n > 20) add(rel, 0, QStringLiteral("the text has at most 20 lines; this one has %1").arg(n));
        need(rel, ex, {1, 2});
        break;
      case 25: {
        if (n > 15) add(rel, 0, QStringLiteral("the text has at most 15 lines; this one has %1").arg(n));
        if (MaxScoreOf(ex) < 1) add(rel, 0, "the text has no gap");
        for (int r = 1; r <= n; ++r)
          if (!ex.Item(r, 2).isEmpty() && ex.Item(r, 4).trimmed().isEmpty())
            add(rel, 0, QStringLiteral("line %1 has a gap but no word to form it from").arg(r));
        break;
      }
    }
  }

  void checkReading(const QString& rel, const QString& caption, const ExerciseFile& ex) {
    const int type = ex.Header.ExerciseType, q = ex.QuestionCount;
    // The default range of 1 to 18 applies to type 22, and types 18 to 21 narrow it. For example,
    // type 18 "Car Parking" allows 1 to 6 questions and other type-18 texts 1 to 8.
    int lo = 1, hi = 18;
    if (type == 18) hi = caption == "Car Parking" ? 6 : 8;
    if (type == 19) lo = 2, hi = 10;
    if (type == 20) hi = 8;
    if (type == 21) lo = 9, hi = 16;
    if (q < lo || q > hi)
      add(rel, 0, QStringLiteral("a type-%1 text needs %2 to %3 questions; this one has %4").arg(type).arg(lo).arg(hi).arg(q));
    QString text;
    // The text joins field 1 of every line, so a gap marker can be found on any line.
    for (int r = 1; r <= ex.Header.ItemCount; ++r) text += ex.Item(r, 1) + '\n';
    for (int i = 1; i <= q; ++i) {
      if (type == 18 || type == 19 || type == 20)
        if (ex.Item(i, 2).trimmed().isEmpty()) add(rel, 0, QStringLiteral("question %1 has no text").arg(i));
      if (type == 19 || type == 21)
        for (int o = 1; o <= 4; ++o)
          if (ex.OptionTable[i][o].trimmed().isEmpty()) add(rel, 0, QStringLiteral("question %1 has an empty option %2").arg(i).arg(o));
      if (type == 22 && ex.OptionTable[i][1].trimmed().isEmpty())
        add(rel, 0, QStringLiteral("gap %1 has no model answer").arg(i));
      if (type == 20 && ex.AnswerFlags[i] != 0 && ex.AnswerFlags[i] != 1)
        add(rel, 0, QStringLiteral("statement %1 must be marked 1 (true) or 0 (false)").arg(i));
      QString marker;
      // For question 3, the marker is "3(" in a type-18 text other than "Car Parking", and
      // "3....(" in types 21 and 22. The other types need no marker.
      if (type == 18 && caption != "Car Parking") marker = QString::number(i) + '(';
      if (type == 21 || type == 22) marker = QString::number(i) + "....(";
      if (!marker.isEmpty() && !text.contains(marker))
        add(rel, 0, QStringLiteral("the text has no gap marker \"%1\"").arg(marker));
    }
  }

  // A count and that many texts; what is wrong with the file itself is reported here.
  std::optional<QStringList> readCountedList(const QString& rel, const char* what) {
    QByteArray bytes;
    if (!read(rel, &bytes)) return std::nullopt;
    LoadProblem p;
    std::optional<QStringList> list = ReadCountedList(bytes, &p);
    if (!list) {
      add(rel, p.line, p.message);
      return std::nullopt;
    }
    // A valid file holds the count field and exactly that many texts, so any other total is
    // reported.
    if (CountFields(bytes) != list->size() + 1)
      add(rel, 0, QStringLiteral("there are more %1 than the count says").arg(what));
    return list;
  }

  void checkEssayTopics() {
    for (const QString& topic : EssayTopicCaptions()) {
      const QString rel = "Notes/" + topic + ".txt";
      const std::optional<QStringList> list = readCountedList(rel, "topics");
      if (!list) continue;
      for (int i = 0; i < list->size(); ++i)
        if ((*list)[i].trimmed().isEmpty()) add(rel, 0, QStringLiteral("topic %1 is empty").arg(i + 1));
    }
  }

  void checkWordLists() {
    for (const QString& topic : WordListTopics()) {
      const QString rel = "Word_lists/" + topic + ".txt";
      const std::optional<QStringList> list = readCountedList(rel, "entries");
      if (!list) continue;
      QSet<QString> distinct;
      for (int i = 0; i < list->size(); ++i) {
        const QString& w = (*list)[i];
        bool letter = false;
        // At least one ASCII letter is required; accented letters do not count.
        for (QChar c : w) letter |= (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter) add(rel, 0, QStringLiteral("entry %1 has no letter").arg(i + 1));
        QString joined = w;
        // Only the first blank is removed. For example, "ice cream" becomes "icecream", with 8
        // characters.
        if (int b = joined.indexOf(' '); b >= 0) joined.remove(b, 1);
        if (joined.size() < 2 || joined.size() > 20)
          add(rel, 0, QStringLiteral("entry %1 (\"%2\") must be 2 to 20 characters long without its first blank").arg(i + 1).arg(w));
        // Entries that differ only in case, or only in their first blank, count as one.
        distinct.insert(joined.toUpper());
      }
      // Fewer than 20 distinct entries are reported even when the file lists 20 or more.
      if (distinct.size() < 20)
        add(rel, 0, QStringLiteral("the word search needs 20 different entries; there are %1").arg(distinct.size()));
    }
  }

  void checkPictures() {
    for (const char* name : {"QuestionMark.bmp", "Face1.bmp", "Face2.bmp", "Face3.bmp"}) {
      const QString rel = QStringLiteral("Graphics/") + name;
      // A partial check skips a missing picture, but a present one that fails to load is always
      // reported.
      if (!QFileInfo::exists(folder_ + rel)) {
        if (!partial_) add(rel, 0, "the picture is missing");
        continue;
      }
      QImage img(folder_ + rel);
      if (img.isNull()) add(rel, 0, "the picture cannot be loaded");
    }
  }

  QString folder_;
  bool partial_;
  QStringList problems_;
  QSet<QString> checkedNotes_;
};
}  // namespace

// Each call uses a fresh Checker, so no state is carried between runs.
QStringList CheckCourse(const QString& programFolder, bool partial) {
  return Checker(programFolder, partial).run();
}

int FixMaxScores(const QString& programFolder, QString* error) {
  const QString folder = programFolder.endsWith('/') ? programFolder : programFolder + '/';
  const QString path = folder + "Notes/Exercise List.txt";
  // The catalogue must read without any problem, because the file is rewritten wholesale from the
  // parsed rows.
  ExerciseCatalog cat = ReadCatalogFile(path);
  if (!cat.problems.isEmpty()) {
    *error = cat.problems.first();
    return -1;
  }
  int changed = 0;
  QByteArray out;
  for (CatalogRow& row : cat.rows) {
    const QStringList captions = ExerciseCaptions();
    // The caption comes from the menu position of the row's number; a number outside 1 to the
    // caption count, such as the 0 given to misplaced rows, falls back to the row's title.
    const QString caption = row.CatalogNumber >= 1 && row.CatalogNumber <= captions.size()
                                ? captions[row.CatalogNumber - 1] : row.CatalogTitle;
    QByteArray bytes;
    if (ReadFileBytes(folder + "Exercises/" + ExerciseBaseName(caption) + ".txt", &bytes)) {
      // A missing or unparsable exercise file leaves the row's MaxScore as it was, but the row is
      // still written out.
      if (auto ex = ParseExercise(bytes, caption, ExerciseFile{}, nullptr)) {
        const int max = MaxScoreOf(*ex);
        if (max != row.MaxScore) ++changed;
        row.MaxScore = max;
      }
    }
    // Each row is written as number,"title",score with a CRLF ending and the title in
    // Windows-1252, so the output keeps the same row order it was read in.
    out += QByteArray::number(row.CatalogNumber) + ",\"" + EncodeCp1252(row.CatalogTitle) + "\"," +
           QByteArray::number(row.MaxScore) + "\r\n";
  }
  // QSaveFile writes to a temporary file and replaces the catalogue only on commit, so a failed
  // write leaves the old file intact.
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size() || !f.commit()) {
    *error = "cannot write " + path;
    return -1;
  }
  return changed;
}
