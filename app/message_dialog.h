#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// The program's one message box: a centred text and "OK".
class MessageDialog : public QDialog {
  Q_OBJECT
 public:
  explicit MessageDialog(QWidget* owner);
  void Show(const QString& text);  // modal; returns after "OK"

  QLabel* Label1;
  QPushButton* ComOK;

 protected:
  void showEvent(QShowEvent* event) override;  // a listener is told the message
};

// Routes ShowMessage and Beep to the real box and the platform's beep.
void InstallMessageDialog(QWidget* owner);
