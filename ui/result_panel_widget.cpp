#include "ui/result_panel_widget.h"

#include <QFrame>
#include <QPainter>
#include <QPushButton>

#include "ui/accessible_widget.h"
#include "ui/house_style.h"

namespace {
// Light cyan in a navy line, painted by the box: a style sheet would restyle everything in
// it, and every exercise window has two of these.
class ResultBox : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), House::kCyan);
    p.setPen(House::kNavy);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};
}  // namespace

QFrame* MakeResultBox(QWidget* parent, const QString& name) {
  auto* box = new ResultBox(parent);
  box->setObjectName(name);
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
