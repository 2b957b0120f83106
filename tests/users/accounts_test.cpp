#include "users/accounts.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>

#include "content/fields.h"
#include "content/program_state.h"
#include "content/run_state.h"
#include "pages/class_record.h"
#include "support/test_support.h"
#include "ui/clock.h"
#include "users/password_hash.h"
#include "users/record_lock.h"
#include "users/record_store.h"
#include "users/settings.h"
#include "users/user_file.h"

namespace {
const char* kShipped = "[Accounts]\r\nMasterPassword=quillfen\r\n";
const QString kCannotWrite = QStringLiteral(
    "Cannot write to CD-ROM.\r\n\r\nCopy the contents of the disk to a\r\nhard drive or USB drive.");
const QString kKept = QStringLiteral("\r\n\r\nIt is kept and will be saved with your next score.");

// A Users folder with Anna (password "rose", a best score of 12 in slot 1), Mary Jane
// and the teacher ("chalk"); the master password is whatever the settings say.
class Accounts : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.activate();
    ResetWorkRecord();
    State().Login = LoginState{};
    WriteUser("Anna.txt", "rose", "Anna", 1, 12);
    WriteUser("mary jane.txt", "pw", "Mary Jane");
    WriteUser("Teacher.txt", "chalk", "Teacher");
    folder.write(kSettingsFileName, kShipped);  // as the program folder comes
    ReadTeacherPassword();
  }

  void WriteUser(const QString& file, const QString& password, const QString& name, int slot = 0,
                 int score = -1) {
    UserFile f;
    f.Password = password;
    f.Name = name;
    f.Scores[slot] = static_cast<std::int16_t>(score);
    folder.write("Users/" + file, UserFileBytes(f, "ABCDEFGHIJKL0123456789mn"));
  }

  QByteArray Bytes(const QString& file) const {
    QByteArray b;
    ReadFileBytes(folder.path() + "Users/" + file, &b);
    return b;
  }

  UserFile Stored(const QString& file) const {
    QString problem;
    std::optional<UserFile> f = ParseUserFile(Bytes(file), &problem);
    EXPECT_TRUE(f) << problem.toStdString();
    return f.value_or(UserFile());
  }

  // The Users "folder" becomes a plain file: nothing can be written into it, even as root.
  void MakeUsersUnwritable() {
    QDir(folder.path() + "Users").removeRecursively();
    folder.write("Users", "not a folder");
  }

  void LogInAnna() {
    MessageRecorder quiet;
    ASSERT_EQ(LogIn("Anna", "rose"), LoginResult::LoginOk);
  }

  TempProgramFolder folder;
  int number = 0;  // the exercise loaded last, whose score a store keeps
  RunScore score;
};
}  // namespace

