#include "users/record_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cerrno>

#include "content/fields.h"
#include "support/test_support.h"

namespace {

class RecordLocks : public ::testing::Test {
 protected:
  QString lockPath() const { return folder.path() + "Users/anna.txt.lock"; }
  QByteArray lockBytes() const {
    QByteArray b;
    ReadFileBytes(lockPath(), &b);
    return b;
  }
  TempProgramFolder folder;
};

TEST_F(RecordLocks, HeldUntilReleasedAndNamesItsHolder) {
  RecordLock first(lockPath());
  ASSERT_TRUE(first.Acquire());
  EXPECT_TRUE(lockBytes().contains(" " + QByteArray::number(getpid()) + " "));
  EXPECT_TRUE(first.StillHeld());

  RecordLock second(lockPath());
  EXPECT_FALSE(second.Acquire(50));  // the holder runs: no taking over
  EXPECT_FALSE(second.error().isEmpty());
  EXPECT_TRUE(first.StillHeld());

  first.Release();
  EXPECT_FALSE(QFile::exists(lockPath()));
  EXPECT_TRUE(second.Acquire(50));
}

// A holder that is gone: a process of this computer that ended is seen at once; a lock of
// another computer that stays the same is taken over after the stale time.
TEST_F(RecordLocks, AStaleLockIsTakenOver) {
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  struct Case {
    const char* what;
    QByteArray holder;
    int staleMs;
    int atLeastMs;
  };
  const Case cases[] = {
      {"ended process here", QByteArray(host) + " " + QByteArray::number(ended) + " 1.0 1\n", 60000, 0},
      {"another computer", "classroom-7 4242 1.0 1\n", 150, 150},
      {"an empty lock file", "", 150, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder.write("Users/anna.txt.lock", c.holder);
    RecordLock lock(lockPath(), c.staleMs);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(lock.Acquire(5000)) << lock.error().toStdString();
    EXPECT_GE(clock.elapsed(), c.atLeastMs);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_TRUE(lock.StillHeld());
    lock.Release();
  }
}

// A holder whose lock was taken over (it stalled past the stale time) knows it, and its
// release leaves the new holder's lock alone.
TEST_F(RecordLocks, AHolderTakenOverKnowsAndLeavesTheNewLock) {
  RecordLock slow(lockPath());
  ASSERT_TRUE(slow.Acquire());
  RecordLock next(lockPath(), 100);
  // Same process, so not "ended": only the stale time lets it in.
  ASSERT_TRUE(next.Acquire(5000));
  EXPECT_FALSE(slow.StillHeld());
  slow.Release();
  EXPECT_TRUE(next.StillHeld());
}

}  // namespace

// Without hard links the lock is made by an exclusive create: it is still one holder at a
// time, a held lock is waited for (not taken for a folder that cannot be written), and a
// stale one is still taken over.
TEST_F(RecordLocks, AFolderWithoutHardLinksStillLocks) {
  const RecordLock::LinkFunction real = RecordLock::SetLinkFunction(&NoHardLinks);
  {
    RecordLock first(lockPath());
    ASSERT_TRUE(first.Acquire()) << first.error().toStdString();
    EXPECT_TRUE(first.StillHeld());
    RecordLock second(lockPath());
    EXPECT_FALSE(second.Acquire(50));
    EXPECT_TRUE(second.busy());
    EXPECT_EQ(second.errorNumber(), 0);
    first.Release();
    EXPECT_TRUE(second.Acquire(50)) << second.error().toStdString();
    second.Release();

    folder.write("Users/anna.txt.lock", "classroom-7 4242 1.0 1\n");
    RecordLock third(lockPath(), 100);
    EXPECT_TRUE(third.Acquire(5000)) << third.error().toStdString();
  }
  EXPECT_FALSE(QFile::exists(lockPath()));
  EXPECT_EQ(QDir(folder.path() + "Users").entryList(QDir::Files | QDir::Hidden), QStringList());
  RecordLock::SetLinkFunction(real);
}
