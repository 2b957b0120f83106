#include <QApplication>
#include <QDir>

#include "app/menu_window.h"
#include "app/message_dialog.h"
#include "app/screens_window.h"
#include "content/program_state.h"
#include "ui/message.h"
#include "ui/random.h"
#include "users/accounts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quorvane");
  QApplication::setApplicationVersion("1.0.0");

  SetProgramFolder(QDir(QCoreApplication::applicationDirPath()).absolutePath());
  ProgramState& s = State();
  s.Catalog = ReadCatalogFile(s.NotesFolder + QStringLiteral("Exercise List.txt"));
  ReadTeacherPassword();
  RemoveStaleSaves();
  ResetRunState();
  Randomize();

  MainMenuWindow menu;
  InstallMessageDialog(&menu);
  StartWindow start;
  start.OpenMainWindow = [&menu, &s] {
    menu.LoadMainWindow();
    menu.Timer1.setEnabled(true);
    if (const QString notice = CatalogProblemMessage(s.Catalog); !notice.isEmpty()) {
      Beep();
      ShowMessage(notice);
    }
  };
  start.Timer1.setEnabled(true);
  start.show();
  return app.exec();
}
