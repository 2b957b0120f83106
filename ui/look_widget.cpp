#include "ui/look_widget.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include "ui/twips.h"

void FillBackground(QWidget* w, const QColor& background, const QColor& text) {
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, background);
  if (text.isValid()) pal.setColor(QPalette::WindowText, text);
  w->setPalette(pal);
}

QRect TwipRect(int left, int top, int width, int height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}

ShownTogether::ShownTogether(QWidget* area) {
  const QWidget* focus = QApplication::focusWidget();
  if (!area || !area->isVisible() || (focus && (focus == area || area->isAncestorOf(focus)))) return;
  area_ = area;
  area_->hide();
}

ShownTogether::~ShownTogether() {
  if (area_) area_->show();
}
