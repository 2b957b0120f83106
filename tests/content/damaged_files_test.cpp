// Damaged copies of the bundled course: every reader either refuses with a line and a
// message or returns tables within their limits, and the checker reports whatever the
// loader would refuse.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "app/course_check.h"
#include "content/catalog.h"
#include "content/course_plan.h"
#include "content/exercise_file.h"
#include "content/fields.h"
#include "support/file_damage.h"
#include "support/test_support.h"

namespace {

// One bundled course file: the base name, used to find its menu caption, and the raw bytes that
// get damaged.
struct CourseFile {
  QString base;  // file name without ".txt"
  QByteArray bytes;
};

// Reads every .txt file of a bundled data folder in name order, so that with a fixed seed the same
// file gets the same damage on every run.
std::vector<CourseFile> BundledFiles(const QString& folder) {
  std::vector<CourseFile> files;
  const QDir dir(SourceDir() + "/data/" + folder);
  for (const QString& name : dir.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
    QByteArray b;
    ReadFileBytes(dir.filePath(name), &b);
    files.push_back({QFileInfo(name).completeBaseName(), b});
  }
  return files;
}

// Maps a file's base name back to its menu caption, since ParseExercise picks its layout rules by
// title; the base name itself is used when no caption matches.
QString CaptionOf(const QString& base) {
  for (const QString& c : ExerciseCaptions())
    if (ExerciseBaseName(c) == base) return c;
  return base;
}

// What a loaded exercise must hold, whatever its file looked like.
void ExpectWithinTables(const ExerciseFile& ex, const std::string& what) {
  const ExerciseHeader& h = ex.Header;
  // The header must keep the type within 1 to kExerciseTypes, the help kind within 0 to 5 and the
  // item count within 1 to kMaxItems, whatever damage the bytes had.
  ASSERT_TRUE(h.ExerciseType >= 1 && h.ExerciseType <= kExerciseTypes) << what;
  ASSERT_TRUE(h.HelpKind >= 0 && h.HelpKind <= 5) << what;
  ASSERT_TRUE(h.ItemCount >= 1 && h.ItemCount <= kMaxItems) << what;
  ASSERT_TRUE(ex.ExtraCount >= 0 && ex.ExtraCount <= kMaxExtras) << what;
  // Extra slots after ExtraCount must be empty, so no stale extra can be shown.
  for (int i = ex.ExtraCount + 1; i <= kMaxExtras; ++i) ASSERT_TRUE(ex.ExtraList[i].isEmpty()) << what;
  const int type = h.ExerciseType;
  const bool questionRows = type == 18 || type == 19 || type == 20;  // question texts in column 2
  // Rows after ItemCount must be empty in all five columns, except column 2 of reading types 18 to
  // 20, where question texts fill rows up to QuestionCount.
  for (int r = h.ItemCount + 1; r <= kMaxItems; ++r) {
    for (int c = 1; c <= 5; ++c) {
      if (!(c == 2 && questionRows && r <= ex.QuestionCount)) {
        ASSERT_TRUE(ex.Item(r, c).isEmpty()) << what << ": row " << r << " column " << c;
      }
    }
  }
  // The question limit depends on the type: 20 uses the flag limit, 19, 21 and 22 the option
  // limit, and every other type kMaxItems.
  const int questions = type == 20                 ? kMaxFlagQuestions
                        : type >= 19 && type <= 22 ? kMaxOptionQuestions
                                                   : kMaxItems;
  ASSERT_TRUE(ex.QuestionCount >= 0 && ex.QuestionCount <= questions) << what;
}

TEST(DamagedFiles, FieldReaderEndsOrSaysWhere) {
  // A fixed seed, so a failing input comes back on the next run and its hex dump can be
  // reproduced.
  std::mt19937 rng(1);
  static const char alphabet[] = "a7-+ ,,\"\r\n\n\t\x80\x9d\xff";
  for (int i = 0; i < 3000; ++i) {
    QByteArray b;
    // Up to 39 characters from the alphabet; sizeof minus one leaves out the string's terminating
    // zero.
    for (int k = 0, n = rng() % 40; k < n; ++k) b += alphabet[rng() % (sizeof alphabet - 1)];
    // One zero byte is inserted anywhere, the very end included, so the reader also meets an
    // embedded zero.
    b.insert(rng() % (b.size() + 1), QByteArray(1, '\0'));
    FieldReader in(b);
    int fields = 0;
    try {
      while (!in.atEnd()) {
        // Reads a text or a number at random, so both readers are tried at every position; the
        // value itself is dropped.
        rng() % 2 ? in.readText() : QString::number(in.readInt());
        // Each read must consume input: more fields than bytes plus one means a read that made no
        // progress and would loop forever.
        ASSERT_LE(++fields, b.size() + 1) << "no progress in " << b.toHex().constData();
      }
    } catch (const FieldError& e) {
      // The reported line must lie between 1 and one more than the number of CR and LF bytes, a
      // bound that still holds when a CR LF pair counts twice.
      ASSERT_TRUE(e.line >= 1 && e.line <= b.count('\n') + b.count('\r') + 1) << b.toHex().constData();
      ASSERT_FALSE(e.message.isEmpty());
    }
  }
}

TEST(DamagedFiles, ExercisesAreRefusedWithALineOrStayWithinTheTables) {
  std::mt19937 rng(2);
  for (const CourseFile& f : BundledFiles("Exercises")) {
    // The file's own title and the two whose rows take one more field.
    for (const QString& title :
         {CaptionOf(f.base), QString("Find the Letter"), QString("Transformation Exercise A")}) {
      for (int i = 0; i < 25; ++i) {
        QByteArray damaged = DamagedCopy(f.bytes, rng);
        // Every third try is damaged twice, for heavier damage.
        if (i % 3 == 0) damaged = DamagedCopy(damaged, rng);
        LoadProblem problem;
        // Parsed against a fresh ExerciseFile, so nothing carries over from the previous try.
        const std::optional<ExerciseFile> ex = ParseExercise(damaged, title, ExerciseFile{}, &problem);
        if (ex) {
          ExpectWithinTables(*ex, (f.base + " as " + title).toStdString());
        } else {
          ASSERT_GE(problem.line, 1) << f.base.toStdString();
          ASSERT_FALSE(problem.message.isEmpty());
        }
      }
    }
  }
  // Cut at every length, through each layout's rows and extras.
  for (const char* base : {"Question Tags", "Find the Letter", "A or An"}) {
    QByteArray bytes;
    ASSERT_TRUE(ReadFileBytes(SourceDir() + "/data/Exercises/" + base + ".txt", &bytes));
    // Every prefix from empty to the whole file is parsed; a refused cut is allowed, but any cut
    // that parses must stay within the tables.
    for (qsizetype n = 0; n <= bytes.size(); ++n)
      if (auto ex = ParseExercise(bytes.left(n), CaptionOf(base), ExerciseFile{}, nullptr))
        ExpectWithinTables(*ex, std::string(base) + " cut at " + std::to_string(n));
  }
}

TEST(DamagedFiles, CountedListsHoldOneTo160Texts) {
  std::mt19937 rng(3);
  std::vector<CourseFile> files = BundledFiles("Word_lists");
  for (const QString& topic : EssayTopicCaptions()) {
    QByteArray b;
    // Topic notes absent from the bundle are skipped; the rest are checked with the word lists.
    if (ReadFileBytes(SourceDir() + "/data/Notes/" + topic + ".txt", &b)) files.push_back({topic, b});
  }
  for (const CourseFile& f : files) {
    for (int i = 0; i < 40; ++i) {
      LoadProblem problem;
      const auto list = ReadCountedList(DamagedCopy(f.bytes, rng), &problem);
      if (list) {
        // A list that reads must hold between 1 and kMaxItems texts; a refused one must name a
        // line.
        ASSERT_TRUE(list->size() >= 1 && list->size() <= kMaxItems) << f.base.toStdString();
      } else {
        ASSERT_GE(problem.line, 1) << f.base.toStdString();
      }
    }
  }
}

TEST(DamagedFiles, CatalogueRowsSitInTheirPlaceOrKeepNoScore) {
  std::mt19937 rng(4);
  TempProgramFolder folder;
  QByteArray bytes;
  ASSERT_TRUE(ReadFileBytes(SourceDir() + "/data/Notes/Exercise List.txt", &bytes));
  const QString path = folder.path() + "Notes/Exercise List.txt";
  for (int i = 0; i < 150; ++i) {
    folder.write("Notes/Exercise List.txt", DamagedCopy(bytes, rng));
    const ExerciseCatalog cat = ReadCatalogFile(path);
    ASSERT_LE(cat.rows.size(), size_t(kCatalogRows));
    bool inPlace = cat.rows.size() == size_t(kCatalogRows);
    for (size_t r = 0; r < cat.rows.size(); ++r) {
      const int number = cat.rows[r].CatalogNumber;
      // Each row either stands at its place, numbered r + 1, or is kept under number 0.
      ASSERT_TRUE(number == int(r) + 1 || number == 0) << "row " << r + 1 << " has " << number;
      inPlace = inPlace && number != 0;
    }
    // Problems are reported exactly when the file falls short of kCatalogRows rows or any row has
    // number 0.
    ASSERT_EQ(cat.problems.isEmpty(), inPlace);
  }
}

TEST(DamagedFiles, TheCheckerReportsWhatTheLoaderRefuses) {
  std::mt19937 rng(5);
  TempProgramFolder folder;
  // The checker runs over a whole bundled course in which only one file at a time is damaged.
  folder.copyBundledCourse();
  const std::vector<CourseFile> files = BundledFiles("Exercises");
  for (int i = 0; i < 30; ++i) {
    const CourseFile& f = files[rng() % files.size()];
    const QByteArray damaged = DamagedCopy(f.bytes, rng);
    const QString rel = "Exercises/" + f.base + ".txt";
    folder.write(rel, damaged);
    const QStringList problems = CheckCourse(folder.path(), true);
    // Only a file the loader refuses must be named by the checker; a damaged file that still
    // parses may or may not be reported.
    if (!ParseExercise(damaged, CaptionOf(f.base), ExerciseFile{}, nullptr)) {
      const bool named =
          std::any_of(problems.begin(), problems.end(), [&](const QString& p) { return p.startsWith(rel); });
      EXPECT_TRUE(named) << rel.toStdString() << ":\n" << problems.join('\n').toStdString();
    }
    // The original bytes are written back so the next round has only its own damage.
    folder.write(rel, f.bytes);
  }
}

}  // namespace
