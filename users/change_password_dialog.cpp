/*
 * A change-password dialog: the present password and the new one twice go to ChangeUserPassword,
 * whose result decides which fields are emptied for retyping while the dialog stays open; only a
 * change, or Cancel, clears and hides it.
 */
#include "users/change_password_dialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "content/program_state.h"
#include "users/accounts.h"

ChangePasswordDialog::ChangePasswordDialog(QWidget* parent)
    : UserDialog(parent, QStringLiteral("ChangePassword"), 4920, 3900, 12) {
  setWindowTitle(QStringLiteral("Change password"));
  Text1 = AddField(QStringLiteral("Text1"), QStringLiteral("Present password:"), true, 240);
  Text2 = AddField(QStringLiteral("Text2"), QStringLiteral("New password:"), true, 1020);
  Text3 = AddField(QStringLiteral("Text3"), QStringLiteral("Re-enter new password:"), true, 1800);
  AddOkButton(1080, 2880);
  Command2 = AddCancelButton(QStringLiteral("Command2"), 2625, 2880);
}

void ChangePasswordDialog::OnTimer1() {
  ClearFields();
  State().Login.RecordSaved = false;
  Text1->setFocus();
}

void ChangePasswordDialog::Ok() {
  // There is no default case: Changed is the only result that falls through to the hide below.
  switch (ChangeUserPassword(Text1->text(), Text2->text(), Text3->text())) {
    case PasswordChange::PresentWrong:
      // All three: a new password typed again would otherwise be set beside a forgotten one.
      ClearFields();
      Text1->setFocus();
      return;
    case PasswordChange::NewDiffer:
    case PasswordChange::BadPassword:
      // The present password was right, so it stays; only both new entries are typed again.
      Text2->clear();
      Text3->clear();
      Text2->setFocus();
      return;
    case PasswordChange::Changed:
      break;
  }
  // Typed passwords do not stay in a hidden window.
  ClearAndHide();
}

void ChangePasswordDialog::Cancel() {
  ClearAndHide();
}
