#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Collects ShowMessage texts (and counts beeps) instead of showing the box.
class MessageRecorder {
 public:
  MessageRecorder();
  ~MessageRecorder();
  QStringList messages;
  int beeps = 0;
  QString last() const { return messages.isEmpty() ? QString() : messages.last(); }

 private:
  struct Saved;
  Saved* saved_;
};

// A throw-away program folder with the five data folders.
class TempProgramFolder {
 public:
  TempProgramFolder();
  QString path() const;                                     // ends in '/'
  void write(const QString& rel, const QByteArray& bytes);  // e.g. "Exercises/A.txt"
  // Copies the bundled course (data/) into the folder.
  void copyBundledCourse();
  // Makes this folder the program's (SetProgramFolder).
  void activate() const;
  // The program's start-up on a copy of the bundled course, with manual timers: course
  // copied, folder activated, catalogue read, work record reset.
  void startOnBundledCourse();

 private:
  QTemporaryDir dir_;
};

QString SourceDir();

// A folder without hard links, as sshfs answers: link() fails with EPERM, also when the
// name is taken. For RecordLock::SetLinkFunction.
int NoHardLinks(const char* from, const char* to);
