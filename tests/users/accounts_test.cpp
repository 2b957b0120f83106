#include "users/accounts.h"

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
#include "support/test_support.h"
#include "ui/clock.h"
#include "users/settings.h"
#include "users/user_file.h"

namespace {
const char* kShipped = "[Accounts]\r\nMasterPassword=quillfen\r\n";
const QString kCannotWrite = QStringLiteral(
    "Cannot write to CD-ROM.\r\n\r\nCopy the contents of the disk to a\r\nhard drive or USB drive.");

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

TEST_F(Accounts, AnUnreadableFileNamesTheUserAndIsLeftAlone) {
  QByteArray broken = Bytes("Anna.txt");
  broken.replace("\r\n-1\r\n-1\r\n", "\r\n-1\r\nlots\r\n");
  folder.write("Users/Broken.txt", broken);
  MessageRecorder rec;
  EXPECT_EQ(LogIn("Broken", "quillfen"), LoginResult::Unreadable);
  EXPECT_FALSE(State().LoggedIn());
  ASSERT_EQ(rec.messages.size(), 1);
  EXPECT_TRUE(rec.messages[0].contains("\"Broken\"")) << rec.messages[0].toStdString();
  EXPECT_TRUE(rec.messages[0].contains("line 5")) << rec.messages[0].toStdString();
  for (int n = 0; n < kWorkRecordSlots; ++n) EXPECT_EQ(State().WorkRecord[n], -1) << n;
  EXPECT_EQ(Bytes("Broken.txt"), broken);
  // A stranger still learns only that the password is wrong.
  EXPECT_EQ(LogIn("Broken", "guess"), LoginResult::WrongPassword);
  EXPECT_EQ(rec.last(), "Incorrect password");
}

TEST_F(Accounts, AnEntryThatCannotBeOpenedIsNeitherMissingNorFree) {
  QDir(folder.path()).mkpath("Users/ben.txt");  // stands for a record the program may not read
  MessageRecorder rec;
  EXPECT_EQ(LogIn("Ben", "pw"), LoginResult::Unreadable);
  EXPECT_TRUE(rec.last().contains("\"Ben\" cannot be opened")) << rec.last().toStdString();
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
  EXPECT_EQ(file.Password, "rose");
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

TEST_F(Accounts, AFailedWriteSaysSoAndLogsOutInMemory) {
  LogInAnna();
  MakeUsersUnwritable();
  MessageRecorder rec;
  number = 3;
  score.TotalScore = 5;
  StoreBestScore(number, score);
  EXPECT_EQ(rec.messages, QStringList{kCannotWrite});
  EXPECT_FALSE(State().LoggedIn());
  EXPECT_FALSE(State().Login.RecordSaved);

  EXPECT_EQ(CreateUser("Kim", "pw", "pw"), NewUserResult::NotCreated);
  EXPECT_EQ(rec.last(), kCannotWrite);
  EXPECT_FALSE(State().LoggedIn());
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
  EXPECT_EQ(rec.messages, QStringList{kCannotWrite});
  EXPECT_FALSE(State().LoggedIn());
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
      {"password that cannot be stored", "Kim", "50%", "50%", NewUserResult::BadPassword, "*"},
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
  EXPECT_EQ(kim.Password, "a,b");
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
}

TEST_F(Accounts, ChangingPasswords) {
  MessageRecorder rec;
  ASSERT_EQ(LogIn("Anna", "chalk"), LoginResult::LoginOk);
  // Opened with the teacher's password, the account still asks for Anna's own.
  EXPECT_EQ(ChangeUserPassword("chalk", "lily", "lily"), PasswordChange::PresentWrong);
  EXPECT_EQ(rec.last(), "Present password incorrect");
  EXPECT_EQ(ChangeUserPassword("rose", "lily", "lilx"), PasswordChange::NewDiffer);
  EXPECT_EQ(rec.last(), "New passwords don't match");
  EXPECT_EQ(ChangeUserPassword("rose", "50%", "50%"), PasswordChange::BadPassword);
  EXPECT_EQ(rec.beeps, 3);
  // A menu opened while the dialog was up has saved already; the change must still be written.
  State().Login.RecordSaved = true;
  EXPECT_EQ(ChangeUserPassword("rose", "lily", "lily"), PasswordChange::Changed);
  EXPECT_EQ(Stored("Anna.txt").Password, "lily");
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
  EXPECT_EQ(file.Password, "tulip");
  EXPECT_EQ(State().WorkRecord[7], 20);
  EXPECT_TRUE(PasswordIs(HeldPassword::User, "tulip"));

  // A password changed here wins over the file's, and the scores still merge.
  other = file;
  other.Scores[8] = 3;
  folder.write("Users/Anna.txt", UserFileBytes(other, DrawFiller()));
  EXPECT_EQ(ChangeUserPassword("tulip", "daisy", "daisy"), PasswordChange::Changed);
  file = Stored("Anna.txt");
  EXPECT_EQ(file.Password, "daisy");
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
  ASSERT_EQ(rec.messages.size(), 1);
  EXPECT_TRUE(rec.last().contains("\"Anna\" cannot be read (line 5")) << rec.last().toStdString();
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