TEST_F(Accounts, LoginCases) {
  struct Case {
    const char* what;
    QString name, password;
    const char* settings;  // nullptr: no settings file
    bool teacherFile;
    LoginResult result;
    QString userName;
    QString message;
  };
  const QString noUser = "\r\nUser doesn't exist.";
  const QString wrong = "Incorrect password";
  const char* off = "[Accounts]\r\nMasterPassword=\r\n";
  const char* moved = "[Accounts]\r\nMasterPassword=opal77\r\n";
  const Case cases[] = {
      {"own password", "Anna", "rose", nullptr, true, LoginResult::LoginOk, "Anna", ""},
      {"teacher's password", "Anna", "chalk", nullptr, true, LoginResult::LoginOk, "Anna", ""},
      {"master password as shipped", "Anna", "quillfen", kShipped, true, LoginResult::LoginOk, "Anna", ""},
      {"no settings file: no master password", "Anna", "quillfen", nullptr, true, LoginResult::WrongPassword,
       "", wrong},
      {"master password turned off", "Anna", "quillfen", off, true, LoginResult::WrongPassword, "", wrong},
      {"master password moved", "Anna", "opal77", moved, true, LoginResult::LoginOk, "Anna", ""},
      {"old master after a move", "Anna", "quillfen", moved, true, LoginResult::WrongPassword, "", wrong},
      {"other settings only", "Anna", "quillfen", "[Other]\r\nx=1\r\n", true, LoginResult::WrongPassword, "",
       wrong},
      {"master password outside a section", "Anna", "opal77", "MasterPassword=opal77\r\n", true,
       LoginResult::WrongPassword, "", wrong},
      {"wrong case of password", "Anna", "Rose", nullptr, true, LoginResult::WrongPassword, "", wrong},
      {"no teacher: empty never opens", "Anna", "", nullptr, false, LoginResult::WrongPassword, "", wrong},
      {"missing file", "Bob", "rose", nullptr, true, LoginResult::NoSuchUser, "", noUser},
      {"empty name", "", "rose", nullptr, true, LoginResult::NoSuchUser, "", noUser},
      {"name in other case", "aNNA", "rose", nullptr, true, LoginResult::LoginOk, "Anna", ""},
      {"name with spaces", "  Mary Jane  ", "pw", nullptr, true, LoginResult::LoginOk, "Mary Jane", ""},
      {"teacher in capitals", "TEACHER", "chalk", nullptr, true, LoginResult::LoginOk, "Teacher", ""},
      {"name leaving Users", "../Notes/Exercise List", "rose", nullptr, true, LoginResult::BadName, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(folder.path() + kSettingsFileName);
    if (c.settings) folder.write(kSettingsFileName, c.settings);
    if (!c.teacherFile) QFile::rename(folder.path() + "Users/Teacher.txt", folder.path() + "Users/gone");
    ReadTeacherPassword();
    LogOut();
    State().WorkRecord.fill(5);

    MessageRecorder rec;
    EXPECT_EQ(LogIn(c.name, c.password), c.result);
    EXPECT_EQ(State().Login.UserName, c.userName);
    if (c.result == LoginResult::LoginOk) {
      EXPECT_TRUE(rec.messages.isEmpty());
      EXPECT_TRUE(PasswordIs(HeldPassword::User, c.userName == "Anna" ? "rose" : c.password));
      EXPECT_EQ(State().WorkRecord[1], c.userName == "Anna" ? 12 : -1);
      EXPECT_EQ(State().WorkRecord[2], -1);
    } else {
      EXPECT_EQ(rec.beeps, 1);
      ASSERT_EQ(rec.messages.size(), 1);
      if (!c.message.isEmpty()) {
        EXPECT_EQ(rec.messages[0], c.message);
      }
    }
    QFile::rename(folder.path() + "Users/gone", folder.path() + "Users/Teacher.txt");
  }
}

TEST_F(Accounts, StartUpReadsBothPasswordsAndAnUnreadableSettingsFileTurnsTheMasterOff) {
  EXPECT_TRUE(PasswordIs(HeldPassword::Teacher, "chalk"));
  EXPECT_TRUE(PasswordIs(HeldPassword::Master, "quillfen"));
  QFile::remove(folder.path() + kSettingsFileName);
  QDir(folder.path()).mkdir(kSettingsFileName);  // a folder where the file should be
  ReadTeacherPassword();
  EXPECT_TRUE(PasswordIs(HeldPassword::Master, QString()));
}

// A damaged record says so, and where, whatever password was typed (its password line may
// be what is damaged); it is left as it is for the teacher to look at.
TEST_F(Accounts, ADamagedFileSaysWhereAndIsLeftAlone) {
  QByteArray broken = Bytes("Anna.txt");
  broken.replace("\r\n-1\r\n-1\r\n", "\r\n-1\r\nlots\r\n");
  folder.write("Users/Broken.txt", broken);
  const QString damaged =
      "The record of \"Broken\" is damaged (line 5: \"lots\" is not a whole number).\r\n" + folder.path() +
      "Users/Broken.txt\r\nAsk your teacher to look at the file.";
  for (const char* password : {"quillfen", "guess"}) {
    SCOPED_TRACE(password);
    MessageRecorder rec;
    EXPECT_EQ(LogIn("Broken", password), LoginResult::Unreadable);
    EXPECT_FALSE(State().LoggedIn());
    EXPECT_EQ(rec.messages, QStringList{damaged});
    for (int n = 0; n < kWorkRecordSlots; ++n) EXPECT_EQ(State().WorkRecord[n], -1) << n;
  }
  EXPECT_EQ(Bytes("Broken.txt"), broken);
}

TEST_F(Accounts, AnEntryThatCannotBeOpenedIsNeitherMissingNorFree) {
  QDir(folder.path()).mkpath("Users/ben.txt");  // stands for a record the program may not read
  MessageRecorder rec;
  EXPECT_EQ(LogIn("Ben", "pw"), LoginResult::Unreadable);
  EXPECT_EQ(rec.last(), "The record of \"Ben\" cannot be opened: it is a folder.\r\n" + folder.path() +
                            "Users/ben.txt\r\nAsk your teacher to look at the file.");
  EXPECT_EQ(CreateUser("Ben", "pw", "pw"), NewUserResult::NameTaken);
  EXPECT_EQ(rec.last(), "User name already in use");
  EXPECT_FALSE(State().LoggedIn());
  EXPECT_TRUE(QFileInfo(folder.path() + "Users/ben.txt").isDir());
}

TEST_F(Accounts, OnlyTheTeacherSeesTheClass) {
  folder.write(kSettingsFileName, "[Accounts]\r\nMasterPassword=master\r\n");
  ReadTeacherPassword();  // the teacher's is "chalk"
  EXPECT_EQ(ClassAccessNow(), ClassAccess::AskPassword);
  for (const char* typed : {"chalk", "master"}) EXPECT_TRUE(OpensClass(typed)) << typed;
  for (const char* typed : {"", "Chalk", "chalk "}) EXPECT_FALSE(OpensClass(typed)) << typed;

  LogInAnna();
  EXPECT_EQ(ClassAccessNow(), ClassAccess::Refused);
  LogOut();
  ASSERT_EQ(LogIn("Teacher", "chalk"), LoginResult::LoginOk);
  EXPECT_EQ(ClassAccessNow(), ClassAccess::Open);
  LogOut();

  QFile::remove(folder.path() + "Users/Teacher.txt");
  QFile::remove(folder.path() + kSettingsFileName);
  ReadTeacherPassword();
  EXPECT_FALSE(OpensClass(""));  // no teacher file: nothing opens it
}

TEST_F(Accounts, StoreBestScoreKeepsTotalOrPageScoreByCatalogueNumber) {
  LogInAnna();
  WriteUser("Anna.txt", "rose", "Anna");  // nothing done yet, on disk either
  const std::pair<int, bool> numbers[] = {// catalogue number, keeps the total score
                                          {1, true},   {64, true},   {65, false},  {77, false},  {78, false},
                                          {89, false}, {90, true},   {91, true},   {92, false},  {96, false},
                                          {97, true},  {98, true},   {99, false},  {101, false}, {102, true},
                                          {110, true}, {111, false}, {116, false}, {117, true},  {130, true}};
  State().WorkRecord.fill(-1);
  for (auto [n, total] : numbers) {
    number = n;
    score.PageScore = 7;
    score.TotalScore = 11;
    State().Login.RecordSaved = false;
    StoreBestScore(number, score);
    EXPECT_EQ(Stored("Anna.txt").Scores[n], total ? 11 : 7) << n;
  }
}

TEST_F(Accounts, StoreBestScoreKeepsTheBestAndWritesOncePerExercise) {
  LogInAnna();
  ProgramState& s = State();
  MessageRecorder rec;
  number = 5;
  score.TotalScore = 0;
  StoreBestScore(number, score);  // a first 0 replaces "never done"
  EXPECT_EQ(s.WorkRecord[5], 0);
  EXPECT_EQ(Stored("Anna.txt").Scores[5], 0);
  EXPECT_TRUE(s.Login.RecordSaved);

  score.TotalScore = 9;
  StoreBestScore(number, score);  // already written since the load: memory only
  EXPECT_EQ(s.WorkRecord[5], 9);
  EXPECT_EQ(Stored("Anna.txt").Scores[5], 0);

  s.Login.RecordSaved = false;  // the next exercise is loaded
  number = 1;
  score.TotalScore = 4;
  StoreBestScore(number, score);  // lower than the stored 12; the write carries slot 5 from memory
  const UserFile file = Stored("Anna.txt");
  EXPECT_EQ(file.Scores[1], 12);
  EXPECT_EQ(file.Scores[5], 9);
  EXPECT_TRUE(PasswordOpens("rose", file.Password));
  EXPECT_EQ(file.Name, "Anna");
  EXPECT_TRUE(rec.messages.isEmpty());

  LogOut();
  s.Login.RecordSaved = false;
  score.TotalScore = 30;
  const QByteArray before = Bytes("Anna.txt");
  StoreBestScore(number, score);
  EXPECT_EQ(s.WorkRecord[1], 12);
  EXPECT_EQ(Bytes("Anna.txt"), before);
}

// One failed save logs nobody out and drops no score: it is kept and the next save, once
// the folder can be written again, carries it.
TEST_F(Accounts, AFailedWriteKeepsTheLearnerAndTheScoreForTheNextSave) {
  LogInAnna();
  const QByteArray before = Bytes("Anna.txt");
  QDir(folder.path()).rename("Users", "Users.away");
  folder.write("Users", "not a folder");
  MessageRecorder rec;
  number = 3;
  score.TotalScore = 5;
  StoreBestScore(number, score);
  EXPECT_EQ(rec.messages, QStringList{"Your score could not be saved: Not a directory." + kKept});
  EXPECT_TRUE(State().LoggedIn());
  EXPECT_FALSE(State().Login.RecordSaved);
  EXPECT_EQ(State().WorkRecord[3], 5);

  QFile::remove(folder.path() + "Users");
  QDir(folder.path()).rename("Users.away", "Users");
  EXPECT_EQ(Bytes("Anna.txt"), before);
  StoreBestScore(number, score);
  EXPECT_EQ(rec.messages.size(), 1);
  EXPECT_TRUE(State().Login.RecordSaved);
  EXPECT_EQ(Stored("Anna.txt").Scores[3], 5);
  EXPECT_EQ(Stored("Anna.txt").Scores[1], 12);

  LogOut();
  MakeUsersUnwritable();
  EXPECT_EQ(CreateUser("Kim", "pw", "pw"), NewUserResult::NotCreated);
  EXPECT_EQ(rec.last(), "The user \"Kim\" could not be created: Not a directory.");
  EXPECT_FALSE(State().LoggedIn());
}

// What a save that did not happen says: the cause in words, the CD-ROM text only for a
// read-only disk, and that the work is kept (a new user is simply not made).
TEST(SaveMessages, SayWhatHappened) {
  const QString folder = "/srv/class/Users/";
  const QString kept = kKept;
  auto failed = [](int error, const QString& problem) {
    SaveResult r;
    r.outcome = SaveOutcome::Failed;
    r.error = error;
    r.problem = problem;
    return r;
  };
  SaveResult waited;
  waited.outcome = SaveOutcome::Busy;
  SaveResult stuck = waited;
  stuck.stuck = true;
  stuck.path = folder + "anna.txt.lock";
  SaveResult unread;
  unread.outcome = SaveOutcome::Unreadable;
  unread.problem = "cannot be opened: it is a link to another file";
  unread.path = folder + "anna.txt";
  struct Case {
    const char* what;
    SaveResult result;
    SaveKind kind;
    QString message;
  };
  const Case cases[] = {
      {"read-only disk", failed(EROFS, "Read-only file system"), SaveKind::Score, kCannotWrite},
      {"full disk", failed(ENOSPC, "No space left on device"), SaveKind::Score,
       "Your score could not be saved: there is no space left on the disk that holds the records." + kept},
      {"quota", failed(EDQUOT, "Disk quota exceeded"), SaveKind::Password,
       "Your new password could not be saved: there is no space left on the disk that holds the records." +
           kept},
      {"no permission", failed(EACCES, "Permission denied"), SaveKind::Score,
       "Your score could not be saved: this computer account has no permission to write in the folder\r\n" +
           folder + kept},
      {"no permission, new user", failed(EPERM, "Operation not permitted"), SaveKind::NewUser,
       "The user \"Anna\" could not be created: this computer account has no permission to write in the "
       "folder\r\n" +
           folder},
      {"anything else", failed(EIO, "Input/output error"), SaveKind::Score,
       "Your score could not be saved: Input/output error." + kept},
      {"busy", waited, SaveKind::Score,
       "Your score could not be saved just now: the record of \"Anna\" is busy, as another save of it has "
       "not "
       "finished." +
           kept},
      {"busy for good", stuck, SaveKind::Score,
       "Your score could not be saved: the record of \"Anna\" is busy. Its lock file\r\n" + folder +
           "anna.txt.lock\r\nis left over and this computer account cannot remove it. Ask your teacher to "
           "delete "
           "that file." +
           kept},
      {"unreadable", unread, SaveKind::Score,
       "The record of \"Anna\" cannot be opened: it is a link to another file.\r\n" + folder +
           "anna.txt\r\nAsk your teacher to look at the file." + kept},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SaveProblemMessage(c.result, c.kind, "Anna", folder), c.message);
  }
}

