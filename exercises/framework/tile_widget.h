#pragma once
// Word tiles on screen: a tile widget, and the tray that carries a tile from its place to
// a drop target, by mouse or by keyboard.
//
// Mouse: a press on a tile's word picks it; while the button is held only an outline
// follows the pointer; the release drops it on the registered target under the pointer.
// There is no nested drag loop, so tests drive it with plain press, move and release.
//
// Keyboard: Tab reaches the tiles; Space or Enter picks the focused one. With target
// choice on (the default), the arrow keys or Tab then step through the targets the
// engine offers, Enter or Space drops, Escape cancels; the chosen target is outlined and
// the tile's accessible name says where it would go. With target choice off the engine
// takes the other keys of a picked tile itself (TileTray::tileKey).

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <functional>
#include <vector>

class TileTray;

// WordBox(k): a bordered box holding its word, Label6(k).
class TileWidget : public QFrame {
  Q_OBJECT
 public:
  TileWidget(QWidget* parent, int index, QRect geometry);

  const int Index;
  QLabel* Label6;

  void SetWord(const QString& word);
  QString Word() const { return Label6->text(); }
  void SetSelected(bool selected);  // dark blue with white text
  bool Selected() const { return selected_; }
  void SetBorder(bool border);
  // A locked tile can be neither picked nor reached by Tab.
  void SetLocked(bool locked);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class TileTray;
  TileTray* tray_ = nullptr;
  bool selected_ = false;
};

class TileTray : public QObject {
  Q_OBJECT
 public:
  // `window` holds the tiles and targets; the outline and the target mark live on it.
  explicit TileTray(QWidget* window);

  void AddTile(TileWidget* tile);
  // A drop target: a drop lands on it when `area` is the topmost widget under the pointer.
  // `name` says the place for a screen reader ("after question 3").
  void AddTarget(int id, QWidget* area, std::function<QString()> name);
  // Which targets a tile picked by key may choose; all visible targets when not set.
  std::function<bool(int tile, int target)> Offers;
  void SetKeyChoosesTarget(bool on);

  // The target whose area is topmost at a global point; -1 for none.
  int TargetAt(QPoint globalPos) const;
  int PickedTile() const { return picked_; }
  int ChosenTarget() const { return chosen_; }

  // Keyboard play, also for tests and engines.
  void PickByKey(int tile);
  void ChooseNext(int step);  // +1 next target, -1 previous
  void DropChosen();
  void Cancel();
  // Names every tile afresh (after its word or place changed).
  void RenameTiles();

 signals:
  void picked(int tile);
  void dropped(int tile, int target);  // target -1: dropped on no target
  void tileKey(int tile, int key);     // a key of a picked tile when target choice is off

 private:
  friend class TileWidget;
  bool OnKey(TileWidget* tile, int key);
  void OnPress(TileWidget* tile, QPoint globalPos);
  void OnMove(QPoint globalPos);
  void OnRelease(TileWidget* tile, QPoint globalPos);
  std::vector<int> OfferedTargets(int tile) const;
  void ShowChosen();
  void EndChoice();
  QString TargetName(int id) const;

  struct Target {
    int id;
    QPointer<QWidget> area;
    std::function<QString()> name;
  };
  QWidget* window_;
  std::vector<TileWidget*> tiles_;
  std::vector<Target> targets_;
  QFrame* outline_;
  QFrame* targetMark_;
  QPoint grabOffset_;
  bool dragging_ = false;
  bool keyChoosesTarget_ = true;
  int picked_ = -1;  // picked by key and choosing
  int chosen_ = -1;
};
