/*
 * Checks a course folder's text and picture files for mistakes a teacher could make, and offers
 * three related tools: listing what one exercise accepts, rewriting the catalogue's MaxScore
 * column, and converting text files to Windows-1252 with CRLF line ends. CheckCourse runs a
 * Checker. It reads the refused forms first, because each exercise's acceptance warnings need
 * them. It then checks the catalogue with every exercise file it lists, the essay topics, the word
 * lists and the pictures. Each file passes through read, which reports a missing or unreadable
 * file and runs the byte checks before any parser sees it. Problems and warnings collect as
 * "file:line: message" lines, and at_ carries the field positions of the exercise being checked
 * from ParseExercise to the content checks after it.
 */
#include "app/course_check.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>

#include "app/accepted_answers.h"
#include "content/catalog.h"
#include "content/course_plan.h"
#include "content/course_titles.h"
#include "content/exercise_file.h"
#include "content/fields.h"
#include "content/text_form.h"

int MaxScoreOf(const ExerciseFile& ex) {
  const int type = ex.Header.ExerciseType;
  const int n = ex.Header.ItemCount;
  if (type == 15 || type == 25) {
    int gaps = 0;
    for (int r = 1; r <= n; ++r)
      if (!ex.Item(r, 2).isEmpty()) ++gaps;
    return gaps;
  }
  if (type >= 18 && type <= 22) return ex.QuestionCount;
  return n;
}

namespace {
// Made for one run: its lists, the set of checked notes files and at_ are never cleared.
class Checker {
 public:
  // folder_ always ends in '/', so relative paths are joined to it by plain concatenation.
  Checker(const QString& folder, bool partial)
      : folder_(folder.endsWith('/') ? folder : folder + '/'), partial_(partial) {}

  // The order matters: refused_ must be read before checkExercise hands it to AcceptanceWarnings.
  // Warnings are copied out only when a list is asked for.
  QStringList run(QStringList* warnings) {
    readRefusedForms();
    checkCatalogAndExercises();
    checkEssayTopics();
    checkWordLists();
    checkPictures();
    if (warnings) *warnings = warnings_;
    return problems_;
  }

 private:
  // Line 0 is for a problem of the whole file, such as a missing one.
  void add(const QString& file, int line, const QString& message) {
    addLine(line > 0 ? QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(message)
                     : QStringLiteral("%1: %2").arg(file, message));
  }

  // Unlike add, a warning always carries a line number; it goes through the same NUL marking.
  void warn(const QString& file, int line, const QString& message) {
    warnings_ << WithNulsShown(QStringLiteral("%1:%2: warning: %3").arg(file).arg(line).arg(message));
  }

  // A text read from a file may hold a NUL, which would cut the printed line short.
  void addLine(const QString& problem) { problems_ << WithNulsShown(problem); }

  // Whether a course file is there; a missing one is a problem unless the check is partial.
  // One that is there but cannot be opened (a link loop, no permission) always is.
  bool there(const QString& rel, const char* missing) {
    if (!IsMissing(folder_ + rel)) return true;
    if (!partial_) add(rel, 0, missing);
    return false;
  }

  // Returns false both for a missing file (reported only when the check is not partial) and for an
  // unreadable one (always reported); the bytes of a file that was read always get checkBytes
  // first.
  bool read(const QString& rel, QByteArray* bytes) {
    if (!there(rel, "the file is missing")) return false;
    QString error;
    if (ReadFileBytes(folder_ + rel, bytes, &error)) {
      checkBytes(rel, *bytes);
      return true;
    }
    add(rel, 0, "the file cannot be read: " + error);
    return false;
  }

