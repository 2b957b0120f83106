#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

// An exclusive hold on one learner's record for the length of a save, by a lock file
// beside it that names its holder ("host pid time"). It is made whole or not at all (a
// private file linked to the lock's name), which also works on shared network folders; a
// folder that cannot hold hard links (sshfs, say) gets the lock by an exclusive create.
// A lock whose holder is gone is taken over: at once when the holder was a process of this
// computer that has ended, otherwise when the lock has stayed the same for kStaleMs
// (measured here, so the other computer's clock does not matter). Every wait ends: after
// waitMs, or at once when the lock is something this account cannot move out of the way.
class RecordLock {
 public:
  static constexpr int kStaleMs = 10000;
  static constexpr int kWaitMs = 15000;
  // After this long a wait is shown (see SetLockWaitObserver).
  static constexpr int kShownAfterMs = 500;

  explicit RecordLock(QString lockPath, int staleMs = kStaleMs);
  ~RecordLock();
  RecordLock(const RecordLock&) = delete;
  RecordLock& operator=(const RecordLock&) = delete;

  // Waits up to waitMs (DefaultWaitMs() when negative); false (with error()) when the lock
  // could not be had.
  bool Acquire(int waitMs = -1);
  // True while the lock file is still this holder's (nobody took it over as stale).
  bool StillHeld() const;
  void Release();
  QString path() const { return path_; }
  QString error() const { return error_; }
  // The record is busy: the wait ran out, or the lock is stuck (a folder, or a file this
  // account may not move); otherwise the failure was a folder that cannot be written.
  bool busy() const { return timedOut_ || stuck_; }
  bool stuck() const { return stuck_; }
  int errorNumber() const { return errno_; }

  // How a private file gets the lock's name (link(2)); tests put a file system without
  // hard links here.
  using LinkFunction = int (*)(const char* from, const char* to);
  static LinkFunction SetLinkFunction(LinkFunction link);  // returns the previous one
  // The wait of Acquire() without an argument; tests shorten it.
  static int& DefaultWaitMs();

 private:
  enum class TakeOver { Done, Gone, Stuck };
  bool TryCreate();
  bool CreateExclusive(const QByteArray& lock);
  TakeOver TakeOverStale(const QByteArray& seen);
  void Fail(int error);

  QString path_;
  int staleMs_;
  QByteArray token_;
  bool held_ = false;
  bool timedOut_ = false;
  bool stuck_ = false;
  int errno_ = 0;
  QString error_;
};

// The lock file of a user file key in a folder (ends in '/').
QString LockPathOf(const QString& folder, const QString& fileKey);

// Told when a wait for a lock has lasted kShownAfterMs (true), again at every pause of the
// wait after that (true, so that a window can keep itself drawn), and once when it ends
// (false). The program shows a busy pointer and a line; returns the previous observer.
using LockWaitObserver = std::function<void(bool waiting)>;
LockWaitObserver SetLockWaitObserver(LockWaitObserver observer);
