// The account code as the program runs it at start (settings, folders, teacher's password),
// driven from the command line, so that a classroom set-up can be tried with real computer
// accounts (see classroom_check.sh):
//
//   record_tool PROGRAM_FOLDER create NAME PASSWORD
//   record_tool PROGRAM_FOLDER login NAME PASSWORD
//   record_tool PROGRAM_FOLDER store NAME PASSWORD SLOT SCORE
//   record_tool PROGRAM_FOLDER class     (what the class window reads: "read: FILE" or "unread: FILE: WHY")
//
// Prints every notice and message; the exit status is 0 when the command did what it says.
#include <QCoreApplication>
#include <cstdio>

#include "content/program_state.h"
#include "content/run_state.h"
#include "pages/class_record.h"
#include "ui/message.h"
#include "users/accounts.h"
#include "users/settings.h"
#include "users/users_folder.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 5 && !(args.size() == 3 && args[2] == "class")) {
    std::fprintf(stderr,
                 "usage: record_tool PROGRAM_FOLDER create|login|store NAME PASSWORD [SLOT SCORE] | class\n");
    return 2;
  }
  SetMessageHandler([](const QString& text) {
    std::printf("message: %s\n", qPrintable(QString(text).replace("\r\n", " ")));
  });
  SetBeepHandler([] {});
  SetProgramFolder(args[1]);
  ProgramState& s = State();
  const SettingsFile settings = ReadSettingsFile(s.ProgramFolder);
  const UsersFolderChoice users = ChooseUsersFolder(s.ProgramFolder, settings, QString());
  for (const QString& notice : {SettingsProblemMessage(settings), users.notice})
    if (!notice.isEmpty()) std::printf("notice: %s\n", qPrintable(QString(notice).replace("\r\n", " ")));
  s.UsersFolder = users.folder;
  s.TeacherFolder = users.teacherFolder;
  ReadTeacherPassword();
  ResetWorkRecord();

  if (args[2] == "create") return CreateUser(args[3], args[4], args[4]) == NewUserResult::Created ? 0 : 1;
  if (args[2] == "login") return LogIn(args[3], args[4]) == LoginResult::LoginOk ? 0 : 1;
  if (args[2] == "class") {
    const ClassRecords records = ReadClassRecords(s.UsersFolder);
    for (const LearnerRecord& l : records.learners) std::printf("read: %s\n", qPrintable(l.fileName));
    for (const UnreadRecord& u : records.unread)
      std::printf("unread: %s: %s\n", qPrintable(u.fileName), qPrintable(u.reason));
    return 0;
  }
  if (args[2] == "store" && args.size() == 7) {
    if (LogIn(args[3], args[4]) != LoginResult::LoginOk) return 1;
    RunScore run;
    run.TotalScore = run.PageScore = static_cast<std::int16_t>(args[6].toInt());
    StoreBestScore(args[5].toInt(), run);
    return s.Login.RecordSaved ? 0 : 1;
  }
  return 2;
}