  void checkBytes(const QString& rel, const QByteArray& b) {
    // Text saved as UTF-8 would show as nonsense such as "Ã©" in the program; its bytes
    // would also pass for unassigned ones below.
    const int utf8 = Utf8Line(b);
    if (utf8) add(rel, utf8, QStringLiteral("the text ") + kUtf8Advice);
    // Lines are counted by the file's own ends: "\r\n" counts once, a lone '\r' or '\n' once each,
    // so a file with mixed ends still gets the right numbers. The count steps on the end byte
    // itself, so the bytes after it fall on the next line.
    int line = 1;
    int unassigned = 0;  // the last line reported for an unassigned byte
    for (qsizetype i = 0; i < b.size(); ++i) {
      if (b[i] == '\n' || (b[i] == '\r' && (i + 1 == b.size() || b[i + 1] != '\n'))) ++line;
      // An editor shows a NUL as nothing or a box; the program would take it as a letter.
      if (b[i] == '\0') {
        add(rel, line,
            QStringLiteral("the text holds a NUL byte, shown here as <NUL>: \"%1\"").arg(AroundNul(b, i)));
        // Only the first NUL is reported; the rest of the file gets no further byte checks.
        return;
      }
      // The program would show such a byte as an invisible control character.
      const auto c = static_cast<unsigned char>(b[i]);
      if (!utf8 && IsUnassignedCp1252(c) && unassigned != line) {
        add(rel, line,
            QStringLiteral("the byte 0x%1 has no Windows-1252 character")
                .arg(QString::number(c, 16).toUpper()));
        unassigned = line;
      }
    }
  }

  // The text of the line around the NUL at `at`, enough to find it by.
  static QString AroundNul(const QByteArray& b, qsizetype at) {
    constexpr qsizetype kBefore = 20;
    // The excerpt spans the NUL's line, without the '\r' of a CRLF end; on the first line
    // lastIndexOf gives -1, so start becomes 0.
    qsizetype start = b.lastIndexOf('\n', at) + 1;
    qsizetype end = b.indexOf('\n', at);
    if (end < 0) end = b.size();
    if (end > start && b[end - 1] == '\r') --end;
    // More than 20 bytes before the NUL are cut and marked by "...": a NUL at offset 50 in a line
    // starting at 10 has 40 bytes before it, so the excerpt starts at 30.
    const bool cut = at - start > kBefore;
    if (cut) start = at - kBefore;
    return (cut ? QStringLiteral("...") : QString()) + Excerpt(DecodeCp1252(b.mid(start, end - start)));
  }

  void checkCatalogAndExercises() {
    const QString rel = "Notes/Exercise List.txt";
    ExerciseCatalog cat;
    QByteArray bytes;
    if (read(rel, &bytes)) {
      // ReadCatalogFile reads the file again by path; the bytes read above serve the byte checks
      // and the count of fields past the last row.
      cat = ReadCatalogFile(folder_ + rel);
      // The reader names its problems relative to Notes, hence the prefix.
      for (const QString& p : cat.problems) addLine("Notes/" + p);
      FieldReader extra(bytes);
      try {
        // A FieldError ends this count silently; surplus is only looked for when every field
        // through the last row reads cleanly.
        for (int i = 0; i < kCatalogRows * 3; ++i) extra.readText();
        if (!extra.atEnd()) add(rel, extra.nextLine(), "there is more after row 130");
      } catch (const FieldError&) {
      }
    }
    const QStringList captions = ExerciseCaptions();
    // Rows pair with menu entries by position. A missing or short catalogue gives null rows, yet
    // every exercise file is still checked.
    for (int i = 0; i < captions.size(); ++i) {
      const int number = i + 1;
      const CatalogRow* row = i < static_cast<int>(cat.rows.size()) ? &cat.rows[i] : nullptr;
      const QString expected = CatalogTitleFor(captions[i]);
      // A number out of place is among the reader's problems above.
      if (row && row->CatalogTitle != expected)
        add(rel, row->Line,
            QStringLiteral("row %1 is titled \"%2\"; the menu entry needs \"%3\"")
                .arg(number)
                .arg(row->CatalogTitle, expected));
      checkExercise(captions[i], number, row);
    }
  }

