// quorvane-check: checks a course folder with the program's own readers, and puts files
// saved in another form into the one the program reads.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "app/course_check.h"

namespace {
// Printed for --help, and after each unknown option or a missing --accepts file.
const char kUsage[] =
    "usage: quorvane-check [--strict] [--partial] [--fix-maxscore] [PROGRAM_FOLDER]\n"
    "       quorvane-check [--strict] --normalise PROGRAM_FOLDER\n"
    "       quorvane-check [--strict] --accepts EXERCISE_FILE [ITEM]\n"
    "Checks the course in PROGRAM_FOLDER (default: the folder of this tool).\n"
    "Warnings (\"file:line: warning: ...\") name answers the course lets through\n"
    "that a teacher would not; they leave the exit status 0.\n"
    "--strict        counts warnings as errors (exit status 1).\n"
    "--accepts       lists, item by item, the answers stored in EXERCISE_FILE and\n"
    "                (marked +) those the exercise's check accepts by its own\n"
    "                rules, with that file's warnings; ITEM lists one item only.\n"
    "--partial       leaves out files that do not exist yet (not ones that\n"
    "                cannot be read).\n"
    "--fix-maxscore  first sets each MaxScore in \"Exercise List.txt\" to what its\n"
    "                exercise file can score.\n"
    "--normalise     first rewrites the text files of Exercises, Notes and Word_lists\n"
    "                saved as UTF-8, with a byte-order mark or with LF line ends as\n"
    "                Windows-1252 with CRLF; a file with a character Windows-1252\n"
    "                lacks is left as it was and the line named. The folder must be\n"
    "                given, so that no course is rewritten by surprise.\n";
}  // namespace

// Exits with 2 for a misused option, a missing folder or a failed MaxScore fix. It exits with 1
// when there are problems, or warnings under --strict, and with 0 otherwise. Options may come in
// any order.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  bool partial = false;
  bool fix = false;
  bool normalise = false;
  bool strict = false;
  QString accepts;  // the exercise file to list
  int item = 0;
  QString folder;
  // The program's own name is dropped.
  const QStringList args = app.arguments().mid(1);
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == "--strict") {
      strict = true;
    } else if (arg == "--accepts") {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "quorvane-check: --accepts needs an exercise file\n%s", kUsage);
        return 2;
      }
      accepts = args[++i];
      bool number = false;
      // ITEM is optional: the next argument is taken only if it reads as a number. For "--accepts
      // ex.txt --strict", toInt fails, `item` stays 0 (list every item) and --strict is read on
      // the next pass.
      if (i + 1 < args.size()) item = args[i + 1].toInt(&number);
      // Numbers of 0 or below are refused rather than taken to mean every item.
      if (number && item < 1) {
        std::fprintf(stderr, "quorvane-check: items are numbered from 1\n");
        return 2;
      }
      if (number) ++i;
    } else if (arg == "--partial") {
      partial = true;
    } else if (arg == "--fix-maxscore") {
      fix = true;
    } else if (arg == "--normalise") {
      normalise = true;
    } else if (arg == "-h" || arg == "--help") {
      std::printf("%s", kUsage);
      return 0;
    } else if (arg.startsWith('-')) {
      std::fprintf(stderr, "quorvane-check: unknown option %s\n%s", qPrintable(arg), kUsage);
      return 2;
    } else if (folder.isEmpty()) {
      folder = arg;
    } else {
      std::fprintf(stderr, "quorvane-check: one program folder only\n");
      return 2;
    }
  }
  if (!accepts.isEmpty()) {
    // Only --strict may go with --accepts; a folder given anywhere on the line is refused as well.
    if (!folder.isEmpty() || normalise || fix || partial) {
      std::fprintf(stderr, "quorvane-check: --accepts takes one exercise file and no other option\n");
      return 2;
    }
    const AcceptsListing listing = ListAccepted(accepts, item);
    for (const QString& l : listing.lines) std::printf("%s\n", qPrintable(l));
    for (const QString& w : listing.warnings) std::printf("%s\n", qPrintable(w));
    for (const QString& p : listing.problems) std::printf("%s\n", qPrintable(p));
    // Problems always fail; warnings fail only under --strict.
    return !listing.problems.isEmpty() || (strict && !listing.warnings.isEmpty()) ? 1 : 0;
  }
  // Tested before the folder defaults to the tool's own, so --normalise never rewrites a course by
  // default.
  if (normalise && folder.isEmpty()) {
    std::fprintf(stderr, "quorvane-check: --normalise needs the program folder to rewrite\n");
    return 2;
  }
  if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath();
  if (!QDir(folder).exists()) {
    std::fprintf(stderr, "quorvane-check: no folder %s\n", qPrintable(folder));
    return 2;
  }
  const QString path = QDir(folder).absolutePath();
  QStringList problems;
  // Normalising, then fixing MaxScore, both run before CheckCourse, so the check reads the
  // rewritten files.
  if (normalise) {
    const NormaliseReport report = NormaliseCourse(path);
    for (const QString& f : report.changed) std::printf("normalised %s\n", qPrintable(f));
    problems << report.problems;
  }
  if (fix) {
    QString error;
    const int changed = FixMaxScores(path, &error);
    // A negative count means the fix failed; the tool stops with 2 before any check.
    if (changed < 0) {
      std::fprintf(stderr, "quorvane-check: %s\n", qPrintable(error));
      return 2;
    }
    std::printf("%d MaxScore value(s) changed\n", changed);
  }
  QStringList warnings;
  // Problems from the check follow those from normalising, and all problems print before the
  // warnings.
  problems << CheckCourse(path, partial, &warnings);
  for (const QString& p : problems) std::printf("%s\n", qPrintable(p));
  for (const QString& w : warnings) std::printf("%s\n", qPrintable(w));
  if (problems.isEmpty() && warnings.isEmpty()) std::printf("course is fine\n");
  if (!warnings.isEmpty())
    std::printf(strict ? "%lld warning(s), which --strict counts as errors\n"
                       : "%lld warning(s); --strict would count them as errors\n",
                static_cast<long long>(warnings.size()));
  return problems.isEmpty() && (!strict || warnings.isEmpty()) ? 0 : 1;
}
