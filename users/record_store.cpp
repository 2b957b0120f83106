#include "users/record_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "ui/clock.h"
#include "users/password_hash.h"
#include "users/record_lock.h"

namespace {
// A save in progress writes its copy within milliseconds; one a minute old was cut short.
constexpr qint64 kLeftOverAfterSeconds = 60;

struct WriteFailure {
  QString problem;
  int error = 0;
};

WriteFailure Failure(int error) {
  return {QString::fromLocal8Bit(std::strerror(error)), error};
}

// Written beside the record, given its mode and the folder's group, flushed to disk and
// renamed over the record: a failure or a crash at any point leaves the old record whole.
bool WriteReplacing(const QString& path, const QByteArray& bytes, unsigned mode, const RecordLock& lock,
                    WriteFailure* failure) {
  QByteArray temp = QFile::encodeName(path) + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    *failure = Failure(errno);
    return false;
  }
  bool ok = true;
  qsizetype done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      // A write cut short without an error is a full disk (or a file size limit).
      *failure = Failure(n == 0 ? ENOSPC : errno);
    } else {
      done += n;
    }
  }
  if (ok) {
    // A folder with the set-group bit gives its group already; otherwise ask for it.
    struct stat folder;
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    if ((mode & S_IRWXG) && ::stat(dir.constData(), &folder) == 0)
      (void)::fchown(fd, static_cast<uid_t>(-1), folder.st_gid);
    ok = ::fchmod(fd, mode) == 0 && ::fdatasync(fd) == 0;
    if (!ok) *failure = Failure(errno);
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    *failure = Failure(errno);
  }
  if (ok && !lock.StillHeld()) {
    ok = false;
    *failure = {QStringLiteral("the lock was taken over"), 0};
  }
  if (ok && ::rename(temp.constData(), QFile::encodeName(path).constData()) != 0) {
    ok = false;
    *failure = Failure(errno);
  }
  if (!ok) ::unlink(temp.constData());
  return ok;
}

// "<key>.txt." and six letters or digits (what mkstemp adds), the key in any case.
bool IsLeftOverOf(const QByteArray& name, const QByteArray& stem) {
  if (name.size() != stem.size() + 6 || qstrnicmp(name.constData(), stem.constData(), stem.size()) != 0)
    return false;
  for (qsizetype i = stem.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}
}  // namespace

unsigned RecordMode(const QString& folder, bool isTeacher) {
  struct stat st;
  const bool shared = ::stat(QFile::encodeName(folder).constData(), &st) == 0 && (st.st_mode & S_IWGRP);
  return (shared && !isTeacher) ? 0660u : 0600u;
}

int RemoveLeftOversOf(const QString& folder, const QString& fileKey) {
  const QByteArray dir = QFile::encodeName(folder);
  const QByteArray stem = QFile::encodeName(fileKey + QStringLiteral(".txt."));
  DIR* d = ::opendir(dir.constData());
  if (!d) return 0;
  const qint64 now = Now().toSecsSinceEpoch();
  int removed = 0;
  while (const dirent* e = ::readdir(d)) {
    const QByteArray name(e->d_name);
    if (!IsLeftOverOf(name, stem)) continue;
    struct stat st;
    if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    if (now - st.st_mtime < kLeftOverAfterSeconds) continue;
    if (::unlinkat(::dirfd(d), e->d_name, 0) == 0) ++removed;
  }
  ::closedir(d);
  return removed;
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
      result.outcome = lock.busy() ? SaveOutcome::Busy : SaveOutcome::Failed;
      result.problem = lock.error();
      result.path = lock.path();
      result.error = lock.errorNumber();
      result.stuck = lock.stuck();
      return result;
    }
    const QString path = UserFilePathIn(save.folder, save.fileKey);
    result.path = path;
    UserFile merged = save.mine;
    if (NameTaken(path)) {
      if (save.creating) {
        result.outcome = SaveOutcome::Taken;
        return result;
      }
      QByteArray bytes;
      QString problem;
      std::optional<UserFile> disk;
      if (const QString unread = ReadUserFileBytes(path, &bytes); !unread.isEmpty())
        problem = QStringLiteral("cannot be opened: ") + unread;
      else if (!(disk = ParseUserFile(bytes, &problem)))
        problem = QStringLiteral("is damaged (%1)").arg(problem);
      if (!disk) {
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
    // An older record's password is readable by anyone who can read the file: from now on
    // it is kept as a hash.
    if (!IsPasswordHash(merged.Password)) {
      const std::optional<QString> hash = HashPassword(merged.Password);
      if (!hash) {
        result.problem = QString::fromLocal8Bit(std::strerror(ENOMEM));
        result.error = ENOMEM;
        return result;
      }
      merged.Password = *hash;
    }
    WriteFailure failure;
    if (WriteReplacing(path, UserFileBytes(merged, filler), RecordMode(save.folder, save.isTeacher), lock,
                       &failure)) {
      RemoveLeftOversOf(save.folder, save.fileKey);
      result.outcome = SaveOutcome::Saved;
      result.written = merged;
      return result;
    }
    result.problem = failure.problem;
    result.error = failure.error;
    if (lock.StillHeld()) break;
    lock.Release();
  }
  result.outcome = SaveOutcome::Failed;
  return result;
}