  // Items stand one to a line, so a line whose fields or quotes differ from what its type
  // needs is where a typo was made; the reader itself only runs aground lines later, if at
  // all. Returns whether such a line throws the fields after it out of step, so that what
  // the reader finds there is only a consequence.
  bool checkItemLines(const QString& rel, const QByteArray& bytes, const QString& caption) {
    FieldReader in(bytes);
    ExerciseFile ex;
    ExerciseLines at;
    try {
      // The header is read on its own to learn the type and counts that decide how many fields
      // each following line must hold.
      ReadExerciseHeader(in, ex, at);
    } catch (const FieldError&) {
      return false;  // the reader's own message says where
    }
    const int type = ex.Header.ExerciseType;
    struct Part {
      int lines, fields;
      const char* what;
    } parts[] = {{ex.Header.ItemCount, FieldsPerItem(type, caption),
                  type >= 18 && type <= 22 ? "text lines" : "items"},
                 {type >= 18 && type <= 22 ? ex.QuestionCount : 0, FieldsPerQuestion(type), "questions"}};
    const QStringList lines = SplitLines(DecodeCp1252(bytes));
    // nextLine is 1-based, so subtracting one gives the index in lines of the first line after the
    // header.
    qsizetype i = in.nextLine() - 1;
    bool outOfStep = false;
    for (const Part& part : parts) {
      // A part whose fields come to 0 has no fixed field count per line and is not checked line by
      // line.
      for (int taken = 0; taken < part.lines && part.fields > 0; ++taken) {
        while (i < lines.size() && lines[i].trimmed().isEmpty()) ++i;  // blank lines hold no field
        // A file that ends early stops the check with what was found so far.
        if (i >= lines.size()) return outOfStep;
        const int line = static_cast<int>(i) + 1;
        const LineShape shape = ShapeOfLine(lines[i++]);
        if (shape.openQuote) {
          add(rel, line, "a quote opens here and is not closed on this line");
          outOfStep = true;
        } else if (shape.fields != part.fields) {
          add(rel, line,
              QStringLiteral("this line has %1 %2; the %3 of this file have %4")
                  .arg(shape.fields)
                  .arg(QString::fromLatin1(shape.fields == 1 ? "field" : "fields"),
                       QString::fromLatin1(part.what))
                  .arg(part.fields));
          outOfStep = true;
        }
        // Dropped text does not by itself set outOfStep. A leading quote in it suggests two quoted
        // fields run together, hence the hint about a comma.
        if (!shape.afterQuote.isEmpty())
          add(rel, line,
              QStringLiteral("text after a closing quote is dropped: %1%2")
                  .arg(Excerpt(shape.afterQuote), shape.afterQuote.startsWith(u'"')
                                                      ? QStringLiteral("; is a comma missing?")
                                                      : QString()));
      }
    }
    return outOfStep;
  }

  void checkExercise(const QString& caption, int number, const CatalogRow* row) {
    const QString rel = "Exercises/" + ExerciseBaseName(caption) + ".txt";
    QByteArray bytes;
    if (!read(rel, &bytes)) return;
    // When a line threw the fields out of step, ParseExercise is not run, so its later messages,
    // mere consequences, do not pile up.
    if (checkItemLines(rel, bytes, caption)) return;
    LoadProblem problem;
    // at_ is overwritten for each exercise; the content checks, the warnings and the
    // leftover-field report below all read these positions.
    std::optional<ExerciseFile> ex = ParseExercise(bytes, caption, ExerciseFile{}, &problem, &at_);
    if (!ex) {
      add(rel, problem.line, problem.message);
      return;
    }
    checkContent(rel, caption, number, *ex);
    for (const LoadProblem& w : AcceptanceWarnings(caption, *ex, at_, refused_)) warn(rel, w.line, w.message);
    // A MaxScore mismatch is reported against the catalogue row, not the exercise file, and only
    // when a row exists for this entry.
    if (row && row->MaxScore != MaxScoreOf(*ex))
      add("Notes/Exercise List.txt", row->Line,
          QStringLiteral("row %1 (\"%2\") has MaxScore %3; the file can score %4")
              .arg(QString::number(number), row->CatalogTitle, QString::number(row->MaxScore),
                   QString::number(MaxScoreOf(*ex))));
    // Fields left over after everything the counts say are a sign of a wrong count.
    if (at_.rest.fields > 0)
      add(rel, at_.rest.line,
          QStringLiteral("%1 fields are left over after what the file's counts say").arg(at_.rest.fields));
  }

  // The course's lists of forms no rule may make right; a course without them has none.
  void readRefusedForms() {
    QStringList problems;
    refused_ = ReadCourseRefusals(folder_, &problems);
    for (const QString& p : problems) addLine(p);
  }

  // Fields holding only whitespace count as empty; each empty one is reported at its own line, by
  // item row (1 to ItemCount) and column.
  void need(const QString& rel, const ExerciseFile& ex, std::initializer_list<int> columns) {
    for (int r = 1; r <= ex.Header.ItemCount; ++r)
      for (int c : columns)
        if (ex.Item(r, c).trimmed().isEmpty())
          add(rel, at_.Item[r][c], QStringLiteral("item %1 has an empty field %2").arg(r).arg(c));
  }

