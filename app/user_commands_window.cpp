/*
 * Runs the user menu's entries and keeps the menu in step with the login state. Each command first
 * hides every window and shows the home screen. Each dialog lives in a function-local QPointer and
 * is remade when it has been destroyed or when the main frame widget it was made over has changed.
 * Logging in enables the entries for a logged-in user and sets the menu caption to the user's
 * name; logging out reverses both.
 */
#include "app/user_commands_window.h"

#include <QPointer>

#include "content/program_state.h"
#include "pages/class_window.h"
#include "ui/frame_widget.h"
#include "users/accounts.h"
#include "users/change_password_dialog.h"
#include "users/get_name_dialog.h"
#include "users/new_user_form_dialog.h"

namespace {
const QString kUserMenu = QStringLiteral("MenuLevel1_9");

// Made on first use, over whichever main window is there then.
template <class Dialog>
Dialog* MadeOnce(QPointer<Dialog>& dialog) {
  // A destroyed dialog leaves the QPointer null, and deleting null does nothing, so only a dialog
  // made over an old frame is actually deleted.
  if (!dialog || dialog->parentWidget() != MainFrameWidget()) {
    delete dialog.data();
    dialog = new Dialog(MainFrameWidget());
  }
  return dialog;
}

void EnableUserEntries(bool loggedIn) {
  SetMenuEnabled(QStringLiteral("MenuUser_0"), !loggedIn);
  SetMenuEnabled(QStringLiteral("MenuUser_1"), loggedIn);
  SetMenuEnabled(QStringLiteral("MenuUser_2"), loggedIn);
  SetMenuEnabled(QStringLiteral("MenuUser_3"), loggedIn);
  // A learner logged in never sees the others' results.
  SetMenuEnabled(QStringLiteral("MenuUser_4"), ClassAccessNow() != ClassAccess::Refused);
}

// A menu caption shows "&" only when doubled.
QString MenuText(QString name) {
  // For example, "Tom & Jerry" becomes "Tom && Jerry".
  return name.replace(u'&', QStringLiteral("&&"));
}
}  // namespace

GetNameDialog* GetNameForm() {
  static QPointer<GetNameDialog> dialog;
  return MadeOnce(dialog);
}

NewUserFormDialog* NewUserForm() {
  static QPointer<NewUserFormDialog> dialog;
  return MadeOnce(dialog);
}

ChangePasswordDialog* ChangePasswordForm() {
  static QPointer<ChangePasswordDialog> dialog;
  return MadeOnce(dialog);
}

void RunLogin() {
  GetNameDialog* getName = GetNameForm();
  getName->OpenModal();
  if (getName->WantNewUser) NewUserForm()->OpenModal();
  // A failed or cancelled login leaves the entries as they were.
  if (State().LoggedIn()) EnableUserEntries(true);
}

void RunUserCommand(int number) {
  HideAllWindows();
  ShowHomeScreen();
  ProgramState& s = State();
  switch (number) {
    case 0:
      RunLogin();
      if (s.LoggedIn()) SetMenuCaption(kUserMenu, MenuText(s.Login.UserName));
      break;
    case 1:
      // The page is chosen by title; a user named "Listening" must still see the record.
      s.CurrentTitle = QStringLiteral("Work record");
      OpenWindow(QStringLiteral("Exercise26"));
      break;
    case 2:
      ChangePasswordForm()->Open();
      break;
    case 3:
      LogOut();
      EnableUserEntries(false);
      SetMenuCaption(kUserMenu, QStringLiteral("User"));
      break;
    case 4:
      RunClassCommand();
      break;
    default:
      break;
  }
}