TEST_F(Accounts, ASaveCutShortLeavesTheOldFile) {
  LogInAnna();
  const QByteArray before = Bytes("Anna.txt");
  State().WorkRecord[5] = 3;
  State().Login.RecordSaved = false;
  // The disk fills up after 100 bytes: a file written in place would be cut there.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  MessageRecorder rec;
  SaveUserFile();
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(Bytes("Anna.txt"), before);
  QStringList files = QDir(folder.path() + "Users").entryList(QDir::Files | QDir::Hidden);
  files.sort();
  EXPECT_EQ(files, (QStringList{"Anna.txt", "Teacher.txt", "mary jane.txt"}));
  EXPECT_EQ(rec.messages, QStringList{"Your score could not be saved: File too large." + kKept});
  EXPECT_TRUE(State().LoggedIn());
  EXPECT_EQ(State().WorkRecord[5], 3);
}

TEST_F(Accounts, NewUsers) {
  struct Case {
    const char* what;
    QString name, password, reentered;
    NewUserResult result;
    QString message;  // empty: none, "*": any
  };
  const Case cases[] = {
      {"passwords differ", "Kim", "pw", "pW", NewUserResult::PasswordsDiffer, "Passwords don't match"},
      {"name taken in other case", "  ANNA ", "pw", "pw", NewUserResult::NameTaken,
       "User name already in use"},
      {"only spaces", "   ", "pw", "pw", NewUserResult::NotCreated, "Please type a user name."},
      {"a device name", "CONIN$", "pw", "pw", NewUserResult::BadName, "*"},
      {"name leaving Users", "../Kim", "pw", "pw", NewUserResult::BadName, "*"},
      {"password that cannot be stored", "Kim", "a\tb", "a\tb", NewUserResult::BadPassword, "*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MessageRecorder rec;
    EXPECT_EQ(CreateUser(c.name, c.password, c.reentered), c.result);
    EXPECT_FALSE(State().LoggedIn());
    EXPECT_EQ(rec.messages.size(), c.message.isEmpty() ? 0 : 1);
    if (c.message != "*" && !c.message.isEmpty()) {
      EXPECT_EQ(rec.last(), c.message);
    }
    EXPECT_EQ(QDir(folder.path() + "Users").entryList(QDir::Files).size(), 3);
  }

  MessageRecorder rec;
  State().Login.RecordSaved = true;
  State().WorkRecord.fill(8);
  EXPECT_EQ(CreateUser("  Kim Lee ", "a,b", "a,b"), NewUserResult::Created);
  EXPECT_TRUE(rec.messages.isEmpty());
  EXPECT_EQ(State().Login.UserName, "Kim Lee");
  EXPECT_TRUE(State().Login.RecordSaved);
  const UserFile kim = Stored("kim lee.txt");
  EXPECT_EQ(kim.Name, "Kim Lee");
  EXPECT_TRUE(IsPasswordHash(kim.Password));
  EXPECT_TRUE(PasswordOpens("a,b", kim.Password));
  for (int n = 1; n < kWorkRecordSlots; ++n) EXPECT_EQ(kim.Scores[n], -1) << n;
}

TEST_F(Accounts, ANewTeacherSetsTheTeachersPassword) {
  QFile::remove(folder.path() + "Users/Teacher.txt");
  ReadTeacherPassword();
  EXPECT_TRUE(PasswordIs(HeldPassword::Teacher, QString()));
  MessageRecorder rec;
  EXPECT_EQ(CreateUser("Teacher", "slate", "slate"), NewUserResult::Created);
  EXPECT_TRUE(PasswordIs(HeldPassword::Teacher, "slate"));
  ReadTeacherPassword();
  EXPECT_TRUE(PasswordIs(HeldPassword::Teacher, "slate"));
  EXPECT_TRUE(IsPasswordHash(Stored("teacher.txt").Password));
}

TEST_F(Accounts, ChangingPasswords) {
  MessageRecorder rec;
  ASSERT_EQ(LogIn("Anna", "chalk"), LoginResult::LoginOk);
  // Opened with the teacher's password, the account still asks for Anna's own.
  EXPECT_EQ(ChangeUserPassword("chalk", "lily", "lily"), PasswordChange::PresentWrong);
  EXPECT_EQ(rec.last(), "Present password incorrect");
  EXPECT_EQ(ChangeUserPassword("rose", "lily", "lilx"), PasswordChange::NewDiffer);
  EXPECT_EQ(rec.last(), "New passwords don't match");
  EXPECT_EQ(ChangeUserPassword("rose", "a\tb", "a\tb"), PasswordChange::BadPassword);
  EXPECT_EQ(rec.beeps, 3);
  // A menu opened while the dialog was up has saved already; the change must still be written.
  State().Login.RecordSaved = true;
  EXPECT_EQ(ChangeUserPassword("rose", "lily", "lily"), PasswordChange::Changed);
  EXPECT_TRUE(PasswordOpens("lily", Stored("Anna.txt").Password));
  EXPECT_EQ(Stored("Anna.txt").Scores[1], 12);

  LogOut();
  EXPECT_EQ(LogIn("Anna", "rose"), LoginResult::WrongPassword);
  ASSERT_EQ(LogIn("Teacher", "chalk"), LoginResult::LoginOk);
  EXPECT_EQ(ChangeUserPassword("chalk", "board", "board"), PasswordChange::Changed);
  LogOut();
  // The teacher's new password opens every account at once; the old one no longer does.
  EXPECT_EQ(LogIn("Anna", "chalk"), LoginResult::WrongPassword);
  EXPECT_EQ(LogIn("Anna", "board"), LoginResult::LoginOk);
  EXPECT_TRUE(PasswordIs(HeldPassword::User, "lily"));
  EXPECT_EQ(QDir(folder.path() + "Users").entryList(QDir::Files).size(), 3);
}

TEST_F(Accounts, StaleSavesAreRemovedAndUserFilesKept) {
  const QStringList leftOvers = {"bob.txt.CfyQsm", "Anna.txt.a1B2c3"};
  const QStringList kept = {"Anna.txt", "mary jane.txt", "Teacher.txt", "notes.txt.bak", "bob.txt.toolong7"};
  for (const QString& f : leftOvers + QStringList{"notes.txt.bak", "bob.txt.toolong7"})
    folder.write("Users/" + f, "x");
  // Just written: another computer sharing the folder may still be saving.
  EXPECT_EQ(RemoveStaleSaves(), 0);
  SetClock([] { return QDateTime::currentDateTime().addSecs(3600); });
  EXPECT_EQ(RemoveStaleSaves(), 2);
  SetClock({});
  for (const QString& f : leftOvers)
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "Users/" + f)) << f.toStdString();
  for (const QString& f : kept)
    EXPECT_TRUE(QFileInfo::exists(folder.path() + "Users/" + f)) << f.toStdString();
}

