// quorvane-check: checks a course folder with the program's own readers, and puts files
// saved in another form into the one the program reads.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "content/course_check.h"

namespace {
const char kUsage[] =
    "usage: quorvane-check [--partial] [--fix-maxscore] [PROGRAM_FOLDER]\n"
    "       quorvane-check --normalise PROGRAM_FOLDER\n"
    "Checks the course in PROGRAM_FOLDER (default: the folder of this tool).\n"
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

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  bool partial = false;
  bool fix = false;
  bool normalise = false;
  QString folder;
  for (const QString& arg : app.arguments().mid(1)) {
    if (arg == "--partial") {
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
  if (normalise) {
    const NormaliseReport report = NormaliseCourse(path);
    for (const QString& f : report.changed) std::printf("normalised %s\n", qPrintable(f));
    problems << report.problems;
  }
  if (fix) {
    QString error;
    const int changed = FixMaxScores(path, &error);
    if (changed < 0) {
      std::fprintf(stderr, "quorvane-check: %s\n", qPrintable(error));
      return 2;
    }
    std::printf("%d MaxScore value(s) changed\n", changed);
  }
  problems << CheckCourse(path, partial);
  for (const QString& p : problems) std::printf("%s\n", qPrintable(p));
  if (problems.isEmpty()) std::printf("course is fine\n");
  return problems.isEmpty() ? 0 : 1;
}
