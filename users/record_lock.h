#pragma once
#include <QByteArray>
#include <QString>

// An exclusive hold on one learner's record for the length of a save, by a lock file
// beside it that names its holder ("host pid time"). It is made whole or not at all (a
// private file linked to the lock's name), which also works on shared network folders.
// A lock whose holder is gone is taken over: at once when the holder was a process of this
// computer that has ended, otherwise when the lock has stayed the same for kStaleMs
// (measured here, so the other computer's clock does not matter).
class RecordLock {
 public:
  static constexpr int kStaleMs = 10000;
  static constexpr int kWaitMs = 15000;

  explicit RecordLock(QString lockPath, int staleMs = kStaleMs);
  ~RecordLock();
  RecordLock(const RecordLock&) = delete;
  RecordLock& operator=(const RecordLock&) = delete;

  // Waits up to waitMs; false (with error()) when the lock could not be had.
  bool Acquire(int waitMs = kWaitMs);
  // True while the lock file is still this holder's (nobody took it over as stale).
  bool StillHeld() const;
  void Release();
  QString error() const { return error_; }
  // The failure was the wait running out, not a folder that cannot be written.
  bool timedOut() const { return timedOut_; }

 private:
  bool TryCreate();
  void TakeOverStale(const QByteArray& seen);

  QString path_;
  int staleMs_;
  QByteArray token_;
  bool held_ = false;
  bool timedOut_ = false;
  QString error_;
};

// The lock file of a user file key in a folder (ends in '/').
QString LockPathOf(const QString& folder, const QString& fileKey);
