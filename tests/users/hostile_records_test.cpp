// What a learner's account that can write in the shared records folder may put there in
// place of a record or its lock. Every case ends with a message (or a save, where the lock
// can be taken over), none hangs, and nothing outside the records folder is written.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <map>

#include "content/fields.h"
#include "content/program_state.h"
#include "content/run_state.h"
#include "pages/class_record.h"
#include "support/test_support.h"
#include "users/accounts.h"
#include "users/password_hash.h"
#include "users/record_lock.h"
#include "users/user_file.h"

namespace {
const QString kKept = QStringLiteral("\r\n\r\nIt is kept and will be saved with your next score.");
constexpr uid_t kOtherAccount = 65534;  // nobody

// Runs `work` in a child process (as another account when `uid` is given) and returns
// what it printed; a child that has not answered within the time limit is killed, so a
// hang fails the case instead of the whole run.
std::optional<QString> Isolated(std::optional<uid_t> uid, const std::function<QString()>& work) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    close(out[0]);
    if (uid && (setgid(*uid) != 0 || setuid(*uid) != 0)) _exit(3);
    const QByteArray text = work().toUtf8();
    (void)!write(out[1], text.constData(), static_cast<size_t>(text.size()));
    _exit(0);
  }
  close(out[1]);
  QByteArray text;
  bool finished = false;
  for (;;) {
    pollfd p{out[0], POLLIN, 0};
    if (poll(&p, 1, 30000) <= 0) break;  // the time limit
    char buffer[4096];
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) {
      finished = n == 0;
      break;
    }
    text.append(buffer, n);
  }
  close(out[0]);
  if (!finished) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  if (!finished || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return QString::fromUtf8(text);
}

// Every file below a folder with its bytes (links as where they lead), to see that none changed.
std::map<QString, QByteArray> Snapshot(const QString& folder) {
  std::map<QString, QByteArray> files;
  QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo f(it.next());
    QByteArray bytes;
    if (f.isSymLink())
      bytes = "-> " + f.symLinkTarget().toUtf8();
    else if (f.isFile())
      ReadFileBytes(f.filePath(), &bytes);
    files[f.filePath()] = bytes;
  }
  return files;
}

class HostileRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.activate();
    ResetWorkRecord();
    State().Login = LoginState{};
    QDir(folder.path()).mkpath("Teacher");
    QDir(folder.path()).mkpath("Outside");
    State().TeacherFolder = folder.path() + "Teacher/";
    UserFile teacher;
    teacher.Password = *HashPassword("chalk");
    teacher.Name = "Teacher";
    folder.write("Teacher/teacher.txt", UserFileBytes(teacher, DrawFiller()));
    folder.write("Outside/notes.txt", "not a record\r\n");
    ReadTeacherPassword();
    RecordLock::DefaultWaitMs() = 2000;
  }
  void TearDown() override { RecordLock::DefaultWaitMs() = RecordLock::kWaitMs; }

  QString users() const { return folder.path() + "Users/"; }

  // Cara's own record, and Cara logged in with it before anything is done to it.
  void CaraLoggedIn() {
    QDir(users()).removeRecursively();
    QDir(folder.path()).mkpath("Users");
    UserFile cara;
    cara.Password = "pear";  // a record of an older version
    cara.Name = "Cara";
    cara.Scores[1] = 4;
    folder.write("Users/cara.txt", UserFileBytes(cara, DrawFiller()));
    MessageRecorder quiet;
    ASSERT_EQ(LogIn("Cara", "pear"), LoginResult::LoginOk);
  }

  TempProgramFolder folder;
};

// What one attempt did, in a line a failure message shows whole.
QString Report(const MessageRecorder& rec) {
  const ProgramState& s = State();
  return QStringLiteral("%1|logged in %2|slot 2 %3|saved %4")
      .arg(rec.messages.join("||"))
      .arg(s.LoggedIn())
      .arg(s.WorkRecord[2])
      .arg(s.Login.RecordSaved);
}
}  // namespace

