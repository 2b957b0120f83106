#include "ui/look_widget.h"

#include <QApplication>
#include <QImage>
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

namespace {
// Lies over a held area and paints nothing: being opaque, it keeps Qt from painting what is
// under it, so the screen goes on showing the area as it was. Clicks stop here too.
class Veil : public QWidget {
 public:
  Veil(QWidget* parent, const QString& name) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setObjectName(name);
    setAccessibleName(QStringLiteral("Loading"));
    hide();
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {}
};

// The veil of an area is its parent's child named after it.
QString VeilName(const QWidget* area) { return QStringLiteral("Veil of ") + area->objectName(); }

QWidget* VeilOf(const QWidget* area) {
  QWidget* parent = area->parentWidget();
  return parent ? parent->findChild<QWidget*>(VeilName(area), Qt::FindDirectChildrenOnly) : nullptr;
}
}  // namespace

void HoldUnseen(QWidget* area, const QRect& part) {
  if (!area || !area->parentWidget() || HeldUnseen(area)) return;
  QWidget* veil = VeilOf(area);
  if (!veil) veil = new Veil(area->parentWidget(), VeilName(area));
  const QRect held = part.isValid() ? part & area->rect() : area->rect();
  veil->setGeometry(held.translated(area->pos()));
  veil->raise();
  veil->show();
}

void ReleaseUnseen(QWidget* area) {
  // Hiding the veil has the whole area painted at once, each control a single time.
  if (area && HeldUnseen(area)) VeilOf(area)->hide();
}

bool HeldUnseen(const QWidget* area) {
  const QWidget* veil = area ? VeilOf(area) : nullptr;
  return veil && !veil->isHidden();
}

void PaintAhead(QWidget* area, const QRect& part) {
  if (!area) return;
  const QRect drawn = part.isValid() ? part & area->rect() : area->rect();
  if (drawn.isEmpty()) return;
  // A band at a time: the text's glyphs are what is wanted, not a picture of the area.
  constexpr int kBand = 48;
  QImage band(drawn.width(), kBand, QImage::Format_ARGB32_Premultiplied);
  for (int top = drawn.top(); top <= drawn.bottom(); top += kBand) {
    band.fill(Qt::transparent);
    area->render(&band, QPoint(), QRegion(drawn.left(), top, drawn.width(), kBand));
  }
}

ShownTogether::ShownTogether(QWidget* area) {
  const QWidget* focus = QApplication::focusWidget();
  if (!area || !area->isVisible() || HeldUnseen(area) || (focus && (focus == area || area->isAncestorOf(focus)))) return;
  area_ = area;
  area_->hide();
}

ShownTogether::~ShownTogether() {
  if (area_) area_->show();
}
