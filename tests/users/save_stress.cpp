// Two programs saving one learner at once, on exercises of their own and shared ones,
// killed at random moments and started again; afterwards every best score either of them
// saw saved must be in the file, and the file must read back whole.
//
//   save_stress run SAVES [FOLDER]   the whole run; exit status 0 when nothing was lost
//   save_stress worker FOLDER FIRST LAST LOG SEED   one saving program (started by run)
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "content/fields.h"
#include "content/program_state.h"
#include "content/run_state.h"
#include "ui/message.h"
#include "users/accounts.h"
#include "users/settings.h"
#include "users/user_file.h"

namespace {
const char* kName = "Stress";
const char* kPassword = "pw";

void StartIn(const QString& folder) {
  SetSystemSettingsFile(QString());
  SetProgramFolder(folder);
  State().UsersFolder = folder + "Users/";
  ResetWorkRecord();
  SetMessageHandler([](const QString& text) { std::fprintf(stderr, "message: %s\n", qPrintable(text)); });
  SetBeepHandler([] {});
}

// Saves random scores of slots FIRST..LAST until killed; every save that reached the file
// is written to LOG as "slot score".
int Worker(const QString& folder, int first, int last, const QString& log, unsigned seed) {
  StartIn(folder);
  if (LogIn(kName, kPassword) != LoginResult::LoginOk) return 2;
  QFile out(log);
  if (!out.open(QIODevice::Append | QIODevice::Unbuffered)) return 2;
  std::mt19937 random(seed);
  for (;;) {
    ProgramState& s = State();
    const int n = first + static_cast<int>(random() % static_cast<unsigned>(last - first + 1));
    const auto score = static_cast<std::int16_t>(random() % 30000);
    RunScore run;
    run.TotalScore = score;
    run.PageScore = score;
    s.Login.RecordSaved = false;  // as loading the next exercise does
    StoreBestScore(n, run);
    if (!s.LoggedIn()) return 3;
    if (!s.Login.RecordSaved) continue;  // told the learner; kept for the next save
    out.write(QByteArray::number(n) + ' ' + QByteArray::number(score) + '\n');
  }
}

pid_t Start(const char* self, const QString& folder, int first, int last, const QString& log, unsigned seed) {
  const pid_t pid = fork();
  if (pid == 0) {
    const QByteArray f = QFile::encodeName(folder), l = QFile::encodeName(log);
    const std::string a = std::to_string(first), b = std::to_string(last), s = std::to_string(seed);
    execl(self, self, "worker", f.constData(), a.c_str(), b.c_str(), l.constData(), s.c_str(), nullptr);
    _exit(127);
  }
  return pid;
}

int CountLines(const QString& path) {
  QByteArray bytes;
  ReadFileBytes(path, &bytes);
  return static_cast<int>(bytes.count('\n'));
}

int Run(const char* self, int saves, QString folder) {
  QTemporaryDir temp;
  if (folder.isEmpty()) folder = temp.path();
  folder = QDir(folder).absolutePath() + '/';
  QDir(folder).mkpath("Users");
  StartIn(folder);
  if (CreateUser(kName, kPassword, kPassword) != NewUserResult::Created) {
    std::fprintf(stderr, "cannot create the learner in %s\n", qPrintable(folder));
    return 2;
  }
  // Slots 1..40 only the first saves, 81..120 only the second, 41..80 both.
  struct Side {
    int first, last;
    QString log;
    pid_t pid = 0;
  } sides[2] = {{1, 80, folder + "first.log"}, {41, 120, folder + "second.log"}};
  std::mt19937 random(12345);
  unsigned seed = 1;
  for (Side& side : sides) side.pid = Start(self, folder, side.first, side.last, side.log, seed++);
  int kills = 0, done = 0;
  QElapsedTimer clock;
  clock.start();
  while ((done = CountLines(sides[0].log) + CountLines(sides[1].log)) < saves) {
    usleep(20000 + random() % 180000);
    Side& side = sides[random() % 2];
    kill(side.pid, SIGKILL);
    int status = 0;
    waitpid(side.pid, &status, 0);
    if (!WIFSIGNALED(status)) {
      std::fprintf(stderr, "a worker ended by itself (status %d)\n", status);
      return 2;
    }
    ++kills;
    side.pid = Start(self, folder, side.first, side.last, side.log, seed++);
    if (clock.elapsed() > 600000) break;
  }
  for (Side& side : sides) {
    kill(side.pid, SIGKILL);
    waitpid(side.pid, nullptr, 0);
  }

  QByteArray bytes;
  ReadFileBytes(folder + "Users/stress.txt", &bytes);
  QString problem;
  const std::optional<UserFile> file = ParseUserFile(bytes, &problem);
  if (!file) {
    std::printf("the record does not read back: %s\n", qPrintable(problem));
    return 1;
  }
  int checked = 0, lost = 0;
  for (const Side& side : sides) {
    QByteArray lines;
    ReadFileBytes(side.log, &lines);
    for (const QByteArray& line : lines.split('\n')) {
      const QList<QByteArray> parts = line.split(' ');
      if (parts.size() != 2) continue;  // the last line of a killed worker may be cut short
      const int n = parts[0].toInt(), score = parts[1].toInt();
      ++checked;
      if (file->Scores[n] < score) ++lost;
    }
  }
  std::printf("saves %d, kills %d, lost scores %d, record whole, %.1f s\n", checked, kills, lost,
              clock.elapsed() / 1000.0);
  return lost == 0 && checked >= saves ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() >= 3 && args[1] == "run") return Run(argv[0], args[2].toInt(), args.value(3));
  if (args.size() == 7 && args[1] == "worker")
    return Worker(args[2], args[3].toInt(), args[4].toInt(), args[5], args[6].toUInt());
  std::fprintf(stderr, "usage: save_stress run SAVES [FOLDER]\n");
  return 2;
}
