#pragma once
#include "users/user_dialog.h"

// "Change password": the present password, then the new one twice.
class ChangePasswordDialog : public UserDialog {
  Q_OBJECT
 public:
  explicit ChangePasswordDialog(QWidget* parent);

  QLineEdit* Text1;       // present password
  QLineEdit* Text2;       // new password
  QLineEdit* Text3;       // new password again
  QPushButton* Command2;  // "Cancel"

  void Ok() override;
  void Cancel() override;

 protected:
  void OnTimer1() override;
};
