#include "users/record_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {
RecordLock::LinkFunction linkFunction = &::link;

LockWaitObserver& Observer() {
  static LockWaitObserver observer;
  return observer;
}

QByteArray HostName() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return "unknown";
  return QByteArray(name).replace(' ', '_');
}

// Never through a link, never waiting on a pipe: a lock is only ever a small plain file.
QByteArray ReadSmall(const QByteArray& path) {
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY);
  if (fd < 0) return {};
  char buffer[512];
  ssize_t n;
  do n = ::read(fd, buffer, sizeof buffer);
  while (n < 0 && errno == EINTR);
  ::close(fd);
  return n > 0 ? QByteArray(buffer, static_cast<qsizetype>(n)) : QByteArray();
}

// A process of this computer named by the lock that no longer runs (in any account).
bool HolderEnded(const QByteArray& token, const QByteArray& host) {
  const QList<QByteArray> parts = token.trimmed().split(' ');
  if (parts.size() < 2 || parts[0] != host) return false;
  bool ok = false;
  const long pid = parts[1].toLong(&ok);
  if (!ok || pid <= 0) return false;
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// A file system without hard links says so in one of these ways; sshfs says EPERM also
// when the name is taken, which the exclusive create then tells apart.
bool NoHardLinks(int error) {
  return error == EPERM || error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP;
}

bool WriteAll(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

// Tells the observer that a wait is on (from kShownAfterMs) and, once, that it is over.
class WaitShown {
 public:
  void Tick(qint64 waitedMs) {
    if (waitedMs < RecordLock::kShownAfterMs || !Observer()) return;
    shown_ = true;
    Observer()(true);
  }
  ~WaitShown() {
    if (shown_ && Observer()) Observer()(false);
  }

 private:
  bool shown_ = false;
};
}  // namespace

QString LockPathOf(const QString& folder, const QString& fileKey) {
  return folder + fileKey + QStringLiteral(".txt.lock");
}

RecordLock::LinkFunction RecordLock::SetLinkFunction(LinkFunction link) {
  return std::exchange(linkFunction, link);
}

int& RecordLock::DefaultWaitMs() {
  static int waitMs = kWaitMs;
  return waitMs;
}

LockWaitObserver SetLockWaitObserver(LockWaitObserver observer) {
  return std::exchange(Observer(), std::move(observer));
}

RecordLock::RecordLock(QString lockPath, int staleMs) : path_(std::move(lockPath)), staleMs_(staleMs) {
  struct timespec now;
  ::clock_gettime(CLOCK_REALTIME, &now);
  token_ = HostName() + ' ' + QByteArray::number(static_cast<qlonglong>(::getpid())) + ' ' +
           QByteArray::number(static_cast<qlonglong>(now.tv_sec)) + '.' +
           QByteArray::number(static_cast<qlonglong>(now.tv_nsec)) + ' ' +
           QByteArray::number(static_cast<qulonglong>(reinterpret_cast<quintptr>(this))) + '\n';
}

RecordLock::~RecordLock() {
  Release();
}

void RecordLock::Fail(int error) {
  errno_ = error;
  error_ = QString::fromLocal8Bit(std::strerror(error));
}

// Without hard links: the lock's own name made exclusively, the token written into it. A
// reader may see it empty for a moment, which only starts its stale clock.
bool RecordLock::CreateExclusive(const QByteArray& lock) {
  const int fd = ::open(lock.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (errno != EEXIST) Fail(errno);
    return false;
  }
  const bool written = WriteAll(fd, token_);
  const int error = errno;
  ::close(fd);
  if (!written) {
    ::unlink(lock.constData());
    Fail(error);
  }
  return written;
}

bool RecordLock::TryCreate() {
  const QByteArray lock = QFile::encodeName(path_);
  // The token goes into a private file first, named like a cut-short save so that one
  // left by a crash is swept away later, then gets the lock's name in one step.
  QByteArray own = lock.chopped(5) + ".XXXXXX";  // "anna.txt.lock" -> "anna.txt.XXXXXX"
  const int fd = ::mkstemp(own.data());
  if (fd < 0) {
    Fail(errno);
    return false;
  }
  const bool written = WriteAll(fd, token_);
  const int writeError = errno;
  ::close(fd);
  bool made = false;
  if (!written) {
    Fail(writeError);
  } else if (linkFunction(own.constData(), lock.constData()) == 0) {
    made = true;
  } else if (const int error = errno; error != EEXIST) {
    // A network folder may answer a link that was made with an error: the count tells.
    struct stat st;
    made = ::stat(own.constData(), &st) == 0 && st.st_nlink == 2;
    if (!made && NoHardLinks(error))
      made = CreateExclusive(lock);
    else if (!made)
      Fail(error);
  }
  ::unlink(own.constData());
  return made;
}

RecordLock::TakeOver RecordLock::TakeOverStale(const QByteArray& seen) {
  // Moved aside first and looked at there: when someone else took it over meanwhile and
  // the moved file is a live lock, it goes back.
  const QByteArray lock = QFile::encodeName(path_);
  QByteArray aside = lock.chopped(5) + ".XXXXXX";
  const int fd = ::mkstemp(aside.data());
  if (fd < 0) return TakeOver::Stuck;
  ::close(fd);
  if (::rename(lock.constData(), aside.constData()) != 0) {
    const int error = errno;
    ::unlink(aside.constData());
    // Gone meanwhile: try again. Anything else (a folder, or another account's file in a
    // folder with the sticky bit) will not move however long we wait.
    return error == ENOENT ? TakeOver::Gone : TakeOver::Stuck;
  }
  if (ReadSmall(aside) != seen) (void)linkFunction(aside.constData(), lock.constData());
  ::unlink(aside.constData());
  return TakeOver::Done;
}

bool RecordLock::Acquire(int waitMs) {
  if (held_) return true;
  if (waitMs < 0) waitMs = DefaultWaitMs();
  error_.clear();
  errno_ = 0;
  timedOut_ = stuck_ = false;
  const QByteArray host = HostName();
  const QByteArray lock = QFile::encodeName(path_);
  QElapsedTimer waited, unchanged;
  waited.start();
  unchanged.start();
  WaitShown shown;
  QByteArray seen;
  int pause = 1;
  for (;;) {
    if (TryCreate()) {
      held_ = true;
      return true;
    }
    if (!error_.isEmpty()) return false;
    // No program makes a folder for a lock, and none can move one out of the way.
    if (struct stat st; ::lstat(lock.constData(), &st) == 0 && S_ISDIR(st.st_mode)) {
      stuck_ = true;
      error_ = QStringLiteral("the lock is a folder");
      return false;
    }
    const QByteArray now = ReadSmall(lock);
    if (now != seen) {
      seen = now;
      unchanged.restart();
    }
    bool tryAgainNow = false;
    if (HolderEnded(seen, host) || unchanged.elapsed() >= staleMs_) {
      switch (TakeOverStale(seen)) {
        case TakeOver::Done:
        case TakeOver::Gone:
          tryAgainNow = true;
          break;
        case TakeOver::Stuck:
          stuck_ = true;
          error_ = QStringLiteral("the lock cannot be taken over");
          return false;
      }
    }
    if (waited.elapsed() >= waitMs) {
      error_ = QStringLiteral("another save of this record did not finish");
      timedOut_ = true;
      return false;
    }
    if (tryAgainNow) continue;
    shown.Tick(waited.elapsed());
    QThread::msleep(static_cast<unsigned long>(pause));
    pause = std::min(pause * 2, 20);
  }
}

bool RecordLock::StillHeld() const {
  return held_ && ReadSmall(QFile::encodeName(path_)) == token_;
}

void RecordLock::Release() {
  if (!held_) return;
  held_ = false;
  // Only our own lock goes: one taken over as stale is someone else's now.
  if (ReadSmall(QFile::encodeName(path_)) == token_) ::unlink(QFile::encodeName(path_).constData());
}
