#include "ui/result_panel_widget.h"

#include <QFrame>
#include <QPushButton>

#include "ui/accessible_widget.h"
#include "ui/house_style.h"

QFrame* MakeResultBox(QWidget* parent, const QString& name) {
  auto* box = new QFrame(parent);
  box->setObjectName(name);
  box->setAttribute(Qt::WA_StyledBackground);
  box->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; }")
                         .arg(name, House::kCyan.name(), House::kNavy.name()));
  box->hide();
  return box;
}

void ShowResultBox(QWidget* box, QWidget* focus) {
  const QString result = ShownText(box);
  Rename(box, result);
  for (QPushButton* b : box->findChildren<QPushButton*>()) Describe(b, result);
  box->show();
  box->raise();
  Announce(box, QAccessible::Alert);
  if (focus) focus->setFocus();
}
