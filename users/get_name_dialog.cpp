/*
 * A log-in dialog: OK passes name and password to LogIn and hides only on success; New User and
 * Cancel both clear and hide it, and WantNewUser tells those two apart.
 */
#include "users/get_name_dialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "users/accounts.h"

GetNameDialog::GetNameDialog(QWidget* parent)
    : UserDialog(parent, QStringLiteral("GetName"), 5115, 3540, 11.25) {
  setWindowTitle(QStringLiteral("Log in"));
  Text1 = AddField(QStringLiteral("Text1"), QStringLiteral("User name:"), false, 300);
  Text2 = AddField(QStringLiteral("Text2"), QStringLiteral("Password:"), true, 1200);
  AddOkButton(360, 2520);
  Command2 = AddButton(QStringLiteral("Command2"), QStringLiteral("New User"), 1950, 2520);
  Command3 = AddCancelButton(QStringLiteral("Command3"), 3540, 2520);
  connect(Command2, &QPushButton::clicked, this, &GetNameDialog::NewUser);
}

void GetNameDialog::OnTimer1() {
  ClearFields();
  Command1->setEnabled(false);
  Text1->setFocus();
}

void GetNameDialog::Ok() {
  const LoginResult result = LogIn(Text1->text(), Text2->text());
  // A wrong password keeps the typed name; every other result, success included, empties both
  // fields.
  if (result == LoginResult::WrongPassword) {
    Text2->clear();
    Text2->setFocus();
  } else {
    ClearFields();
    Text1->setFocus();
  }
  Command1->setEnabled(false);
  if (result == LoginResult::LoginOk) {
    // Reset so that a successful login is not taken for a New User request.
    WantNewUser = false;
    hide();
  }
}

void GetNameDialog::NewUser() {
  WantNewUser = true;
  ClearAndHide();
}

void GetNameDialog::Cancel() {
  WantNewUser = false;
  ClearAndHide();
}