// Another computer saves the same learner between our login and our save: its scores and
// its new password stay, ours join them, and we see its scores too.
TEST_F(Accounts, ASaveMergesWithWhatIsOnDiskNow) {
  LogInAnna();
  UserFile other = Stored("Anna.txt");
  other.Password = "tulip";  // changed on the other computer
  other.Scores[1] = 30;      // better than the 12 we read
  other.Scores[7] = 20;      // done only there
  other.Scores[5] = 2;       // worse than ours below
  folder.write("Users/Anna.txt", UserFileBytes(other, DrawFiller()));

  MessageRecorder rec;
  number = 5;
  score.TotalScore = 9;
  StoreBestScore(number, score);
  UserFile file = Stored("Anna.txt");
  EXPECT_EQ(file.Scores[1], 30);
  EXPECT_EQ(file.Scores[5], 9);
  EXPECT_EQ(file.Scores[7], 20);
  EXPECT_TRUE(PasswordOpens("tulip", file.Password));
  EXPECT_EQ(State().WorkRecord[7], 20);
  EXPECT_TRUE(PasswordIs(HeldPassword::User, "tulip"));

  // A password changed here wins over the file's, and the scores still merge.
  other = file;
  other.Scores[8] = 3;
  folder.write("Users/Anna.txt", UserFileBytes(other, DrawFiller()));
  EXPECT_EQ(ChangeUserPassword("tulip", "daisy", "daisy"), PasswordChange::Changed);
  file = Stored("Anna.txt");
  EXPECT_TRUE(PasswordOpens("daisy", file.Password));
  EXPECT_EQ(file.Scores[8], 3);
  EXPECT_EQ(file.Scores[5], 9);
  EXPECT_TRUE(rec.messages.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(folder.path() + "Users/anna.txt.lock"));
}

