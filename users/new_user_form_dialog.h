#pragma once
#include "users/user_dialog.h"

// "New User": a name and the password typed twice; creates the file and logs in.
class NewUserFormDialog : public UserDialog {
  Q_OBJECT
 public:
  explicit NewUserFormDialog(QWidget* parent);

  QLineEdit* Text1;       // user name
  QLineEdit* Text2;       // password
  QLineEdit* Text3;       // password again
  QPushButton* Command2;  // "Cancel"

  void Ok() override;
  void Cancel() override;

 protected:
  void OnTimer1() override;
};
