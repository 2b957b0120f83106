#include "app/message_dialog.h"

#include <QApplication>
#include <algorithm>
#include <QLabel>
#include <QPushButton>

#include "ui/look_widget.h"
#include "ui/message.h"
#include "ui/twips.h"

MessageDialog::MessageDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("Dialog");
  setFixedSize(Px(4080), Px(2370));
  setStyleSheet("MessageDialog { background: white; border: 2px solid #3D4D7F; }");
  const QFont font = Verdana(9.75);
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
  // Keep the designed size for short notices; grow for long ones so nothing is cut off.
  const int labelWidth = Px(4080) - Px(120);
  const int textHeight = std::max(Px(1215), Label1->heightForWidth(labelWidth));
  Label1->setGeometry(Px(60), Px(240), labelWidth, textHeight);
  const int buttonTop = Px(240) + textHeight + Px(165);
  ComOK->move(ComOK->x(), buttonTop);
  setFixedSize(Px(4080), std::max(Px(2370), buttonTop + ComOK->height() + Px(240)));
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