// A record damaged on disk since the login is not written over: the learner is told, and
// the score waits in memory.
TEST_F(Accounts, ARecordDamagedOnDiskIsNotWrittenOver) {
  LogInAnna();
  const QByteArray damaged = Bytes("Anna.txt").replace("\r\n-1\r\n-1\r\n", "\r\n-1\r\nlots\r\n");
  folder.write("Users/Anna.txt", damaged);
  MessageRecorder rec;
  number = 5;
  score.TotalScore = 9;
  StoreBestScore(number, score);
  EXPECT_EQ(Bytes("Anna.txt"), damaged);
  EXPECT_EQ(rec.messages,
            QStringList{"The record of \"Anna\" is damaged (line 5: \"lots\" is not a whole number).\r\n" +
                        folder.path() + "Users/Anna.txt\r\nAsk your teacher to look at the file." + kKept});
  EXPECT_TRUE(State().LoggedIn());
  EXPECT_FALSE(State().Login.RecordSaved);
  EXPECT_EQ(State().WorkRecord[5], 9);
}

// In a folder shared with a group, a learner's record can be read and rewritten by the
// group (whoever made it) and by nobody else; the teacher's only by its owner.
TEST_F(Accounts, RecordsInASharedFolderBelongToItsGroup) {
  const QString users = folder.path() + "Users/";
  struct Case {
    const char* what;
    mode_t folderMode;
    const char* name;
    mode_t fileMode;
  };
  const Case cases[] = {
      {"shared folder, learner", 02770, "Kim", 0660},
      {"shared folder, teacher", 02770, "teacher", 0600},
      {"private folder, learner", 0700, "Lee", 0600},
  };
  const gid_t group = 65534;  // any group but root's own
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(users + "Teacher.txt");
    ASSERT_EQ(chown(QFile::encodeName(users).constData(), static_cast<uid_t>(-1), group), 0);
    ASSERT_EQ(chmod(QFile::encodeName(users).constData(), c.folderMode), 0);
    MessageRecorder rec;
    ASSERT_EQ(CreateUser(c.name, "pw", "pw"), NewUserResult::Created);
    struct stat st;
    ASSERT_EQ(stat(QFile::encodeName(users + FileKeyOf(c.name) + ".txt").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.fileMode);
    if (c.fileMode & 0070) {
      EXPECT_EQ(st.st_gid, group);
    }
  }
}