  void checkHelp(const QString& rel, const QString& caption, const ExerciseFile& ex) {
    const int type = ex.Header.ExerciseType, help = ex.Header.HelpKind;
    // HelpKind 0 passes for every type, other kinds only for types that have such a page, and the
    // kFindTheLetter exercise accepts 0 alone. For example, type 11 with HelpKind 1 is reported,
    // while type 12 with HelpKind 5 passes.
    bool ok = help == 0;
    if ((type <= 10 || type == 12) && (help == 1 || help == 2)) ok = true;
    if (type == 11 && help == 2) ok = true;
    if (type == 4 && help == 4) ok = true;
    if (type == 12 && (help == 3 || help == 5)) ok = true;
    if (caption == kFindTheLetter && help != 0) ok = false;
    if (!ok)
      add(rel, at_.HelpKind,
          QStringLiteral("HelpKind %1 has no Help page in a type-%2 exercise").arg(help).arg(type));
    // The notes file is checked for HelpKind 2 even when the kind itself was reported.
    if (help == 2) checkNotesFile(rel, ex.Header.NotesFile);
  }

  void checkNotesFile(const QString& exerciseFile, const QString& name) {
    // The notes page refuses such a name rather than open a file outside Notes.
    if (!IsPlainFileName(name)) {
      add(exerciseFile, at_.NotesFile,
          QStringLiteral("the notes file name \"%1\" is not a plain file name").arg(Excerpt(name)));
      return;
    }
    // Each notes name is read at most once, however many exercises name it; it is marked before
    // reading, so a missing file is also reported only once.
    if (!checkedNotes_.contains(name)) {
      checkedNotes_.insert(name);
      const QString rel = "Notes/" + name + ".txt";
      QByteArray bytes;
      if (!read(rel, &bytes)) return;
      constexpr int kIrregularFields = 150 * 3;
      FieldReader in(bytes);
      int fields = 0;
      int beyond = 0;  // where a field past the 150th row begins
      try {
        while (!in.atEnd()) {
          // beyond records the line where the 451st field starts, so a file that is too long is
          // reported where its surplus begins, and one that is too short at its end.
          if (fields == kIrregularFields) beyond = in.nextLine();
          in.readText();
          ++fields;
        }
      } catch (const FieldError& e) {
        // After a FieldError, fields holds only those read before it, so the count check below may
        // report this file as well.
        add(rel, e.line, e.message);
      }
      if (name == "Simple Past Irregular" && fields != kIrregularFields)
        add(rel, beyond ? beyond : in.nextLine(),
            QStringLiteral("it must hold 150 rows of 3 fields; it holds %1 fields").arg(fields));
    }
  }

