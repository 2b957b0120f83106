#include "users/accounts.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "content/fields.h"
#include "content/program_state.h"
#include "content/run_state.h"
#include "ui/clock.h"
#include "ui/message.h"
#include "users/record_store.h"
#include "users/settings.h"
#include "users/user_file.h"

namespace {
// An empty password (no teacher file, master switched off) opens nothing.
bool Opens(const QString& typed, const QString& password) {
  return !typed.isEmpty() && typed == password;
}

void Refuse(const QString& message) {
  Beep();
  ShowMessage(message);
}

// The passwords in memory, kept here rather than in LoginState, which every window reads.
struct Passwords {
  QString user;     // the logged-in user's, as the user file holds it
  QString teacher;  // empty when there is no teacher file
  QString master;   // from the settings file; empty: switched off
  // The password as the user file held it when last read or written: a user password that
  // differs from it is a change made here, which a save carries into the file.
  QString onDisk;
};

Passwords& Held() {
  static Passwords passwords;
  return passwords;
}

std::function<void()>& NewLoginHandler() {
  static std::function<void()> handler;
  return handler;
}

void NewUserLoggedIn() {
  if (NewLoginHandler()) NewLoginHandler()();
}

// Set while a new user's file is written: a file that appeared meanwhile is someone else's.
bool creatingUser = false;

// Catalogue numbers whose exercises keep the whole run's score; the others keep the last
// page's (the reading texts, cloze texts, error-correction and word-formation texts, letters).
bool KeepsTotalScore(int n) {
  return (n >= 0 && n <= 64) || n == 90 || n == 91 || n == 97 || n == 98 || (n >= 102 && n <= 110) ||
         (n >= 117 && n <= 130);
}
}  // namespace

void ReadTeacherPassword() {
  QByteArray bytes;
  std::optional<QString> password;
  if (ReadFileBytes(UserFilePath(kTeacherKey), &bytes)) password = PasswordOfUserFile(bytes);
  Held().teacher = password.value_or(QString());
  Held().master = ReadMasterPassword(State().ProgramFolder);
}

int RemoveStaleSaves() {
  // Another computer sharing the Users folder may be saving right now: its file is young.
  constexpr int kStaleAfterSeconds = 600;
  static const QRegularExpression kLeftOver(QStringLiteral("^.+\\.txt\\.[A-Za-z0-9]{6}$"));
  const QDateTime now = Now();
  int removed = 0;
  QStringList folders{State().UsersFolder};
  if (!State().TeacherFolder.isEmpty()) folders << State().TeacherFolder;
  for (const QString& folder : folders) {
    if (folder.isEmpty()) continue;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
      if (!kLeftOver.match(f.fileName()).hasMatch()) continue;
      if (f.lastModified().secsTo(now) < kStaleAfterSeconds) continue;
      if (QFile::remove(f.filePath())) ++removed;
    }
  }
  return removed;
}

LoginResult ReadUserFile(const QString& typedPassword) {
  ProgramState& s = State();
  LoginState& login = s.Login;
  const QString typedName = login.UserName;
  login.UserName.clear();
  QByteArray bytes;
  const QString path = login.FileKey.isEmpty() ? QString() : UserFilePath(login.FileKey);
  if (path.isEmpty() || !QFileInfo::exists(path)) {
    Refuse(kNewLine + QStringLiteral("User doesn't exist."));
    return LoginResult::NoSuchUser;
  }
  if (!ReadFileBytes(path, &bytes)) {
    Refuse(QStringLiteral("The record of \"%1\" cannot be opened. Ask your teacher to look at the file.")
               .arg(typedName));
    return LoginResult::Unreadable;
  }
  QString problem;
  const std::optional<UserFile> file = ParseUserFile(bytes, &problem);
  const std::optional<QString> stored =
      file ? std::optional<QString>(file->Password) : PasswordOfUserFile(bytes);
  if (stored && !Opens(typedPassword, *stored) && !Opens(typedPassword, Held().teacher) &&
      !Opens(typedPassword, Held().master)) {
    Refuse(QStringLiteral("Incorrect password"));
    return LoginResult::WrongPassword;
  }
  if (!file) {
    Refuse(QStringLiteral("The record of \"%1\" cannot be read (%2). Ask your teacher to look at the file.")
               .arg(typedName, problem));
    return LoginResult::Unreadable;
  }
  Held().user = file->Password;
  Held().onDisk = file->Password;
  login.UserName = file->Name;
  for (int n = 1; n < kWorkRecordSlots; ++n) s.WorkRecord[n] = file->Scores[n];
  NewUserLoggedIn();
  return LoginResult::LoginOk;
}

