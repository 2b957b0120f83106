#pragma once
#include "users/user_dialog.h"

// "Log in": a name and a password, or "New User".
class GetNameDialog : public UserDialog {
  Q_OBJECT
 public:
  explicit GetNameDialog(QWidget* parent);

  QLineEdit* Text1;       // user name
  QLineEdit* Text2;       // password
  QPushButton* Command2;  // "New User"
  QPushButton* Command3;  // "Cancel"
  bool WantNewUser = false;

  void Ok() override;
  void Cancel() override;
  void NewUser();

 protected:
  void OnTimer1() override;
};