  void checkContent(const QString& rel, const QString& caption, int number, const ExerciseFile& ex) {
    const int type = ex.Header.ExerciseType, n = ex.Header.ItemCount;
    PlannedExercise plan = PlannedType(number);
    // The planned type is binding only when plan.forced is set.
    if (plan.forced && plan.type != type)
      add(rel, at_.ExerciseType,
          QStringLiteral("type %1 cannot run \"%2\"; its rules need type %3")
              .arg(type)
              .arg(caption)
              .arg(plan.type));
    checkHelp(rel, caption, ex);
    if (ex.Header.Instruction.trimmed().isEmpty()) add(rel, at_.Instruction, "the instruction is empty");
    // A type not listed here gets only the checks above: planned type, help kind and instruction.
    switch (type) {
      case 1:
        need(rel, ex, {1, 2});
        // Field 3 of each item must be a single character that QChar::isLower accepts, which
        // includes any Unicode lower-case letter, not only a to z.
        if (caption == kFindTheLetter)
          for (int r = 1; r <= n; ++r)
            if (ex.Item(r, 3).size() != 1 || !ex.Item(r, 3)[0].isLower())
              add(rel, at_.Item[r][3],
                  QStringLiteral("item %1: the letter to type must be one small letter").arg(r));
        break;
      case 2:
        need(rel, ex, {1, 2, 3});
        // Type 2 also needs all three column headings, indexed 1 to 3.
        for (int i = 1; i <= 3; ++i)
          if (ex.ColumnHeadings[i].trimmed().isEmpty())
            add(rel, at_.ColumnHeadings[i], QStringLiteral("column heading %1 is empty").arg(i));
        break;
      case 3:
      case 11:
      case 12:
      case 14:
        // Types 3, 11, 12 and 14 need fields 1 and 2; type 3 needs field 3 as well.
        need(rel, ex, {1, 2});
        if (type == 3) need(rel, ex, {3});
        break;
      case 4:
      case 5:
      case 6:
        need(rel, ex, {1, 2});
        break;
      case 7:
        if (caption != kAOrThe) need(rel, ex, {2});  // there an empty answer means no article
        break;
      case 8:
      case 13:
        need(rel, ex, {1, 3, 4});
        break;
      case 9:
      case 23:
        need(rel, ex, {1, 3});
        break;
      case 10:
        need(rel, ex, {1});
        break;
      case 16:
        need(rel, ex, {2, 3});
        break;
      case 17:
        need(rel, ex, {1, 2, 3, 4, 5});
        for (int r = 1; r <= n; ++r)
          if (ex.Item(r, 2).size() > 2)
            add(rel, at_.Item[r][2], QStringLiteral("item %1: the box holds at most 2 letters").arg(r));
        break;
      case 15:
        // Both are about the letter as a whole, whose size the header gives.
        for (const QString& problem : ShowingProblems(ex)) add(rel, at_.ItemCount, problem);
        break;
      case 18:
      case 19:
      case 20:
      case 21:
      case 22:
        checkReading(rel, caption, ex);
        break;
      case 24:
        if (n > 20)
          add(rel, at_.ItemCount, QStringLiteral("the text has at most 20 lines; this one has %1").arg(n));
        need(rel, ex, {1, 2});
        break;
      case 25: {
        if (n > 15)
          add(rel, at_.ItemCount, QStringLiteral("the text has at most 15 lines; this one has %1").arg(n));
        // MaxScoreOf counts rows with field 2 filled, so this fires when no row has one.
        if (MaxScoreOf(ex) < 1) add(rel, at_.ItemCount, "the text has no gap");
        // As in MaxScoreOf, field 2 is tested untrimmed, so spaces alone make a gap; field 4 is
        // trimmed, so spaces alone do not supply a word.
        for (int r = 1; r <= n; ++r)
          if (!ex.Item(r, 2).isEmpty() && ex.Item(r, 4).trimmed().isEmpty())
            add(rel, at_.Item[r][4], QStringLiteral("line %1 has a gap but no word to form it from").arg(r));
        break;
      }
    }
  }

  void checkReading(const QString& rel, const QString& caption, const ExerciseFile& ex) {
    const int type = ex.Header.ExerciseType, q = ex.QuestionCount;
    // Allowed question counts: type 18 takes 1 to 6 for kCarParking and 1 to 8 otherwise, 19 takes
    // 2 to 10, 20 takes 1 to 8, 21 takes 9 to 16, and 22 keeps the default of 1 to 18.
    int lo = 1, hi = 18;
    if (type == 18) hi = caption == kCarParking ? 6 : 8;
    if (type == 19) lo = 2, hi = 10;
    if (type == 20) hi = 8;
    if (type == 21) lo = 9, hi = 16;
    if (q < lo || q > hi)
      add(rel, at_.QuestionCount,
          QStringLiteral("a type-%1 text needs %2 to %3 questions; this one has %4")
              .arg(type)
              .arg(lo)
              .arg(hi)
              .arg(q));
    QString text;
    // The reading text is field 1 of every item row joined with '\n'; the gap markers are searched
    // for in it below.
    for (int r = 1; r <= ex.Header.ItemCount; ++r) text += ex.Item(r, 1) + '\n';
    for (int i = 1; i <= q; ++i) {
      // Each question's fields follow the text; its first one stands for the question.
      const int line = type == 21 || type == 22 ? at_.OptionTable[i][1] : at_.Item[i][2];
      if (type == 18 || type == 19 || type == 20)
        if (ex.Item(i, 2).trimmed().isEmpty())
          add(rel, line, QStringLiteral("question %1 has no text").arg(i));
      if (type == 19 || type == 21)
        for (int o = 1; o <= 4; ++o)
          if (ex.OptionTable[i][o].trimmed().isEmpty())
            add(rel, at_.OptionTable[i][o],
                QStringLiteral("question %1 has an empty option %2").arg(i).arg(o));
      if (type == 22 && ex.OptionTable[i][1].trimmed().isEmpty())
        add(rel, line, QStringLiteral("gap %1 has no model answer").arg(i));
      // Each statement's flag is read by its question number and must be exactly 0 or 1.
      if (type == 20 && ex.AnswerFlags[i] != 0 && ex.AnswerFlags[i] != 1)
        add(rel, at_.AnswerFlags[i],
            QStringLiteral("statement %1 must be marked 1 (true) or 0 (false)").arg(i));
      QString marker;
      // Question 3 of a type-18 text needs "3(" in the text, and types 21 and 22 need "3....(";
      // kCarParking uses no marker.
      if (type == 18 && caption != kCarParking) marker = QString::number(i) + '(';
      if (type == 21 || type == 22) marker = QString::number(i) + "....(";
      if (!marker.isEmpty() && !text.contains(marker))
        add(rel, line, QStringLiteral("the text has no gap marker \"%1\"").arg(marker));
    }
  }

