#pragma once
#include <QDialog>
#include <QList>

#include "ui/timer.h"

class QLineEdit;
class QPushButton;

// What the three account dialogs share: the grey frameless look with its blue frame line,
// text fields in white boxes, and the field rules: "OK" is enabled exactly when every
// field holds something; Enter is swallowed, moves on from a filled field, runs "OK" from
// the last one when it is filled, and beeps on an empty one.
class UserDialog : public QDialog {
  Q_OBJECT
 public:
  Timer Timer1{20};
  QPushButton* Command1 = nullptr;  // "OK"

  void Open();       // enables Timer1 and shows the dialog, not modal
  void OpenModal();  // the same, modal: returns once the dialog is hidden

  virtual void Ok() = 0;
  virtual void Cancel() = 0;
  // "OK" as the button and the Enter key run it: a message box may have taken the
  // keyboard, so a dialog left open takes it back.
  void RunOk();

 protected:
  UserDialog(QWidget* parent, const QString& name, int widthTwips, int heightTwips, double labelPoints);
  // A label with its field in a white box below it; fields are taken in the order added.
  QLineEdit* AddField(const QString& name, const QString& label, bool password, int topTwips);
  QPushButton* AddButton(const QString& name, const QString& caption, int leftTwips, int topTwips);
  // Command1 "OK" (disabled until every field is filled) and a "Cancel" button.
  void AddOkButton(int leftTwips, int topTwips);
  QPushButton* AddCancelButton(const QString& name, int leftTwips, int topTwips);
  void ClearFields();
  void ClearAndHide();  // empties every field, disables "OK" and hides
  virtual void OnTimer1() = 0;

  void reject() override;  // Escape works as "Cancel"
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void UpdateOk();

  QList<QLineEdit*> fields_;
  double labelPoints_;
};
