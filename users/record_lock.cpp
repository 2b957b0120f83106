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
QByteArray HostName() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return "unknown";
  return QByteArray(name).replace(' ', '_');
}

QByteArray ReadSmall(const QByteArray& path) {
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {};
  char buffer[512];
  ssize_t n;
  do n = ::read(fd, buffer, sizeof buffer);
  while (n < 0 && errno == EINTR);
  ::close(fd);
  return n > 0 ? QByteArray(buffer, static_cast<qsizetype>(n)) : QByteArray();
}

// A process of this computer named by the lock that no longer runs.
bool HolderEnded(const QByteArray& token, const QByteArray& host) {
  const QList<QByteArray> parts = token.trimmed().split(' ');
  if (parts.size() < 2 || parts[0] != host) return false;
  bool ok = false;
  const long pid = parts[1].toLong(&ok);
  if (!ok || pid <= 0) return false;
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}
}  // namespace

QString LockPathOf(const QString& folder, const QString& fileKey) {
  return folder + fileKey + QStringLiteral(".txt.lock");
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

bool RecordLock::TryCreate() {
  const QByteArray lock = QFile::encodeName(path_);
  // The token goes into a private file first, named like a cut-short save so that one
  // left by a crash is swept away later, then gets the lock's name in one step.
  QByteArray own = lock.chopped(5) + ".XXXXXX";  // "anna.txt.lock" -> "anna.txt.XXXXXX"
  const int fd = ::mkstemp(own.data());
  if (fd < 0) {
    error_ = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  ssize_t n;
  do n = ::write(fd, token_.constData(), static_cast<size_t>(token_.size()));
  while (n < 0 && errno == EINTR);
  ::close(fd);
  bool made = false;
  if (n == token_.size()) {
    if (::link(own.constData(), lock.constData()) == 0) {
      made = true;
    } else if (errno != EEXIST) {
      // A network folder may answer a link that was made with an error: the count tells.
      struct stat st;
      made = ::stat(own.constData(), &st) == 0 && st.st_nlink == 2;
      if (!made) error_ = QString::fromLocal8Bit(std::strerror(errno));
    }
  } else {
    error_ = QStringLiteral("the lock file cannot be written");
  }
  ::unlink(own.constData());
  return made;
}

void RecordLock::TakeOverStale(const QByteArray& seen) {
  // Moved aside first and looked at there: when someone else took it over meanwhile and
  // the moved file is a live lock, it goes back.
  const QByteArray lock = QFile::encodeName(path_);
  QByteArray aside = lock.chopped(5) + ".XXXXXX";
  const int fd = ::mkstemp(aside.data());
  if (fd < 0) return;
  ::close(fd);
  if (::rename(lock.constData(), aside.constData()) != 0) {
    ::unlink(aside.constData());
    return;
  }
  if (ReadSmall(aside) != seen) (void)::link(aside.constData(), lock.constData());
  ::unlink(aside.constData());
}

bool RecordLock::Acquire(int waitMs) {
  if (held_) return true;
  error_.clear();
  timedOut_ = false;
  const QByteArray host = HostName();
  const QByteArray lock = QFile::encodeName(path_);
  QElapsedTimer waited, unchanged;
  waited.start();
  unchanged.start();
  QByteArray seen;
  int pause = 1;
  for (;;) {
    if (TryCreate()) {
      held_ = true;
      return true;
    }
    if (!error_.isEmpty()) return false;
    const QByteArray now = ReadSmall(lock);
    if (now != seen) {
      seen = now;
      unchanged.restart();
    }
    if (HolderEnded(seen, host) || unchanged.elapsed() >= staleMs_) {
      TakeOverStale(seen);
      continue;
    }
    if (waited.elapsed() >= waitMs) {
      error_ = QStringLiteral("another save of this record did not finish");
      timedOut_ = true;
      return false;
    }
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
