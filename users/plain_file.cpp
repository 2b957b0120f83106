/*
 * Checks the path with lstat to give a readable reason, opens it without blocking, checks the
 * opened descriptor again with fstat, then reads at most one byte past maxBytes to catch a file
 * larger than it claimed; any problem comes back in words with *bytes emptied.
 */
#include "users/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

QString ReadPlainFile(const QString& path, qint64 maxBytes, Links links, QByteArray* bytes) {
  bytes->clear();
  const QByteArray name = QFile::encodeName(path);
  struct stat st;
  // lstat sees a link itself; a missing path skips these checks and open reports it.
  const bool there = ::lstat(name.constData(), &st) == 0;
  const bool isLink = there && S_ISLNK(st.st_mode);
  if (isLink && links == Links::Refuse) return QStringLiteral("it is a link to another file");
  if (isLink && ::stat(name.constData(), &st) != 0) return QStringLiteral("it is a link to nothing");
  // Said before opening, which a folder or pipe of another account may not allow.
  if (there && S_ISDIR(st.st_mode)) return QStringLiteral("it is a folder");
  if (there && !S_ISREG(st.st_mode)) return QStringLiteral("it is not a plain file");
  // O_NONBLOCK keeps a pipe from blocking the open; with Refuse, O_NOFOLLOW makes open fail with
  // ELOOP on a link.
  const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (links == Links::Refuse ? O_NOFOLLOW : 0);
  const int fd = ::open(name.constData(), flags);
  if (fd < 0) {
    // Swapped for a link since the look above.
    if (errno == ELOOP) return QStringLiteral("it is a link to another file");
    return errno == EACCES ? QStringLiteral("it cannot be read: no permission")
                           : QStringLiteral("it cannot be read");
  }
  QString problem;
  if (::fstat(fd, &st) != 0) {
    problem = QStringLiteral("it cannot be read");
  } else if (S_ISDIR(st.st_mode)) {
    problem = QStringLiteral("it is a folder");
  } else if (!S_ISREG(st.st_mode)) {
    problem = QStringLiteral("it is not a plain file");
  } else if (st.st_size > maxBytes) {
    problem = QStringLiteral("it is larger than %1 KB").arg(maxBytes / 1024);
  } else {
    // The size can still grow while reading; never take more than the limit.
    bytes->resize(maxBytes + 1);
    // With maxBytes 4096 the buffer holds 4097; a file that grew to 5000 bytes fills it, got is
    // 4097, and it is reported too large.
    qint64 got = 0;
    while (got < bytes->size()) {
      const ssize_t n = ::read(fd, bytes->data() + got, static_cast<size_t>(bytes->size() - got));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        problem = QStringLiteral("it cannot be read");
        break;
      }
      if (n == 0) break;
      got += n;
    }
    bytes->resize(got);
    if (problem.isEmpty() && got > maxBytes)
      problem = QStringLiteral("it is larger than %1 KB").arg(maxBytes / 1024);
  }
  ::close(fd);
  if (!problem.isEmpty()) bytes->clear();
  return problem;
}