  // A count and that many texts; what is wrong with the file itself is reported here.
  std::optional<QStringList> readCountedList(const QString& rel, const char* what, CountedListLines* lines) {
    QByteArray bytes;
    if (!read(rel, &bytes)) return std::nullopt;
    LoadProblem p;
    std::optional<QStringList> list = ReadCountedList(bytes, &p, lines);
    if (!list) {
      add(rel, p.line, p.message);
      return std::nullopt;
    }
    // Surplus entries are reported, yet the list is still returned so that its entries get
    // checked.
    if (lines->rest.fields > 0)
      add(rel, lines->rest.line, QStringLiteral("there are more %1 than the count says").arg(what));
    return list;
  }

  void checkEssayTopics() {
    for (const QString& topic : EssayTopicCaptions()) {
      const QString rel = "Notes/" + topic + ".txt";
      CountedListLines at;
      const std::optional<QStringList> list = readCountedList(rel, "topics", &at);
      if (!list) continue;
      // at.entries counts from 0, while messages count topics from 1.
      for (int i = 0; i < list->size(); ++i)
        if ((*list)[i].trimmed().isEmpty())
          add(rel, at.entries[i], QStringLiteral("topic %1 is empty").arg(i + 1));
    }
  }

  void checkWordLists() {
    for (const QString& topic : WordListTopics()) {
      const QString rel = "Word_lists/" + topic + ".txt";
      CountedListLines at;
      const std::optional<QStringList> list = readCountedList(rel, "entries", &at);
      if (!list) continue;
      QSet<QString> distinct;
      for (int i = 0; i < list->size(); ++i) {
        const QString& w = (*list)[i];
        bool letter = false;
        // Only ASCII letters count as letters here.
        for (QChar c : w) letter |= (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter) add(rel, at.entries[i], QStringLiteral("entry %1 has no letter").arg(i + 1));
        QString joined = w;
        // Only the first blank is removed before measuring: "ICE CREAM" measures as "ICECREAM", 8
        // characters, while a second blank would stay and count.
        if (int b = joined.indexOf(' '); b >= 0) joined.remove(b, 1);
        if (joined.size() < 2 || joined.size() > 20)
          add(rel, at.entries[i],
              QStringLiteral("entry %1 (\"%2\") must be 2 to 20 characters long without its first blank")
                  .arg(i + 1)
                  .arg(w));
        // Entries compare by their joined, upper-cased form, so "ice cream" and "Ice Cream" count
        // once; entries already reported above still count toward the 20.
        distinct.insert(joined.toUpper());
      }
      // About the list as a whole: it stands at its count.
      if (distinct.size() < 20)
        add(rel, at.count,
            QStringLiteral("the word search needs 20 different entries; there are %1").arg(distinct.size()));
    }
  }
  void checkPictures() {
    // Each picture is checked for being there and then loaded by QImage, which gives a null image
    // for a file it cannot read or decode.
    for (const char* name : {"QuestionMark.bmp", "Face1.bmp", "Face2.bmp", "Face3.bmp"}) {
      const QString rel = QStringLiteral("Graphics/") + name;
      if (!there(rel, "the picture is missing")) continue;
      QImage img(folder_ + rel);
      if (img.isNull()) add(rel, 0, "the picture cannot be loaded");
    }
  }

  QString folder_;
  bool partial_;
  QStringList problems_;
  QStringList warnings_;
  CourseRefusals refused_;
  QSet<QString> checkedNotes_;
  ExerciseLines at_;  // where the fields of the exercise file being checked stand
};
}  // namespace

