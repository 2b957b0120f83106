/*
 * Starts the Qt application, fills the shared program state and opens the windows in a fixed
 * order. The program folder is set first because the settings and the users folder are read from
 * it. The catalogue, teacher password, old saves, work record and random seed are prepared before
 * any window exists. The splash is shown first, and its timer runs two callbacks in turn:
 * BuildMainWindow creates the main window, then OpenMainWindow loads it and shows any notices
 * gathered during start-up.
 */
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QStandardPaths>
#include <memory>

#include "app/menu_window.h"
#include "app/message_dialog.h"
#include "app/screens_window.h"
#include "content/fields.h"
#include "content/program_state.h"
#include "ui/message.h"
#include "ui/random.h"
#include "ui/zoom_widget.h"
#include "users/accounts.h"
#include "users/settings.h"
#include "users/users_folder.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quorvane");
  QApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("org.quorvane.Quorvane"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quorvane.png")));

  // This runs before State() is read, because ReadSettingsFile and ChooseUsersFolder both take
  // s.ProgramFolder.
  SetProgramFolder(QDir(QCoreApplication::applicationDirPath()).absolutePath());
  ProgramState& s = State();
  const SettingsFile settings = ReadSettingsFile(s.ProgramFolder);
  const UsersFolderChoice users = ChooseUsersFolder(
      s.ProgramFolder, settings, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  s.UsersFolder = users.folder;
  s.TeacherFolder = users.teacherFolder;
  QString settingsNotice = SettingsProblemMessage(settings);
  // The two notices are joined by a blank line only when both have text; with no settings problem
  // and a users notice "X", the result is just "X".
  if (!users.notice.isEmpty())
    settingsNotice += (settingsNotice.isEmpty() ? QString() : kNewLine + kNewLine) + users.notice;
  s.Catalog = ReadCatalogFile(s.NotesFolder + QStringLiteral("Exercise List.txt"));
  ReadTeacherPassword();
  RemoveStaleSaves();
  ResetWorkRecord();
  Randomize();

  // Every window, the splash first, is built at the zoom the screen allows.
  ApplyZoom(StartZoom(QGuiApplication::primaryScreen()));

  // The splash comes first; the main window is built behind it from its first timer.
  StartWindow start;
  // Both callbacks capture this by reference; main's locals outlive app.exec().
  std::unique_ptr<MainMenuWindow> menu;
  start.BuildMainWindow = [&menu] {
    menu = std::make_unique<MainMenuWindow>();
    // ShowMessage and Beep go to a dialog owned by the new window, so the notices are held back
    // until OpenMainWindow.
    InstallMessageDialog(menu.get());
  };
  // This dereferences menu, so it relies on BuildMainWindow having run first.
  start.OpenMainWindow = [&menu, &s, &settingsNotice] {
    menu->LoadMainWindow();
    menu->Timer1.setEnabled(true);
    // Catalogue problems come before settings notices; each non-empty one beeps and waits for "OK"
    // before the next is shown.
    for (const QString& notice : {CatalogProblemMessage(s.Catalog), settingsNotice}) {
      if (notice.isEmpty()) continue;
      Beep();
      ShowMessage(notice);
    }
  };
  start.Timer1.setEnabled(true);
  start.show();
  return app.exec();
}
