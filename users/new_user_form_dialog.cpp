/*
 * A new-user dialog: the name and the password twice go to CreateUser, and each refusal keeps the
 * dialog open with the fields that need retyping; a creation, or NotCreated, clears and hides it.
 */
#include "users/new_user_form_dialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "content/program_state.h"
#include "ui/frame_widget.h"
#include "users/accounts.h"

NewUserFormDialog::NewUserFormDialog(QWidget* parent)
    : UserDialog(parent, QStringLiteral("NewUserForm"), 4920, 3900, 11.25) {
  setWindowTitle(QStringLiteral("New user"));
  Text1 = AddField(QStringLiteral("Text1"), QStringLiteral("User name:"), false, 240);
  Text2 = AddField(QStringLiteral("Text2"), QStringLiteral("Password:"), true, 1020);
  Text3 = AddField(QStringLiteral("Text3"), QStringLiteral("Re-enter password:"), true, 1800);
  AddOkButton(1080, 2880);
  Command2 = AddCancelButton(QStringLiteral("Command2"), 2625, 2880);
}

void NewUserFormDialog::OnTimer1() {
  // Fields are not cleared here; focus goes to the name when it is empty, else to the password.
  State().Login.RecordSaved = false;
  (Text1->text().isEmpty() ? Text1 : Text2)->setFocus();
}

void NewUserFormDialog::Ok() {
  switch (CreateUser(Text1->text(), Text2->text(), Text3->text())) {
    // Differing passwords leave all three fields as typed.
    case NewUserResult::PasswordsDiffer:
      return;
    case NewUserResult::BadName:
      Text1->setFocus();
      // Selected so that typing replaces the refused name.
      Text1->selectAll();
      return;
    case NewUserResult::BadPassword:
      Text2->clear();
      Text3->clear();
      Text2->setFocus();
      return;
    case NewUserResult::NameTaken:
      // A taken name empties all three fields, passwords included.
      ClearFields();
      Text1->setFocus();
      return;
    case NewUserResult::Created:
    case NewUserResult::NotCreated:
      break;
  }
  ClearAndHide();
}

void NewUserFormDialog::Cancel() {
  SetMenuCaption(QStringLiteral("MenuLevel1_9"), QStringLiteral("User"));
  ClearAndHide();
}