QStringList CheckCourse(const QString& programFolder, bool partial, QStringList* warnings) {
  // A fresh Checker per call keeps no state between checks.
  return Checker(programFolder, partial).run(warnings);
}

AcceptsListing ListAccepted(const QString& exerciseFile, int item) {
  AcceptsListing out;
  const QFileInfo info(exerciseFile);
  // The menu caption the file belongs to: the title-specific rules go by it.
  QString title = info.completeBaseName();
  // When no caption maps to the file's base name, the base name itself is used as the title.
  for (const QString& caption : ExerciseCaptions())
    if (ExerciseBaseName(caption) == title) title = caption;
  QByteArray bytes;
  QString error;
  if (!ReadFileBytes(exerciseFile, &bytes, &error)) {
    out.problems << QStringLiteral("%1: the file cannot be read: %2").arg(exerciseFile, error);
    return out;
  }
  LoadProblem problem;
  ExerciseLines at;
  const std::optional<ExerciseFile> ex = ParseExercise(bytes, title, ExerciseFile{}, &problem, &at);
  if (!ex) {
    out.problems << QStringLiteral("%1:%2: %3").arg(exerciseFile).arg(problem.line).arg(problem.message);
    return out;
  }
  // The course the file belongs to keeps the lists of refused forms.
  const CourseRefusals refused =
      ReadCourseRefusals(info.absoluteDir().absolutePath() + "/../", &out.problems);
  QList<ItemAcceptance> items = AcceptedAnswers(title, *ex, at);
  // Item 0 keeps every item; any other value keeps only entries whose row equals it.
  if (item) {
    items.removeIf([item](const ItemAcceptance& it) { return it.row != item; });
    if (items.isEmpty()) {
      out.problems << QStringLiteral("%1: there is no item %2").arg(exerciseFile).arg(item);
      return out;
    }
  }
  for (const ItemAcceptance& it : items) {
    out.lines << WithNulsShown(QStringLiteral("%1:%2: %3%4")
                                   .arg(exerciseFile)
                                   .arg(it.line)
                                   .arg(it.label, it.context.isEmpty() ? QString() : ": " + it.context));
    for (const AcceptedForm& f : it.forms) {
      // A form added by rule "plural" with text "mice" prints "  + mice  (plural)"; a form without
      // a rule is indented by four spaces, and an empty text shows "(nothing)".
      QString line = QStringLiteral("  ");
      line += f.rule.isEmpty() ? QStringLiteral("  ") : QStringLiteral("+ ");
      if (!f.box.isEmpty()) line += f.box + QStringLiteral(": ");
      line += f.text.isEmpty() ? QStringLiteral("(nothing)") : f.text;
      if (!f.rule.isEmpty()) line += QStringLiteral("  (%1)").arg(f.rule);
      if (!f.sentence.isEmpty()) line += QStringLiteral("  ->  ") + f.sentence;
      out.lines << WithNulsShown(line);
    }
  }
  for (const LoadProblem& w : AcceptanceWarnings(title, *ex, at, refused))
    if (!item || w.line == items.first().line)
      out.warnings << WithNulsShown(
          QStringLiteral("%1:%2: warning: %3").arg(exerciseFile).arg(w.line).arg(w.message));
  return out;
}

int FixMaxScores(const QString& programFolder, QString* error) {
  const QString folder = programFolder.endsWith('/') ? programFolder : programFolder + '/';
  const QString path = folder + "Notes/Exercise List.txt";
  ExerciseCatalog cat = ReadCatalogFile(path);
  // Any problem in reading the catalogue stops before writing, so a catalogue with problems is
  // never rewritten; only the first problem is passed back.
  if (!cat.problems.isEmpty()) {
    *error = cat.problems.first();
    return -1;
  }
  int changed = 0;
  QByteArray out;
  for (CatalogRow& row : cat.rows) {
    const QStringList captions = ExerciseCaptions();
    // The catalogue number picks the menu caption when it lies in 1 to captions.size(); otherwise
    // the row's own title names the exercise file.
    const QString caption = row.CatalogNumber >= 1 && row.CatalogNumber <= captions.size()
                                ? captions[row.CatalogNumber - 1]
                                : row.CatalogTitle;
    QByteArray bytes;
    // A missing, unreadable or unparsable exercise file leaves the row's MaxScore as it was, and
    // it is not counted as changed.
    if (ReadFileBytes(folder + "Exercises/" + ExerciseBaseName(caption) + ".txt", &bytes)) {
      if (auto ex = ParseExercise(bytes, caption, ExerciseFile{}, nullptr)) {
        const int max = MaxScoreOf(*ex);
        if (max != row.MaxScore) ++changed;
        row.MaxScore = max;
      }
    }
    // Every row is written back as number, quoted title and MaxScore with a CRLF end, so the file
    // is rewritten even when no score changed.
    out += QByteArray::number(row.CatalogNumber) + ",\"" + EncodeCp1252(row.CatalogTitle) + "\"," +
           QByteArray::number(row.MaxScore) + "\r\n";
  }
  // QSaveFile writes to a temporary file and replaces the catalogue only on commit, so a failed
  // write leaves the old file in place.
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size() || !f.commit()) {
    *error = "cannot write " + path;
    return -1;
  }
  return changed;
}

