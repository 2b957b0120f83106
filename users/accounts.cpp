#include "users/accounts.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>

#include "content/fields.h"
#include "content/program_state.h"
#include "content/run_state.h"
#include "ui/clock.h"
#include "ui/message.h"
#include "users/password_hash.h"
#include "users/record_store.h"
#include "users/settings.h"
#include "users/user_file.h"
#include "users/users_folder.h"

namespace {
// Why "teacher" cannot be created or opened here (its folder cannot be used); empty when it can.
QString teacherRefusal;

const QString kKept = QStringLiteral("It is kept and will be saved with your next score.");

QString Shown(const QString& path) {
  return QDir::toNativeSeparators(path);
}

// A record that is there but cannot be used: what is wrong, where it is, who can mend it.
QString RecordProblemMessage(const QString& name, const QString& what, const QString& path) {
  return QStringLiteral("The record of \"%1\" %2.").arg(name, what) + kNewLine + Shown(path) + kNewLine +
         QStringLiteral("Ask your teacher to look at the file.");
}

QString CannotWriteToCdRom() {
  return QStringLiteral("Cannot write to CD-ROM.") + kNewLine + kNewLine +
         QStringLiteral("Copy the contents of the disk to a") + kNewLine +
         QStringLiteral("hard drive or USB drive.");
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

// What the save in progress is for. While a new user's file is written, a file that
// appeared meanwhile is someone else's.
SaveKind saving = SaveKind::Score;

// Catalogue numbers whose exercises keep the whole run's score; the others keep the last
// page's (the reading texts, cloze texts, error-correction and word-formation texts, letters).
bool KeepsTotalScore(int n) {
  return (n >= 0 && n <= 64) || n == 90 || n == 91 || n == 97 || n == 98 || (n >= 102 && n <= 110) ||
         (n >= 117 && n <= 130);
}
}  // namespace

// What a save that did not happen tells: what was being saved, what went wrong, and that
// the work waits in the program for the next save (a new user simply is not made).
QString SaveProblemMessage(const SaveResult& r, SaveKind what, const QString& name, const QString& folder) {
  const QString kept = what == SaveKind::NewUser ? QString() : kNewLine + kNewLine + kKept;
  if (r.outcome == SaveOutcome::Unreadable) return RecordProblemMessage(name, r.problem, r.path) + kept;
  if (r.outcome == SaveOutcome::Failed && r.error == EROFS) return CannotWriteToCdRom();
  const QString subject = what == SaveKind::Score ? QStringLiteral("Your score could not be saved")
                          : what == SaveKind::Password
                              ? QStringLiteral("Your new password could not be saved")
                              : QStringLiteral("The user \"%1\" could not be created").arg(name);
  if (r.outcome == SaveOutcome::Busy && r.stuck)
    return subject + QStringLiteral(": the record of \"%1\" is busy. Its lock file").arg(name) + kNewLine +
           Shown(r.path) + kNewLine +
           QStringLiteral(
               "is left over and this computer account cannot remove it. Ask your teacher to delete "
               "that file.") +
           kept;
  if (r.outcome == SaveOutcome::Busy)
    return subject +
           QStringLiteral(" just now: the record of \"%1\" is busy, as another save of it has not finished.")
               .arg(name) +
           kept;
  if (r.error == ENOSPC || r.error == EDQUOT)
    return subject + QStringLiteral(": there is no space left on the disk that holds the records.") + kept;
  if (r.error == EACCES || r.error == EPERM)
    return subject + QStringLiteral(": this computer account has no permission to write in the folder") +
           kNewLine + Shown(folder) + kept;
  return subject + QStringLiteral(": %1.").arg(r.problem) + kept;
}

void ReadTeacherPassword() {
  const SettingsFile settings = ReadSettingsFile(State().ProgramFolder);
  teacherRefusal = TeacherRefusal(settings, State().TeacherFolder);
  QByteArray bytes;
  std::optional<QString> password;
  if (teacherRefusal.isEmpty() && ReadUserFileBytes(UserFilePath(kTeacherKey), &bytes).isEmpty())
    password = PasswordOfUserFile(bytes);
  Held().teacher = password.value_or(QString());
  Held().master = MasterPasswordOf(settings);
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
  if (login.FileKey == kTeacherKey && !teacherRefusal.isEmpty()) {
    Refuse(teacherRefusal);
    return LoginResult::BadName;
  }
  const QString path = login.FileKey.isEmpty() ? QString() : UserFilePath(login.FileKey);
  if (!NameTaken(path)) {
    Refuse(kNewLine + QStringLiteral("User doesn't exist."));
    return LoginResult::NoSuchUser;
  }
  QByteArray bytes;
  if (const QString problem = ReadUserFileBytes(path, &bytes); !problem.isEmpty()) {
    Refuse(RecordProblemMessage(typedName, QStringLiteral("cannot be opened: ") + problem, path));
    return LoginResult::Unreadable;
  }
  // A damaged record says so whatever was typed: its password line may be what is damaged.
  QString problem;
  const std::optional<UserFile> file = ParseUserFile(bytes, &problem);
  if (!file) {
    Refuse(RecordProblemMessage(typedName, QStringLiteral("is damaged (%1)").arg(problem), path));
    return LoginResult::Unreadable;
  }
  if (!PasswordOpens(typedPassword, file->Password) && !PasswordOpens(typedPassword, Held().teacher) &&
      !PasswordOpens(typedPassword, Held().master)) {
    Refuse(QStringLiteral("Incorrect password"));
    return LoginResult::WrongPassword;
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
  save.creating = saving == SaveKind::NewUser;
  save.isTeacher = login.FileKey == kTeacherKey;
  const SaveResult result = SaveRecord(save, DrawFiller());
  if (result.outcome == SaveOutcome::Taken) {
    Refuse(QStringLiteral("User name already in use"));
    login.UserName.clear();
    return;
  }
  if (result.outcome != SaveOutcome::Saved) {
    // Nobody is logged out and nothing is dropped: the scores and a new password wait in
    // memory, and the next save carries them.
    ShowMessage(SaveProblemMessage(result, saving, login.UserName, save.folder));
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
  if (FileKeyOf(name) == kTeacherKey && !teacherRefusal.isEmpty()) {
    Refuse(teacherRefusal);
    return NewUserResult::BadName;
  }
  // Taken is taken even when the file cannot be read: writing over it would lose a record.
  if (NameTaken(UserFilePath(FileKeyOf(name)))) {
    Refuse(QStringLiteral("User name already in use"));
    return NewUserResult::NameTaken;
  }
  s.WorkRecord.fill(-1);
  login.UserName = name;
  Held().user = password;
  login.FileKey = FileKeyOf(name);
  // The new file is written even if something was saved since the dialog opened. The
  // save keeps the password as a hash.
  login.RecordSaved = false;
  Held().onDisk = password;
  saving = SaveKind::NewUser;
  SaveUserFile();
  saving = SaveKind::Score;
  if (!s.LoggedIn() || !login.RecordSaved) {
    login.UserName.clear();
    return NewUserResult::NotCreated;
  }
  NewUserLoggedIn();
  return NewUserResult::Created;
}

PasswordChange ChangeUserPassword(const QString& present, const QString& password, const QString& reentered) {
  LoginState& login = State().Login;
  if (!State().LoggedIn() || !PasswordOpens(present, Held().user)) {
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
  // Hashed by the save. The dialog is not modal: a menu opened meanwhile may have saved,
  // and the new password must still reach the file.
  Held().user = password;
  login.RecordSaved = false;
  saving = SaveKind::Password;
  SaveUserFile();
  saving = SaveKind::Score;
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
  const QString& held = which == HeldPassword::User      ? Held().user
                        : which == HeldPassword::Teacher ? Held().teacher
                                                         : Held().master;
  return text.isEmpty() ? held.isEmpty() : PasswordOpens(text, held);
}

ClassAccess ClassAccessNow() {
  const LoginState& login = State().Login;
  if (login.UserName.isEmpty()) return ClassAccess::AskPassword;
  return login.FileKey == kTeacherKey ? ClassAccess::Open : ClassAccess::Refused;
}

bool OpensClass(const QString& typedPassword) {
  // An empty password (no teacher file, master switched off) opens nothing.
  return PasswordOpens(typedPassword, Held().teacher) || PasswordOpens(typedPassword, Held().master);
}
