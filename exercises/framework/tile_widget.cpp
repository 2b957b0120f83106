/*
 * Draws word tiles and routes their mouse and key events to a TileTray, which turns them into the
 * picked, dropped and tileKey signals for the engine. A mouse press on a tile's label starts an
 * outline drag that ends in dropped with the target under the release point. Keys go through
 * OnKey, which picks, steps through the offered targets, drops, cancels, or passes Up, Down and
 * Escape to the engine. The tray's picked_ and chosen_ are set only during a keyboard choice, and
 * EndChoice clears them and restores every tile's accessible name.
 */
#include "exercises/framework/tile_widget.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "ui/accessible_widget.h"
#include "ui/look_widget.h"
#include "ui/plain_label_widget.h"

namespace {
// The background of a picked tile.
const QColor kPickedColour{0x00, 0x00, 0xC0};

QFrame* Overlay(QWidget* window, const QString& name, const QString& style) {
  auto* f = new QFrame(window);
  f->setObjectName(name);
  f->setStyleSheet(QStringLiteral("#%1 { %2 background: transparent; }").arg(name, style));
  // Because the outline and target mark let the mouse through, childAt in TargetAt finds the
  // target under them, not the overlay.
  f->setAttribute(Qt::WA_TransparentForMouseEvents);  // never in the way of a hit test
  // Focus stays on the tile while the overlays are shown.
  f->setFocusPolicy(Qt::NoFocus);
  f->hide();
  return f;
}

bool IsEnter(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A tile is pressed with Space as a button is, and stays down while it is picked.
class TileAccessible : public QAccessibleWidget {
 public:
  explicit TileAccessible(TileWidget* tile) : QAccessibleWidget(tile, QAccessible::Button) {}
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    // A tile picked by key reads as a pressed toggle button.
    s.checked = static_cast<const TileWidget*>(widget())->Selected();
    return s;
  }
};

// Null for every other class, so Qt's own interfaces serve them.
QAccessibleInterface* TileInterface(const QString& className, QObject* object) {
  return className == QLatin1String("TileWidget") ? new TileAccessible(static_cast<TileWidget*>(object))
                                                  : nullptr;
}

// The description follows the tray's mode: choosing a target with arrows, or moving the answer
// with Up and Down.
const QString& TileKeys(bool keyChoosesTarget) {
  static const QString choosing = QStringLiteral(
      "Space picks the word up; then the arrow keys choose where it goes, Space puts it there and Escape "
      "puts it back. F2 shows an answer.");
  static const QString moving = QStringLiteral(
      "Space picks the answer up; then Up and Down move it and Escape puts it down. Ctrl+Enter marks the "
      "page, "
      "F2 shows an answer.");
  return keyChoosesTarget ? choosing : moving;
}
}  // namespace

TileWidget::TileWidget(QWidget* parent, int index, QRect geometry) : QFrame(parent), Index(index) {
  // The static lambda installs the factory once, when the first tile is built.
  static const bool kInstalled = [] {
    QAccessible::installFactory(&TileInterface);
    return true;
  }();
  Q_UNUSED(kInstalled);
  setObjectName(QStringLiteral("WordBox_%1").arg(index));
  setGeometry(geometry);
  setFocusPolicy(Qt::StrongFocus);
  Label6 = new PlainLabel(this);
  Label6->setObjectName(QStringLiteral("Label6_%1").arg(index));
  Label6->setFont(Verdana(9.75));
  Label6->setTextFormat(Qt::PlainText);
  Label6->setAlignment(Qt::AlignCenter);
  // The label is inset by 2 pixels at the sides and 1 at top and bottom, so the tile's border
  // stays visible.
  Label6->setGeometry(rect().adjusted(2, 1, -2, -1));
  Label6->setCursor(Qt::OpenHandCursor);
  // The label covers nearly the whole tile, so mouse presses reach the tray through this filter.
  Label6->installEventFilter(this);
  SetBorder(true);
  SetSelected(false);
}

void TileWidget::SetWord(const QString& word) {
  Label6->setText(word);
  setAccessibleName(word);
}

void TileWidget::SetSelected(bool selected) {
  selected_ = selected;
  FillBackground(this, selected ? kPickedColour : QColor(Qt::white),
                 selected ? QColor(Qt::white) : QColor(Qt::black));
  QPalette pal = Label6->palette();
  pal.setColor(QPalette::WindowText, selected ? Qt::white : Qt::black);
  Label6->setPalette(pal);
}