// With a teacher's folder set, the teacher's record lives there alone: a "teacher.txt"
// that a learner's account made among the learners' records opens nothing.
TEST_F(Accounts, TheTeachersRecordCanLiveInAFolderOfItsOwn) {
  QDir(folder.path()).mkdir("Teacher");
  State().TeacherFolder = folder.path() + "Teacher/";
  WriteUser("teacher.txt", "forged", "Teacher");
  ReadTeacherPassword();
  EXPECT_TRUE(PasswordIs(HeldPassword::Teacher, QString()));
  MessageRecorder rec;
  EXPECT_EQ(LogIn("Anna", "forged"), LoginResult::WrongPassword);
  EXPECT_EQ(CreateUser("Teacher", "slate", "slate"), NewUserResult::Created);
  EXPECT_TRUE(QFileInfo::exists(folder.path() + "Teacher/teacher.txt"));
  LogOut();
  ReadTeacherPassword();
  EXPECT_TRUE(PasswordIs(HeldPassword::Teacher, "slate"));
  EXPECT_EQ(LogIn("Anna", "slate"), LoginResult::LoginOk);
}

// An older record's scrambled line still opens the account, with the learner's own password
// or the teacher's, and the next save puts a hash in its place; the teacher's record too,
// whose hash then opens every account and the class.
TEST_F(Accounts, AnOlderPasswordLineOpensAndIsReplacedByAHashAtTheNextSave) {
  MessageRecorder rec;
  const QByteArray older = Bytes("Anna.txt");
  const QByteArray olderLine = older.left(older.indexOf("\r\n"));
  EXPECT_EQ(LogIn("Anna", "Rose"), LoginResult::WrongPassword);
  EXPECT_EQ(rec.last(), "Incorrect password");
  LogInAnna();
  number = 3;
  score.TotalScore = 2;
  StoreBestScore(number, score);
  const QByteArray newer = Bytes("Anna.txt");
  EXPECT_TRUE(newer.startsWith("\"$argon2id$")) << newer.left(40).constData();
  EXPECT_FALSE(newer.contains(olderLine));
  EXPECT_EQ(Stored("Anna.txt").Scores[1], 12);
  EXPECT_EQ(Stored("Anna.txt").Scores[3], 2);
  LogOut();
  EXPECT_EQ(LogIn("Anna", "Rose"), LoginResult::WrongPassword);
  EXPECT_EQ(LogIn("Anna", "rose"), LoginResult::LoginOk);
  LogOut();

  // Opened with the teacher's password, Mary Jane's own password is hashed all the same.
  ASSERT_EQ(LogIn("Mary Jane", "chalk"), LoginResult::LoginOk);
  State().Login.RecordSaved = false;
  SaveUserFile();
  EXPECT_TRUE(PasswordOpens("pw", Stored("mary jane.txt").Password));
  EXPECT_TRUE(IsPasswordHash(Stored("mary jane.txt").Password));
  LogOut();

  ASSERT_EQ(LogIn("Teacher", "chalk"), LoginResult::LoginOk);
  State().Login.RecordSaved = false;
  SaveUserFile();
  LogOut();
  EXPECT_TRUE(Bytes("Teacher.txt").startsWith("\"$argon2id$"));
  ReadTeacherPassword();
  EXPECT_TRUE(IsPasswordHash(Stored("Teacher.txt").Password));
  EXPECT_EQ(LogIn("Anna", "chalk"), LoginResult::LoginOk);
  LogOut();
  EXPECT_TRUE(OpensClass("chalk"));
  EXPECT_FALSE(OpensClass("Chalk"));
  EXPECT_EQ(rec.messages, QStringList(2, "Incorrect password"));
}

