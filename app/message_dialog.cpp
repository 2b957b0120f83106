#include "app/message_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "ui/message.h"
#include "ui/twips.h"

MessageDialog::MessageDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("Dialog");
  setFixedSize(Px(4080), Px(2370));
  setStyleSheet("MessageDialog { background: white; border: 2px solid #3D4D7F; }");
  QFont font("Verdana");
  font.setPointSizeF(9.75);
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setFont(font);
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label1->setWordWrap(true);
  Label1->setGeometry(Px(60), Px(240), Px(4080) - Px(120), Px(1215));
  ComOK = new QPushButton("OK", this);
  ComOK->setObjectName("ComOK");
  ComOK->setFont(font);
  ComOK->setDefault(true);
  ComOK->setGeometry((Px(4080) - Px(1215)) / 2, Px(1620), Px(1215), Px(435));
  connect(ComOK, &QPushButton::clicked, this, [this] {
    Label1->clear();
    accept();
  });
}

void MessageDialog::Show(const QString& text) {
  // Line breaks are written CR+LF in the messages; a label wants one break per line.
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Label1->setText(shown);
  if (QWidget* owner = parentWidget(); owner && owner->isVisible()) {
    QPoint c = owner->geometry().center();
    move(c.x() - width() / 2, c.y() - height() / 2);
  }
  ComOK->setFocus();
  exec();
}

void InstallMessageDialog(QWidget* owner) {
  auto* dialog = new MessageDialog(owner);
  SetMessageHandler([dialog](const QString& text) { dialog->Show(text); });
  SetBeepHandler([] { QApplication::beep(); });
}
