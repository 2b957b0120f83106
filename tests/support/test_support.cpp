/*
 * Supports the test programs. Before any test runs, it points the settings folder at a private
 * temporary directory and, on the offscreen platform, describes a fixed 2560 × 1600 screen.
 * MessageRecorder swaps the message and beep handlers for recorders and puts the previous ones
 * back when it goes. TempProgramFolder builds a throw-away program folder and performs the
 * program's start-up on it, in the order the program needs.
 */
#include "support/test_support.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "content/program_state.h"
#include "ui/message.h"
#include "ui/timer.h"
#include "users/settings.h"

namespace {
// Every test program runs with settings of its own, never the tester's, and on an offscreen
// screen large enough that the main window is at 100% and may be zoomed to 200%.
const bool kOwnDesk = [] {
  // Static, so the folder and the settings written there last until the program ends.
  static QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
    const QString config = home.path() + QStringLiteral("/screens.json");
    QFile f(config);
    if (f.open(QIODevice::WriteOnly))
      f.write(R"({"screens": [{"name": "Desk", "x": 0, "y": 0, "width": 2560, "height": 1600,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // The screen description reaches Qt through the platform string, so it must be set before the
    // application object is built.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
  }
  return true;
}();
}  // namespace

struct MessageRecorder::Saved {
  MessageHandler message;
  BeepHandler beep;
};

MessageRecorder::MessageRecorder() : saved_(new Saved) {
  // The previous handlers are kept so the destructor can restore them, which lets recorders nest.
  saved_->message = SetMessageHandler([this](const QString& t) { messages << t; });
  saved_->beep = SetBeepHandler([this] { ++beeps; });
}

MessageRecorder::~MessageRecorder() {
  SetMessageHandler(saved_->message);
  SetBeepHandler(saved_->beep);
  delete saved_;
}

TempProgramFolder::TempProgramFolder() {
  SetSystemSettingsFile(QString());  // the computer's own settings never reach a test
  for (const char* d : {"Exercises", "Graphics", "Notes", "Word_lists", "Users"}) QDir(dir_.path()).mkpath(d);
}

QString TempProgramFolder::path() const {
  return dir_.path() + '/';
}

void TempProgramFolder::write(const QString& rel, const QByteArray& bytes) {
  QFile f(path() + rel);
  QDir().mkpath(QFileInfo(f).absolutePath());
  // A file that cannot be opened is silently left unwritten.
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

void TempProgramFolder::copyBundledCourse() {
  const QString src = SourceDir() + "/data/";
  QDirIterator it(src, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    // The path below data/ is kept, so subfolders are copied as they are.
    const QString rel = file.mid(src.size());
    QDir().mkpath(QFileInfo(path() + rel).absolutePath());
    // QFile::copy does not overwrite, so a file already in the folder keeps its contents.
    QFile::copy(file, path() + rel);
  }
}

void TempProgramFolder::activate() const {
  SetProgramFolder(path());
}

void TempProgramFolder::startOnBundledCourse() {
  // Timers become manual before any start-up step runs, and the folder is activated before the
  // catalogue is read from NotesFolder.
  UseManualTimers(true);
  copyBundledCourse();
  activate();
  State().Catalog = ReadCatalogFile(State().NotesFolder + "Exercise List.txt");
  ResetWorkRecord();
}

QString SourceDir() {
  return QStringLiteral(QUORVANE_SOURCE_DIR);
}

int NoHardLinks(const char*, const char*) {
  // -1 with errno set to EPERM is how a failed link() reports itself.
  errno = EPERM;
  return -1;
}
