// quorvane-check: checks a course folder with the program's own readers.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "content/course_check.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  bool partial = false;
  bool fix = false;
  QString folder;
  for (const QString& arg : app.arguments().mid(1)) {
    if (arg == "--partial") {
      partial = true;
    } else if (arg == "--fix-maxscore") {
      fix = true;
    } else if (arg == "-h" || arg == "--help") {
      std::printf("usage: quorvane-check [--partial] [--fix-maxscore] [PROGRAM_FOLDER]\n"
                  "Checks the course in PROGRAM_FOLDER (default: the folder of this tool).\n"
                  "--partial       leaves out files that do not exist yet (not ones that\n"
                  "                cannot be read).\n"
                  "--fix-maxscore  first sets each MaxScore in \"Exercise List.txt\" to what its\n"
                  "                exercise file can score.\n");
      return 0;
    } else if (folder.isEmpty()) {
      folder = arg;
    } else {
      std::fprintf(stderr, "quorvane-check: one program folder only\n");
      return 2;
    }
  }
  if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath();
  if (!QDir(folder).exists()) {
    std::fprintf(stderr, "quorvane-check: no folder %s\n", qPrintable(folder));
    return 2;
  }
  if (fix) {
    QString error;
    const int changed = FixMaxScores(QDir(folder).absolutePath(), &error);
    if (changed < 0) {
      std::fprintf(stderr, "quorvane-check: %s\n", qPrintable(error));
      return 2;
    }
    std::printf("%d MaxScore value(s) changed\n", changed);
  }
  const QStringList problems = CheckCourse(QDir(folder).absolutePath(), partial);
  for (const QString& p : problems) std::printf("%s\n", qPrintable(p));
  if (problems.isEmpty()) std::printf("course is fine\n");
  return problems.isEmpty() ? 0 : 1;
}