void TileWidget::SetBorder(bool border) {
  setFrameShape(border ? QFrame::Box : QFrame::NoFrame);
  // Two pixels while the tile has focus, one otherwise.
  setLineWidth(hasFocus() ? 2 : 1);
}

void TileWidget::SetLocked(bool locked) {
  // A disabled widget gets neither focus nor mouse events, which is what makes a locked tile
  // unpickable.
  setEnabled(!locked);
  Label6->setCursor(locked ? Qt::ArrowCursor : Qt::OpenHandCursor);
}

bool TileWidget::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      // Before QWidget's own handling, which would spend Tab on a focus change.
      if (tray_ && tray_->OnKey(this, static_cast<QKeyEvent*>(event)->key())) return true;
      break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      setLineWidth(event->type() == QEvent::FocusIn ? 2 : 1);  // where Tab has got to
      break;
    default:
      break;
  }
  return QFrame::event(event);
}

bool TileWidget::eventFilter(QObject* watched, QEvent* event) {
  // Events of other objects, or of a tile not yet in a tray, go the usual way.
  if (watched != Label6 || !tray_) return QFrame::eventFilter(watched, event);
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
    return QFrame::eventFilter(watched, event);
  // Only now is it known to be a mouse event.
  auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint at = mouse->globalPosition().toPoint();
  if (type == QEvent::MouseMove) {
    tray_->OnMove(at);
    return true;
  }
  // Other buttons are not consumed, so the label handles them itself.
  if (mouse->button() != Qt::LeftButton) return false;
  if (type == QEvent::MouseButtonPress) {
    // The focus moves to the pressed tile so that later keys reach it.
    setFocus(Qt::MouseFocusReason);
    tray_->OnPress(this, at);
  } else {
    tray_->OnRelease(this, at);
  }
  return true;
}

TileTray::TileTray(QWidget* window)
    : QObject(window),
      window_(window),
      outline_(Overlay(window, QStringLiteral("TileOutline"), QStringLiteral("border: 2px dotted black;"))),
      targetMark_(
          Overlay(window, QStringLiteral("TargetMark"), QStringLiteral("border: 3px dashed #0000C0;"))) {}

void TileTray::AddTile(TileWidget* tile) {
  tile->tray_ = this;
  // Said once here, so that a tooltip holding the word is not read as its description too.
  tile->setAccessibleDescription(TileKeys(keyChoosesTarget_));
  tiles_.push_back(tile);
}

void TileTray::SetKeyChoosesTarget(bool on) {
  keyChoosesTarget_ = on;
  for (TileWidget* t : tiles_) t->setAccessibleDescription(TileKeys(on));
}

void TileTray::AddTarget(int id, QWidget* area, std::function<QString()> name) {
  targets_.push_back({id, area, std::move(name)});
}

int TileTray::TargetAt(QPoint globalPos) const {
  // A point outside the window is on no target.
  const QPoint p = window_->mapFromGlobal(globalPos);
  if (!window_->rect().contains(p)) return -1;
  // Only the topmost widget counts: a point over a child placed inside a target's area finds no
  // target.
  QWidget* top = window_->childAt(p);
  for (const Target& t : targets_)
    if (top && t.area == top) return t.id;
  return -1;
}

void TileTray::OnPress(TileWidget* tile, QPoint globalPos) {
  // A mouse press ends any keyboard choice before the drag starts.
  if (picked_ >= 0) EndChoice();
  emit picked(tile->Index);
  // Keeps the outline at the offset where the tile was grabbed: a press 10 pixels right of the
  // tile's left edge keeps the outline's edge 10 pixels left of the pointer.
  grabOffset_ = globalPos - tile->mapToGlobal(QPoint(0, 0));
  outline_->setGeometry(QRect(tile->mapTo(window_, QPoint(0, 0)), tile->size()));
  outline_->show();
  outline_->raise();
  dragging_ = true;
}

void TileTray::OnMove(QPoint globalPos) {
  if (dragging_) outline_->move(window_->mapFromGlobal(globalPos - grabOffset_));
}

void TileTray::OnRelease(TileWidget* tile, QPoint globalPos) {
  // A release without a press that started a drag is ignored.
  if (!dragging_) return;
  dragging_ = false;
  outline_->hide();
  // The target is -1 when the release is over no registered area.
  emit dropped(tile->Index, TargetAt(globalPos));
}