std::optional<QByteArray> NormaliseText(const QByteArray& bytes, QList<LoadProblem>* problems) {
  static const QByteArray bom("\xEF\xBB\xBF");
  const QByteArray body = bytes.startsWith(bom) ? bytes.mid(bom.size()) : bytes;
  // hasError below reports any invalid UTF-8 sequence in the body, which decides between the two
  // readings.
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  QString text = utf8.decode(body);
  // Bytes that are no UTF-8 are taken as Windows-1252 already; only their line ends change.
  if (utf8.hasError()) text = DecodeCp1252(body);
  const QStringList lines = SplitLines(text);
  QByteArray out;
  // Converting a line end can add at most one byte (LF to CRLF), hence the reserve.
  out.reserve(bytes.size() + lines.size());
  bool whole = true;
  for (int i = 0; i < lines.size(); ++i) {
    bool ok = true;
    out += EncodeCp1252(lines[i], &ok);
    // CRLF goes only between lines, never after the last one.
    if (i + 1 < lines.size()) out += "\r\n";
    if (ok) continue;
    whole = false;
    // Only the first unencodable character of a line is reported, but every line is still encoded
    // and checked, so all failing lines are listed.
    for (QChar c : lines[i]) {
      if (CanEncodeCp1252(c)) continue;
      // A character beyond the first 65536 comes as two halves; name it whole.
      const qsizetype at = lines[i].indexOf(c);
      // indexOf finds this very character, since everything before it on the line could be
      // encoded.
      const QString shown = c.isHighSurrogate() ? lines[i].mid(at, 2) : QString(c);
      problems->append({i + 1, QStringLiteral("\"%1\" has no Windows-1252 form").arg(shown)});
      break;
    }
  }
  // A single failing line withholds the whole result, so a file is never half converted.
  if (!whole) return std::nullopt;
  return out;
}

NormaliseReport NormaliseCourse(const QString& programFolder) {
  NormaliseReport report;
  const QString folder = programFolder.endsWith('/') ? programFolder : programFolder + '/';
  // Only .txt files of these three folders are touched, in name order, so the report comes out in
  // a stable order.
  for (const char* sub : {"Exercises", "Notes", "Word_lists"}) {
    const QDir dir(folder + sub);
    for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
      const QString rel = QString::fromLatin1(sub) + u'/' + name;
      QByteArray bytes;
      QString error;
      if (!ReadFileBytes(folder + rel, &bytes, &error)) {
        report.problems << QStringLiteral("%1: the file cannot be read: %2").arg(rel, error);
        continue;
      }
      QList<LoadProblem> problems;
      const std::optional<QByteArray> out = NormaliseText(bytes, &problems);
      for (const LoadProblem& p : problems)
        report.problems
            << QStringLiteral("%1:%2: %3; the file is left as it was").arg(rel).arg(p.line).arg(p.message);
      // Files whose bytes would not change are neither rewritten nor listed as changed.
      if (!out || *out == bytes) continue;
      // As with the catalogue, the file is replaced only on a successful commit, so a failed write
      // leaves it as it was.
      QSaveFile f(folder + rel);
      if (!f.open(QIODevice::WriteOnly) || f.write(*out) != out->size() || !f.commit()) {
        report.problems << QStringLiteral("%1: the file cannot be written: %2").arg(rel, f.errorString());
        continue;
      }
      report.changed << rel;
    }
  }
  return report;
}