TEST_F(HostileRecords, EndInAMessageWithoutHangingOrWritingElsewhere) {
  alarm(300);  // a last guard over the cases' own time limit
  const QString cara = users() + "cara.txt";
  const QString lock = users() + "cara.txt.lock";
  auto unopened = [&](const QString& why) {
    return "The record of \"Cara\" cannot be opened: " + why + ".\r\n" + cara +
           "\r\nAsk your teacher to look at the file.";
  };
  const QString stuckLock =
      "Your score could not be saved: the record of \"Cara\" is busy. Its lock file\r\n" + lock +
      "\r\nis left over and this computer account cannot remove it. Ask your teacher to "
      "delete that file." +
      kKept;
  auto lockOfAnEndedProgram = [&] {
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    folder.write("Users/cara.txt.lock", QByteArray(host) + " " + QByteArray::number(ended) + " 1.0 1\n");
  };
  // For a case saved from another account: the folder that account writes in (with the
  // sticky bit or not) and Cara's record open to it; the lock stays root's.
  auto openTo = [&](mode_t usersMode) {
    chmod(QFile::encodeName(folder.path()).constData(), 0755);
    chmod(QFile::encodeName(users()).constData(), usersMode);
    chmod(QFile::encodeName(cara).constData(), 0666);
  };
  // The record removed and something else put in its place.
  auto instead = [&](std::function<void()> put) {
    return [&cara, put] {
      QFile::remove(cara);
      put();
    };
  };
  struct Case {
    const char* what;
    std::function<void()> attack;
    bool otherAccount;
    QString unreadable;  // why the record cannot be opened; empty: the record is sound
    QString lockSays;    // for a sound record: what the save says; empty: it saves
  };
  const Case cases[] = {
      {"a link to the teacher's record", instead([&] { QFile::link("../Teacher/teacher.txt", cara); }), false,
       "it is a link to another file", ""},
      {"a link to /dev/zero", instead([&] { QFile::link("/dev/zero", cara); }), false,
       "it is a link to another file", ""},
      {"a named pipe", instead([&] { mkfifo(QFile::encodeName(cara).constData(), 0666); }), false,
       "it is not a plain file", ""},
      {"a folder", instead([&] { QDir().mkpath(cara + "/inside"); }), false, "it is a folder", ""},
      {"a 10 MB file", [&] { folder.write("Users/cara.txt", QByteArray(10 * 1024 * 1024, '7')); }, false,
       "it is larger than 64 KB", ""},
      {"a lock that is a folder", [&] { QDir().mkpath(lock + "/inside"); }, false, "", stuckLock},
      {"a lock of an ended program of another account, in a folder with the sticky bit",
       [&] {
         lockOfAnEndedProgram();
         openTo(01777);
       },
       true, "", stuckLock},
      {"a lock of an ended program of another account, in a shared folder",
       [&] {
         lockOfAnEndedProgram();
         openTo(0777);
       },
       true, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.otherAccount && geteuid() != 0) continue;  // only root can make another account's lock
    CaraLoggedIn();
    const auto outside = Snapshot(folder.path() + "Teacher");
    const auto elsewhere = Snapshot(folder.path() + "Outside");
    c.attack();
    struct stat before;
    lstat(QFile::encodeName(cara).constData(), &before);

    State().Login.RecordSaved = false;
    const std::optional<QString> saved =
        Isolated(c.otherAccount ? std::optional<uid_t>(kOtherAccount) : std::nullopt, [] {
          MessageRecorder rec;
          RunScore run;
          run.TotalScore = 7;
          StoreBestScore(2, run);
          return Report(rec);
        });
    ASSERT_TRUE(saved) << "the save did not end";
    // Never logged out, the score never dropped; only a save that happened counts as saved.
    const QString says = c.unreadable.isEmpty() ? c.lockSays : unopened(c.unreadable) + kKept;
    EXPECT_EQ(*saved, QStringLiteral("%1|logged in 1|slot 2 7|saved %2").arg(says).arg(says.isEmpty()));

    const std::optional<QString> login = Isolated(std::nullopt, [] {
      MessageRecorder rec;
      LogOut();
      LogIn("Cara", "chalk");
      return rec.messages.join("||");
    });
    ASSERT_TRUE(login) << "the login did not end";
    EXPECT_EQ(*login, c.unreadable.isEmpty() ? QString() : unopened(c.unreadable));

    const std::optional<QString> read = Isolated(std::nullopt, [this] {
      const ClassRecords records = ReadClassRecords(users());
      QStringList out;
      for (const UnreadRecord& u : records.unread) out << u.fileName + ": " + u.reason;
      for (const LearnerRecord& l : records.learners) out << l.fileName + " read";
      return out.join("||");
    });
    ASSERT_TRUE(read) << "the class window's reading did not end";
    EXPECT_EQ(*read, c.unreadable.isEmpty() ? QString("cara.txt read")
                                            : "cara.txt: cannot be opened: " + c.unreadable);

    // Nothing elsewhere changed, and what was put in the record's place is still there as it was.
    EXPECT_EQ(Snapshot(folder.path() + "Teacher"), outside);
    EXPECT_EQ(Snapshot(folder.path() + "Outside"), elsewhere);
    struct stat after;
    lstat(QFile::encodeName(cara).constData(), &after);
    if (c.unreadable.isEmpty()) {
      EXPECT_TRUE(S_ISREG(after.st_mode));
    } else {
      EXPECT_EQ(after.st_mode, before.st_mode);
      EXPECT_EQ(after.st_ino, before.st_ino);
    }
    const QStringList leftOvers =
        QDir(users()).entryList({"cara.txt.??????"}, QDir::AllEntries | QDir::System);
    EXPECT_EQ(leftOvers, QStringList()) << leftOvers.join(", ").toStdString();
    LogOut();
  }
  alarm(0);
}