bool TileTray::OnKey(TileWidget* tile, int key) {
  // While this tile is choosing, arrows and Tab step, Space or Enter drop and Escape cancels;
  // other keys are left to QFrame.
  if (picked_ == tile->Index) {
    switch (key) {
      case Qt::Key_Up:
      case Qt::Key_Left:
      case Qt::Key_Backtab:
        ChooseNext(-1);
        return true;
      case Qt::Key_Down:
      case Qt::Key_Right:
      case Qt::Key_Tab:
        ChooseNext(+1);
        return true;
      case Qt::Key_Space:
      case Qt::Key_Return:
      case Qt::Key_Enter:
        DropChosen();
        return true;
      case Qt::Key_Escape:
        Cancel();
        return true;
      default:
        return false;
    }
  }
  // Space or Enter on a tile that is not the one choosing picks it, ending any other tile's choice
  // first.
  if (key == Qt::Key_Space || IsEnter(key)) {
    PickByKey(tile->Index);
    return true;
  }
  // With target choice off no tile is ever marked as picked, so these keys always go to the
  // engine.
  if (!keyChoosesTarget_ && (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Escape)) {
    emit tileKey(tile->Index, key);
    return true;
  }
  return false;
}

std::vector<int> TileTray::OfferedTargets(int tile) const {
  std::vector<int> ids;
  for (const Target& t : targets_)
    if (t.area && t.area->isVisibleTo(window_) && (!Offers || Offers(tile, t.id))) ids.push_back(t.id);
  return ids;
}

QString TileTray::TargetName(int id) const {
  for (const Target& t : targets_)
    if (t.id == id && t.name) return t.name();
  return QString();
}

void TileTray::PickByKey(int tile) {
  // An index outside the tray's tiles is ignored.
  if (tile < 0 || tile >= static_cast<int>(tiles_.size())) return;
  if (picked_ >= 0) EndChoice();
  // picked is sent in both modes; with target choice off nothing more happens.
  emit picked(tile);
  if (!keyChoosesTarget_) return;
  const std::vector<int> offered = OfferedTargets(tile);
  if (offered.empty()) return;  // nowhere to go: nothing to choose
  picked_ = tile;
  // The choice starts at the first offered target.
  chosen_ = offered.front();
  tiles_[tile]->SetSelected(true);
  ShowChosen();
}

void TileTray::ChooseNext(int step) {
  if (picked_ < 0) return;
  const std::vector<int> offered = OfferedTargets(picked_);
  // The offered targets can change while choosing; with none left the choice is cancelled.
  if (offered.empty()) return Cancel();
  const auto at = std::find(offered.begin(), offered.end(), chosen_);
  const int n = static_cast<int>(offered.size());
  // Steps wrap: with 3 targets, +1 from index 2 gives (2 + 1 + 3) % 3 = 0, and -1 from index 0
  // gives 2. A chosen target no longer offered restarts at index 0.
  const int i = at == offered.end() ? 0 : (static_cast<int>(at - offered.begin()) + step + n) % n;
  chosen_ = offered[i];
  ShowChosen();
}

void TileTray::ShowChosen() {
  for (const Target& t : targets_) {
    if (t.id != chosen_ || !t.area) continue;
    targetMark_->setGeometry(
        QRect(t.area->mapTo(window_, QPoint(0, 0)), t.area->size()).adjusted(-3, -3, 3, 3));
    targetMark_->show();
    targetMark_->raise();
    const QString name = TargetName(chosen_);
    targetMark_->setAccessibleName(tr("Drop here: %1").arg(name));
    TileWidget* tile = tiles_[picked_];
    tile->setAccessibleName(tr("%1, to %2").arg(tile->Word(), name));
    Say(window_, tile->accessibleName());  // the focus stays on the tile, so its new name is not heard
    return;
  }
}

void TileTray::DropChosen() {
  // Both are copied first, because EndChoice resets them to -1.
  const int tile = picked_, target = chosen_;
  EndChoice();
  if (tile >= 0) emit dropped(tile, target);
}

void TileTray::Cancel() {
  EndChoice();
}

void TileTray::EndChoice() {
  // Clearing the choice also restores the names ShowChosen gave the picked tile.
  if (picked_ >= 0) tiles_[picked_]->SetSelected(false);
  picked_ = chosen_ = -1;
  targetMark_->hide();
  RenameTiles();
}

void TileTray::RenameTiles() {
  for (TileWidget* t : tiles_) t->setAccessibleName(t->Word());
}
