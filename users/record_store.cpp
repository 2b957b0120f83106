#include "users/record_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "content/fields.h"
#include "users/record_lock.h"

namespace {
QString Errno() {
  return QString::fromLocal8Bit(std::strerror(errno));
}

// Written beside the record, given its mode and the folder's group, flushed to disk and
// renamed over the record: a failure or a crash at any point leaves the old record whole.
bool WriteReplacing(const QString& path, const QByteArray& bytes, unsigned mode, const RecordLock& lock,
                    QString* problem) {
  QByteArray temp = QFile::encodeName(path) + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    *problem = Errno();
    return false;
  }
  bool ok = true;
  qsizetype done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      ok = false;
    else
      done += n;
  }
  if (ok) {
    // A folder with the set-group bit gives its group already; otherwise ask for it.
    struct stat folder;
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    if ((mode & S_IRWXG) && ::stat(dir.constData(), &folder) == 0)
      (void)::fchown(fd, static_cast<uid_t>(-1), folder.st_gid);
    ok = ::fchmod(fd, mode) == 0 && ::fdatasync(fd) == 0;
  }
  if (!ok) *problem = Errno();
  if (::close(fd) != 0 && ok) {
    ok = false;
    *problem = Errno();
  }
  if (ok && !lock.StillHeld()) {
    ok = false;
    *problem = QStringLiteral("the lock was taken over");
  }
  if (ok && ::rename(temp.constData(), QFile::encodeName(path).constData()) != 0) {
    ok = false;
    *problem = Errno();
  }
  if (!ok) ::unlink(temp.constData());
  return ok;
}
}  // namespace

unsigned RecordMode(const QString& folder, bool isTeacher) {
  struct stat st;
  const bool shared = ::stat(QFile::encodeName(folder).constData(), &st) == 0 && (st.st_mode & S_IWGRP);
  return (shared && !isTeacher) ? 0660u : 0600u;
}

SaveResult SaveRecord(const RecordSave& save, const QString& filler) {
  SaveResult result;
  if (save.folder.isEmpty()) {
    result.problem = QStringLiteral("no folder for records");
    return result;
  }
  RecordLock lock(LockPathOf(save.folder, save.fileKey));
  // Two tries: a lock taken over as stale while we wrote means another save may have
  // come in between, so the file is read again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!lock.Acquire()) {
      result.outcome = lock.timedOut() ? SaveOutcome::Busy : SaveOutcome::Failed;
      result.problem = lock.error();
      return result;
    }
    const QString path = UserFilePathIn(save.folder, save.fileKey);
    UserFile merged = save.mine;
    QByteArray bytes;
    if (QFileInfo::exists(path)) {
      if (save.creating) {
        result.outcome = SaveOutcome::Taken;
        return result;
      }
      QString problem;
      std::optional<UserFile> disk;
      if (!ReadFileBytes(path, &bytes, &problem) || !(disk = ParseUserFile(bytes, &problem))) {
        result.outcome = SaveOutcome::Unreadable;
        result.problem = problem;
        return result;
      }
      merged.Name = disk->Name;
      if (!save.passwordChanged) merged.Password = disk->Password;
      for (int n = 1; n < kWorkRecordSlots; ++n)
        merged.Scores[n] = std::max(merged.Scores[n], disk->Scores[n]);
    }
    merged.Scores[0] = -1;
    QString problem;
    if (WriteReplacing(path, UserFileBytes(merged, filler), RecordMode(save.folder, save.isTeacher), lock,
                       &problem)) {
      result.outcome = SaveOutcome::Saved;
      result.written = merged;
      return result;
    }
    result.problem = problem;
    if (lock.StillHeld()) break;
    lock.Release();
  }
  result.outcome = SaveOutcome::Failed;
  return result;
}
