#include "app/message_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>

#include "ui/accessible_widget.h"
#include "ui/house_style.h"
#include "ui/look_widget.h"
#include "ui/message.h"
#include "ui/twips.h"

MessageDialog::MessageDialog(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("Dialog");
  setWindowTitle(QStringLiteral("Message"));
  setFixedSize(Px(4080), Px(2370));
  setStyleSheet(
      QStringLiteral("MessageDialog { background: white; border: 2px solid %1; }").arg(House::kNavy.name()));
  const QFont font = Verdana(9.75);
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setFont(font);
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label1->setWordWrap(true);
  Label1->setTextFormat(Qt::PlainText);  // messages quote course text and names, never markup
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
  Describe(ComOK, shown);  // heard with "OK", which has the focus
  // Keep the designed size for short notices and grow for long ones, but never beyond the
  // screen: "OK" must stay in sight, so the end of an overlong text is cut instead.
  const QRect screen = (parentWidget() ? parentWidget() : this)->screen()->availableGeometry();
  // Lines break only at spaces: the box widens for a word (a folder's path, say) that is
  // wider than the designed width, so that a path is never split.
  int widestWord = 0;
  for (const QString& word : shown.split(QRegularExpression(QStringLiteral("[ \n]")), Qt::SkipEmptyParts))
    widestWord = std::max(widestWord, Label1->fontMetrics().horizontalAdvance(word) + Px(60));
  const int labelWidth =
      std::clamp(widestWord, Px(4080) - Px(120), std::max(Px(4080), screen.width() - Px(240)) - Px(120));
  const int boxWidth = labelWidth + Px(120);
  const int tallest = std::max(Px(1215), screen.height() - Px(240 + 165 + 240) - ComOK->height());
  const int textHeight = std::clamp(Label1->heightForWidth(labelWidth), Px(1215), tallest);
  Label1->setGeometry(Px(60), Px(240), labelWidth, textHeight);
  const int buttonTop = Px(240) + textHeight + Px(165);
  ComOK->move((boxWidth - ComOK->width()) / 2, buttonTop);
  setFixedSize(boxWidth, std::max(Px(2370), buttonTop + ComOK->height() + Px(240)));
  if (QWidget* owner = parentWidget(); owner && owner->isVisible()) {
    const QPoint c = owner->geometry().center();
    const int top =
        std::clamp(c.y() - height() / 2, screen.top(), std::max(screen.top(), screen.bottom() - height()));
    move(c.x() - width() / 2, top);
  }
  ComOK->setFocus();
  exec();
}

void MessageDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Announce(this, QAccessible::Alert);
}

void InstallMessageDialog(QWidget* owner) {
  auto* dialog = new MessageDialog(owner);
  SetMessageHandler([dialog](const QString& text) { dialog->Show(text); });
  SetBeepHandler([] { QApplication::beep(); });
}