// A teacher's folder that is set but cannot be used, or a settings file whose unreadable
// line may have named one, keeps "teacher" from being made or opened: never among the
// learners' records.
TEST_F(Accounts, TheTeacherIsRefusedWhereTheTeachersFolderCannotBeUsed) {
  struct Case {
    const char* what;
    QString teacherFolder;  // relative to the program folder; empty: none
    QByteArray settings;
    QString message;
  };
  const QString p = folder.path();
  folder.write("NotAFolder", "x");
  const Case cases[] = {
      {"mistyped, so not there", "Techer/", kShipped,
       "The user \"teacher\" cannot be used: the teacher's folder set in Quorvane.ini\r\n" + p +
           "Techer/\r\ndoes not exist. Ask the administrator to mend it."},
      {"not a folder", "NotAFolder/", kShipped,
       "The user \"teacher\" cannot be used: the teacher's folder set in Quorvane.ini\r\n" + p +
           "NotAFolder/\r\nis not a folder. Ask the administrator to mend it."},
      {"the line naming it cannot be read", "", "[Folders]\r\nTeacher /srv/quorvane/Teacher\r\n",
       "The user \"teacher\" cannot be used until the settings file is mended: the line that cannot be read "
       "may "
       "be the one that names the teacher's folder."},
  };
  QFile::remove(p + "Users/Teacher.txt");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder.write(kSettingsFileName, c.settings);
    State().TeacherFolder = c.teacherFolder.isEmpty() ? QString() : p + c.teacherFolder;
    ReadTeacherPassword();
    MessageRecorder rec;
    EXPECT_EQ(CreateUser("Teacher", "slate", "slate"), NewUserResult::BadName);
    EXPECT_EQ(LogIn("teacher", "slate"), LoginResult::BadName);
    EXPECT_EQ(rec.messages, QStringList(2, c.message));
    EXPECT_FALSE(State().LoggedIn());
    EXPECT_FALSE(QFileInfo::exists(p + "Users/teacher.txt"));
    EXPECT_TRUE(PasswordIs(HeldPassword::Teacher, QString()));
    // Learners are not held up by it.
    EXPECT_EQ(LogIn("Anna", "rose"), LoginResult::LoginOk);
    LogOut();
  }
}