void SaveUserFile() {
  ProgramState& s = State();
  LoginState& login = s.Login;
  if (login.RecordSaved || login.UserName.isEmpty()) return;
  RecordSave save;
  save.folder = RecordFolderOf(login.FileKey);
  save.fileKey = login.FileKey;
  save.mine.Password = Held().user;
  save.mine.Name = login.UserName;
  save.mine.Scores = s.WorkRecord;
  save.passwordChanged = Held().user != Held().onDisk;
  save.creating = creatingUser;
  save.isTeacher = login.FileKey == kTeacherKey;
  const SaveResult result = SaveRecord(save, DrawFiller());
  switch (result.outcome) {
    case SaveOutcome::Saved:
      break;
    case SaveOutcome::Taken:
      Refuse(QStringLiteral("User name already in use"));
      login.UserName.clear();
      return;
    case SaveOutcome::Busy:
      // Kept in memory: the next save carries it.
      ShowMessage(QStringLiteral("Your score could not be saved just now, because another computer is saving "
                                 "the record of \"%1\". It is kept and will be saved with your next one.")
                      .arg(login.UserName));
      return;
    case SaveOutcome::Unreadable:
      ShowMessage(QStringLiteral("Your score could not be saved: the record of \"%1\" cannot be read (%2). "
                                 "Ask your teacher to look at the file.")
                      .arg(login.UserName, result.problem));
      return;
    case SaveOutcome::Failed:
      ShowMessage(QStringLiteral("Cannot write to CD-ROM.") + kNewLine + kNewLine +
                  QStringLiteral("Copy the contents of the disk to a") + kNewLine +
                  QStringLiteral("hard drive or USB drive."));
      login.UserName.clear();
      return;
  }
  // What other computers saved meanwhile is this learner's too.
  for (int n = 1; n < kWorkRecordSlots; ++n) s.WorkRecord[n] = result.written.Scores[n];
  Held().user = result.written.Password;
  Held().onDisk = result.written.Password;
  if (login.FileKey == kTeacherKey) Held().teacher = Held().user;
  login.RecordSaved = true;
}

void StoreBestScore(int exerciseNumber, const RunScore& run) {
  ProgramState& s = State();
  if (!s.LoggedIn()) return;
  const int n = exerciseNumber;
  if (n >= 0 && n < kWorkRecordSlots) {
    const std::int16_t score = KeepsTotalScore(n) ? run.TotalScore : run.PageScore;
    if (s.WorkRecord[n] < score) s.WorkRecord[n] = score;
  }
  SaveUserFile();
}

LoginResult LogIn(const QString& typedName, const QString& typedPassword) {
  ProgramState& s = State();
  const QString name = TrimSpaces(typedName);
  s.Login.UserName.clear();
  // An empty name is simply nobody's; a name that cannot be a file name is said so.
  if (const QString problem = name.isEmpty() ? QString() : UserNameProblem(name); !problem.isEmpty()) {
    Refuse(problem);
    return LoginResult::BadName;
  }
  s.Login.UserName = name;
  s.Login.FileKey = FileKeyOf(name);
  s.WorkRecord.fill(-1);
  return ReadUserFile(typedPassword);
}

NewUserResult CreateUser(const QString& typedName, const QString& password, const QString& reentered) {
  ProgramState& s = State();
  LoginState& login = s.Login;
  if (reentered != password) {
    Refuse(QStringLiteral("Passwords don't match"));
    return NewUserResult::PasswordsDiffer;
  }
  const QString name = TrimSpaces(typedName);
  login.UserName.clear();
  if (name.isEmpty()) {
    Refuse(QStringLiteral("Please type a user name."));
    return NewUserResult::NotCreated;
  }
  if (const QString problem = UserNameProblem(name); !problem.isEmpty()) {
    Refuse(problem);
    return NewUserResult::BadName;
  }
  if (const QString problem = PasswordProblem(password); !problem.isEmpty()) {
    Refuse(problem);
    return NewUserResult::BadPassword;
  }
  // Taken is taken even when the file cannot be read: writing over it would lose a record.
  if (QFileInfo::exists(UserFilePath(FileKeyOf(name)))) {
    Refuse(QStringLiteral("User name already in use"));
    return NewUserResult::NameTaken;
  }
  s.WorkRecord.fill(-1);
  login.UserName = name;
  Held().user = password;
  login.FileKey = FileKeyOf(name);
  // The new file is written even if something was saved since the dialog opened.
  login.RecordSaved = false;
  Held().onDisk = password;
  creatingUser = true;
  SaveUserFile();
  creatingUser = false;
  if (!s.LoggedIn() || !login.RecordSaved) {
    login.UserName.clear();
    return NewUserResult::NotCreated;
  }
  NewUserLoggedIn();
  return NewUserResult::Created;
}

PasswordChange ChangeUserPassword(const QString& present, const QString& password, const QString& reentered) {
  LoginState& login = State().Login;
  if (!State().LoggedIn() || present != Held().user) {
    Refuse(QStringLiteral("Present password incorrect"));
    return PasswordChange::PresentWrong;
  }
  if (reentered != password) {
    Refuse(QStringLiteral("New passwords don't match"));
    return PasswordChange::NewDiffer;
  }
  if (const QString problem = PasswordProblem(password); !problem.isEmpty()) {
    Refuse(problem);
    return PasswordChange::BadPassword;
  }
  Held().user = password;
  // The dialog is not modal: a menu opened meanwhile may have saved, and the new password
  // must still reach the file.
  login.RecordSaved = false;
  SaveUserFile();
  return PasswordChange::Changed;
}

void LogOut() {
  State().Login.UserName.clear();
  Held().user.clear();
  Held().onDisk.clear();
}

void SetNewLoginHandler(std::function<void()> handler) {
  NewLoginHandler() = std::move(handler);
}

bool PasswordIs(HeldPassword which, const QString& text) {
  switch (which) {
    case HeldPassword::User:
      return text == Held().user;
    case HeldPassword::Teacher:
      return text == Held().teacher;
    case HeldPassword::Master:
      return text == Held().master;
  }
  return false;
}

ClassAccess ClassAccessNow() {
  const LoginState& login = State().Login;
  if (login.UserName.isEmpty()) return ClassAccess::AskPassword;
  return login.FileKey == kTeacherKey ? ClassAccess::Open : ClassAccess::Refused;
}

bool OpensClass(const QString& typedPassword) {
  // An empty password (no teacher file, master switched off) opens nothing.
  return Opens(typedPassword, Held().teacher) || Opens(typedPassword, Held().master);
}
