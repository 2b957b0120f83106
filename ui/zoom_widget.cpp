#include "ui/zoom_widget.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>
#include <vector>

#include "ui/twips.h"

namespace {
// Each scaled measure remembers what it was at 100% and what it was set to, so zooming in
// and out again gives back the same pixels; a measure a window has changed since is taken
// afresh from its present value.
const char* const kRectSet = "_zoomRectSet";
const char* const kRectBase = "_zoomRectBase";
const char* const kMinSet = "_zoomMinSet";
const char* const kMinBase = "_zoomMinBase";
const char* const kMaxSet = "_zoomMaxSet";
const char* const kMaxBase = "_zoomMaxBase";
const char* const kMarginSet = "_zoomMarginSet";
const char* const kMarginBase = "_zoomMarginBase";

int Scaled(double base, double zoom) {
  return static_cast<int>(std::floor(base * zoom + 0.5));
}

QRect ScaledRect(QWidget* w, const char* setKey, const char* baseKey, QRect now, double oldZoom,
                 double zoom) {
  QRectF base;
  if (w->property(setKey).toRect() == now && w->property(baseKey).isValid())
    base = w->property(baseKey).toRectF();
  else
    base = QRectF(now.x() / oldZoom, now.y() / oldZoom, now.width() / oldZoom, now.height() / oldZoom);
  // Edges, not sizes, are rounded, so neighbours stay neighbours.
  const int left = Scaled(base.left(), zoom), top = Scaled(base.top(), zoom);
  const QRect r(QPoint(left, top), QPoint(Scaled(base.right(), zoom) - 1, Scaled(base.bottom(), zoom) - 1));
  w->setProperty(setKey, r);
  w->setProperty(baseKey, base);
  return r;
}

// A size limit; QWIDGETSIZE_MAX and 0 stay as they are.
QSize ScaledLimit(QWidget* w, const char* setKey, const char* baseKey, QSize now, double oldZoom,
                  double zoom) {
  const QRect r = ScaledRect(w, setKey, baseKey, QRect(QPoint(0, 0), now), oldZoom, zoom);
  auto keep = [](int v) { return v == 0 || v >= QWIDGETSIZE_MAX; };
  return QSize(keep(now.width()) ? now.width() : r.width(), keep(now.height()) ? now.height() : r.height());
}

QMargins ScaledMargins(QWidget* w, QMargins now, double oldZoom, double zoom) {
  const QRect asRect(now.left(), now.top(), now.right(), now.bottom());
  QRectF base;
  if (w->property(kMarginSet).toRect() == asRect && w->property(kMarginBase).isValid())
    base = w->property(kMarginBase).toRectF();
  else
    base = QRectF(asRect.x() / oldZoom, asRect.y() / oldZoom, asRect.width() / oldZoom,
                  asRect.height() / oldZoom);
  const QMargins r(Scaled(base.x(), zoom), Scaled(base.y(), zoom), Scaled(base.width(), zoom),
                   Scaled(base.height(), zoom));
  w->setProperty(kMarginSet, QRect(r.left(), r.top(), r.right(), r.bottom()));
  w->setProperty(kMarginBase, base);
  return r;
}

bool PlacedByOthers(QWidget* w) {
  QWidget* parent = w->parentWidget();
  if (!parent) return false;
  if (parent->layout()) return true;                            // its layout places it
  if (qobject_cast<QMenuBar*>(parent)) return true;             // so does the menu bar its buttons
  if (qobject_cast<QAbstractScrollArea*>(parent)) return true;  // viewport, scroll bars
  // A scroll area's content is sized by its owner when the area is resized.
  if (auto* area = qobject_cast<QScrollArea*>(parent->parentWidget()))
    if (area->widget() == w) return true;
  return false;
}

void Collect(QWidget* w, std::vector<QWidget*>& out) {
  if (qobject_cast<QMenu*>(w)) return;  // menus size themselves when they open
  out.push_back(w);
  for (QObject* c : w->children())
    if (auto* child = qobject_cast<QWidget*>(c)) Collect(child, out);
}

void ScaleFont(QFont& f, double ratio) {
  if (f.pointSizeF() > 0)
    f.setPointSizeF(f.pointSizeF() * ratio);
  else if (f.pixelSize() > 0)
    f.setPixelSize(std::max(1, Scaled(f.pixelSize(), ratio)));
}
}  // namespace

ZoomNotifier* Zooms() {
  static ZoomNotifier notifier;
  return &notifier;
}