// The next save of a learner sweeps what a killed save of that learner left (its temporary
// copies and its lock's, older than a minute) and nothing else.
TEST_F(Accounts, ASaveSweepsItsOwnLeftOversOlderThanAMinute) {
  const QString users = folder.path() + "Users/";
  const QStringList swept = {"Anna.txt.Ab12Cd", "anna.txt.zZ9yX8"};
  const QStringList kept = {"Anna.txt.young1", "mary jane.txt.Qw12Er", "Anna.txt.bak", "Anna.txt.toolong7",
                            "Anna.txt.Lk12Mn"};
  for (const QString& f : swept + kept.mid(0, 4)) folder.write("Users/" + f, "x");
  QFile::link(users + "Teacher.txt", users + "Anna.txt.Lk12Mn");
  for (const QString& f : swept + kept.mid(1)) {
    const timespec old[2] = {{time(nullptr) - 120, 0}, {time(nullptr) - 120, 0}};
    utimensat(AT_FDCWD, QFile::encodeName(users + f).constData(), old, AT_SYMLINK_NOFOLLOW);
  }
  LogInAnna();
  MessageRecorder rec;
  StoreBestScore(number, score);
  EXPECT_TRUE(rec.messages.isEmpty());
  for (const QString& f : swept) EXPECT_FALSE(QFileInfo::exists(users + f)) << f.toStdString();
  for (const QString& f : kept)
    EXPECT_TRUE(QFileInfo(users + f).exists() || QFileInfo(users + f).isSymLink()) << f.toStdString();
}

// On a folder without hard links (sshfs) saves work, and a record busy on another computer
// costs no login and no score: it waits for the next save.
TEST_F(Accounts, OnAFolderWithoutHardLinksABusyRecordKeepsTheLearnerAndTheScore) {
  const RecordLock::LinkFunction real = RecordLock::SetLinkFunction(&NoHardLinks);
  RecordLock::DefaultWaitMs() = 200;
  LogInAnna();
  MessageRecorder rec;
  number = 3;
  score.TotalScore = 5;
  StoreBestScore(number, score);
  EXPECT_EQ(Stored("Anna.txt").Scores[3], 5);

  RecordLock other(folder.path() + "Users/anna.txt.lock");
  ASSERT_TRUE(other.Acquire());
  State().Login.RecordSaved = false;
  number = 4;
  score.TotalScore = 6;
  StoreBestScore(number, score);
  EXPECT_EQ(rec.messages,
            QStringList{"Your score could not be saved just now: the record of \"Anna\" is busy, as "
                        "another save of it has not finished." +
                        kKept});
  EXPECT_TRUE(State().LoggedIn());
  EXPECT_FALSE(State().Login.RecordSaved);
  other.Release();
  StoreBestScore(number, score);
  EXPECT_EQ(rec.messages.size(), 1);
  EXPECT_EQ(Stored("Anna.txt").Scores[4], 6);
  EXPECT_EQ(Stored("Anna.txt").Scores[3], 5);
  RecordLock::DefaultWaitMs() = RecordLock::kWaitMs;
  RecordLock::SetLinkFunction(real);
}
