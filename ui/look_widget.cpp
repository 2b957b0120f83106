#include "ui/look_widget.h"

#include <QApplication>
#include <QBackingStore>
#include <QPalette>
#include <QWidget>

#include "ui/timer.h"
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
// under it, so the screen goes on showing the area as it was. The mouse passes through it
// (the held area takes no click meanwhile): a veil that had the pointer over it would have
// Qt ask the display where the pointer is when it goes, at the very moment the area is due.
class Veil : public QWidget {
 public:
  Veil(QWidget* parent, const QString& name) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(name);
    setAccessibleName(QStringLiteral("Loading"));
    hide();
  }

  // Where PaintAhead drew the held part into the window's backing store (window pixels),
  // with the window's size and pixel ratio then; empty unless all of it was drawn.
  QRect drawn;
  QSize windowSize;
  qreal ratio = 0;

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {}
};

// The veil of an area is its parent's child named after it.
QString VeilName(const QWidget* area) {
  return QStringLiteral("Veil of ") + area->objectName();
}

Veil* VeilOf(const QWidget* area) {
  QWidget* parent = area->parentWidget();
  return parent ? dynamic_cast<Veil*>(parent->findChild<QWidget*>(VeilName(area), Qt::FindDirectChildrenOnly))
                : nullptr;
}

// The held part in the window's pixels.
QRect HeldInWindow(const Veil* veil) {
  return QRect(veil->mapTo(veil->window(), QPoint()), veil->size());
}
}  // namespace

void HoldUnseen(QWidget* area, const QRect& part) {
  if (!area || !area->parentWidget() || HeldUnseen(area)) return;
  Veil* veil = VeilOf(area);
  if (!veil) veil = new Veil(area->parentWidget(), VeilName(area));
  const QRect held = part.isValid() ? part & area->rect() : area->rect();
  veil->drawn = QRect();
  veil->setGeometry(held.translated(area->pos()));
  veil->raise();
  veil->show();
  area->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ReleaseUnseen(QWidget* area) {
  // Hiding the veil has the whole area painted at once, each control a single time.
  if (!area || !HeldUnseen(area)) return;
  Veil* veil = VeilOf(area);
  veil->drawn = QRect();
  veil->hide();
  area->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void ShowDrawnAhead(QWidget* area) {
  if (!area || !HeldUnseen(area)) return;
  Veil* veil = VeilOf(area);
  QWidget* window = veil->window();
  QBackingStore* store = window->backingStore();
  const bool asDrawn = store && window->windowHandle() && !veil->drawn.isEmpty() &&
                       veil->drawn == HeldInWindow(veil) && veil->windowSize == window->size() &&
                       veil->ratio == window->devicePixelRatioF() && area->isVisibleTo(window) &&
                       window->isVisible();
  if (!asDrawn) {
    ReleaseUnseen(area);
    return;
  }
  // The picture is in the backing store already: it goes to the screen as it is, and the
  // veil goes without having Qt paint the area again.
  store->flush(QRegion(veil->drawn), window->windowHandle());
  veil->drawn = QRect();
  veil->setUpdatesEnabled(false);
  veil->hide();
  veil->setUpdatesEnabled(true);
  area->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

bool HeldUnseen(const QWidget* area) {
  const QWidget* veil = area ? VeilOf(area) : nullptr;
  return veil && !veil->isHidden();
}

void PaintAhead(QWidget* area, std::int64_t stopBy) {
  Veil* veil = area && HeldUnseen(area) ? VeilOf(area) : nullptr;
  if (!veil) return;
  QWidget* window = area->window();
  QBackingStore* store = window->backingStore();
  if (!store || !window->windowHandle() || !area->isVisibleTo(window)) return;  // nothing on screen yet
  // Into the window's backing store, where the veil keeps Qt from drawing over it until it
  // is shown; a band at a time, so as to stop in time.
  constexpr int kBand = 48;
  const QRect held = veil->geometry().translated(-area->pos());
  const QPoint offset = area->mapTo(window, QPoint());
  for (int top = held.top(); top <= held.bottom(); top += kBand) {
    if (stopBy > 0 && TimerClockNs() >= stopBy) return;
    const QRect piece = QRect(held.left(), top, held.width(), kBand) & held;
    const QRect there = piece.translated(offset);
    store->beginPaint(QRegion(there));
    area->render(store->paintDevice(), there.topLeft(), QRegion(piece));
    store->endPaint();
  }
  veil->drawn = held.translated(offset);
  veil->windowSize = window->size();
  veil->ratio = window->devicePixelRatioF();
}

ShownTogether::ShownTogether(QWidget* area) {
  const QWidget* focus = QApplication::focusWidget();
  if (!area || !area->isVisible() || HeldUnseen(area) ||
      (focus && (focus == area || area->isAncestorOf(focus))))
    return;
  area_ = area;
  area_->hide();
}

ShownTogether::~ShownTogether() {
  if (area_) area_->show();
}