QPixmap ZoomedPixmap(QPixmap pixmap) {
  if (!pixmap.isNull()) pixmap.setDevicePixelRatio(1.0 / Zoom());
  return pixmap;
}

void ShowDrawnPicture(QLabel* label, std::function<QImage(qreal scale)> draw) {
  auto paint = [label, draw] {
    const qreal screen = label->devicePixelRatioF();
    QPixmap p = QPixmap::fromImage(draw(screen * Zoom()));
    p.setDevicePixelRatio(screen);
    label->setPixmap(p);
  };
  paint();
  QObject::connect(Zooms(), &ZoomNotifier::zoomed, label, paint);
}

void ApplyZoom(double zoom) {
  const double old = Zoom();
  if (zoom <= 0 || std::abs(zoom - old) < 1e-9) return;
  const double ratio = zoom / old;

  std::vector<QWidget*> widgets;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (!top->parentWidget()) Collect(top, widgets);

  // What is read before anything changes: the fonts a widget set itself (a child's inherited
  // size would otherwise be scaled twice), and how far each scroll area is scrolled.
  struct OwnFont {
    QPointer<QWidget> widget;
    QFont font;
  };
  std::vector<OwnFont> fonts;
  struct Scrolled {
    QPointer<QAbstractScrollArea> area;
    int across, down;
  };
  std::vector<Scrolled> scrolled;
  for (QWidget* w : widgets) {
    if (w->testAttribute(Qt::WA_SetFont)) fonts.push_back({w, w->font()});
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
      scrolled.push_back({area, area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()});
  }

  SetZoom(zoom);
  // The desktop may give the menus fonts of their own; they grow with the rest.
  static const QFont appFontAt100 = QApplication::font();
  static const QFont menuBarFontAt100 = QApplication::font("QMenuBar");
  static const QFont menuFontAt100 = QApplication::font("QMenu");
  QFont appFont = appFontAt100, menuBarFont = menuBarFontAt100, menuFont = menuFontAt100;
  ScaleFont(appFont, zoom);
  ScaleFont(menuBarFont, zoom);
  ScaleFont(menuFont, zoom);
  QApplication::setFont(appFont);
  QApplication::setFont(menuBarFont, "QMenuBar");
  QApplication::setFont(menuFont, "QMenu");
  for (OwnFont& f : fonts) {
    if (!f.widget) continue;
    ScaleFont(f.font, ratio);
    f.widget->setFont(f.font);
  }

  for (QWidget* w : widgets) {
    if (qobject_cast<QMenuBar*>(w)) continue;
    const QMargins m = w->contentsMargins();
    if (!m.isNull()) w->setContentsMargins(ScaledMargins(w, m, old, zoom));
    if (auto* label = qobject_cast<QLabel*>(w)) {
      QPixmap p = label->pixmap();
      if (!p.isNull()) {
        p.setDevicePixelRatio(p.devicePixelRatio() / ratio);
        label->setPixmap(p);
      }
    }
    // A top-level window with a layout has its limits from the layout.
    if (!(w->isWindow() && w->layout())) {
      const QSize minNow = w->minimumSize(), maxNow = w->maximumSize();
      const QSize minNew = ScaledLimit(w, kMinSet, kMinBase, minNow, old, zoom);
      const QSize maxNew = ScaledLimit(w, kMaxSet, kMaxBase, maxNow, old, zoom);
      if (minNow != QSize(0, 0) || maxNow != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) {
        w->setMinimumSize(0, 0);
        w->setMaximumSize(maxNew);
        w->setMinimumSize(minNew);
      }
    }
    if (w->isWindow()) {
      if (!w->layout())
        w->resize(ScaledRect(w, kRectSet, kRectBase, QRect(QPoint(0, 0), w->size()), old, zoom).size());
    } else if (!PlacedByOthers(w)) {
      w->setGeometry(ScaledRect(w, kRectSet, kRectBase, w->geometry(), old, zoom));
    }
  }

  // Scroll areas fit their content to the new size, then scroll to the same point of it.
  for (const Scrolled& s : scrolled) {
    if (!s.area) continue;
    QResizeEvent refit(s.area->size(), s.area->size());
    QCoreApplication::sendEvent(s.area, &refit);
    s.area->horizontalScrollBar()->setValue(Scaled(s.across, ratio));
    s.area->verticalScrollBar()->setValue(Scaled(s.down, ratio));
  }
  emit Zooms()->zoomed();
}
