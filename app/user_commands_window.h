#pragma once

class ChangePasswordDialog;
class GetNameDialog;
class NewUserFormDialog;

// The entries of the "User" menu: 0 "Log in", 1 "Work record", 2 "Change password",
// 3 "Log out", 4 "Class" (the teacher's view of every learner).
void RunUserCommand(int number);
// The login dialog, then (after "New User") the new-user dialog; both modal.
void RunLogin();

// The three dialogs, each made once over the main window.
GetNameDialog* GetNameForm();
NewUserFormDialog* NewUserForm();
ChangePasswordDialog* ChangePasswordForm();
