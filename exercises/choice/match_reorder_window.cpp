// Exercise12 and Exercise14: the page's answers stand shuffled in rows beside the
// questions. The learner swaps answers by dragging one onto another, or picks one and
// moves it with Up and Down, then "OK" marks the whole page.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>

#include "exercises/choice/match_reorder.h"
#include "exercises/framework/exercise_window.h"
#include "exercises/framework/tile_widget.h"
#include "ui/twips.h"

using namespace ExerciseUi;

namespace {
// Places in twips on Background; row r of the page is 750 twips below row r - 1.
constexpr int kFirstRowTop = 825, kRowPitch = 750, kTileDrop = 45;
constexpr int kStripHeight = 405, kTileHeight = 315;
constexpr int kTextLeft = 480;
const QColor kSelected{0x00, 0x00, 0xC0};

struct Layout {
  int stripLeft, stripWidth, tileLeft, tileWidth;
};
Layout LayoutOf(int type) {
  if (type == 14) return {960, 8475, 9960, 3210};
  return {720, 4395, 5280, 8130};
}

class MatchReorderWindow : public ExerciseWindow {
 public:
  MatchReorderWindow(QWidget* parent, int type) : ExerciseWindow(parent, kReorderRows), Type(type) {
    const Layout l = LayoutOf(Type);
    Label5->hide();  // no page score line while a page is arranged
    Background->setFocusPolicy(Qt::StrongFocus);
    Background->setAccessibleName(tr("Answers"));
    Background->setAccessibleDescription(
        tr("Tab to an answer, Space to pick it, Up and Down to move it, Escape to put it down, "
           "Ctrl+Enter to mark the page."));
    Tray = new TileTray(this);
    Tray->SetKeyChoosesTarget(false);  // Up and Down move the picked answer row by row
    Label2.resize(PageSize);
    for (int i = 0; i < PageSize; ++i) {
      PlaceSlot(i, Background, l.stripLeft, kFirstRowTop + kRowPitch * i, l.stripWidth);
      Label2[i] = Line(QuestionBox[i], Numbered("Label2", i),
                       TwipRect(kTextLeft, 0, l.stripWidth - kTextLeft - 405 - 60, kStripHeight), 9.75,
                       Qt::AlignLeft | Qt::AlignVCenter);
      auto* tile = new TileWidget(Background, i, TwipRect(l.tileLeft, RowTop(i), l.tileWidth, kTileHeight));
      tile->Label6->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      tile->hide();
      Tray->AddTile(tile);
      Tray->AddTarget(i, tile->Label6, [] { return QString(); });  // a drop on an answer's text swaps
      WordBox.push_back(tile);
    }
    Command4 = Button(Background, "Command4", "OK", TwipRect(6300, 9480 - 975, 1215, 495));
    Command4->setToolTip(tr("Mark the page (Ctrl+Enter)"));
    connect(Command4, &QPushButton::clicked, this, [this] { CheckThePage(); });
    for (auto key : {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter})
      connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, [this] {
        if (Command4->isEnabled() && Command4->isVisible()) CheckThePage();
      });

    connect(Tray, &TileTray::picked, this, [this](int k) { PickTile(k); });
    connect(Tray, &TileTray::dropped, this, [this](int, int target) {
      if (target >= 0) SwapTiles(target);
    });
    connect(Tray, &TileTray::tileKey, this, [this](int k, int key) {
      if (key == Qt::Key_Escape) return Deselect();
      if (k == SelectedTile) MoveByKey(key == Qt::Key_Up ? -1 : +1);
    });
  }

  const int Type;
  std::vector<QLabel*> Label2;
  std::vector<TileWidget*> WordBox;
  QPushButton* Command4;
  TileTray* Tray;
  TileBoard Board;
  int SelectedTile = -1;

  void PickTile(int k) {
    if (k < 0 || k >= Run.PageCount || Board.Locked(k)) return;
    SelectedTile = k;
    ShowSelection();
  }

  void SwapTiles(int j) {
    if (SelectedTile < 0 || !Board.Swap(SelectedTile, j)) return;
    PlaceTiles();
    WordBox[SelectedTile]->setFocus();  // it stays picked: the keys can move it on
  }

  void MoveByKey(int step) {
    if (SelectedTile < 0) return;
    Board.KeyMove(SelectedTile, step);
    PlaceTiles();
    WordBox[SelectedTile]->setFocus();
  }

  void Deselect() {
    SelectedTile = -1;
    ShowSelection();
  }

  void CheckThePage() {
    if (!PageReady() || Run.PageFinished()) return;
    Deselect();
    CheckPage(Board, Run.PageCount, [this](int slot, bool right) { return CountMark(slot, right); });
    LockTiles();
    Background->setFocus();
    if (Run.PageFinished()) {
      ShowResult();
    }
  }

 protected:
  bool ShowsHelpBox() const override { return Type == 12; }

  // A picked answer is aimed at the question of the row it stands in now.
  int RevealKeySlot(const QWidget* focus) const override {
    if (SelectedTile >= 0 && focus == WordBox[SelectedTile]) {
      const int row = Board.Place(SelectedTile);
      if (row >= 0 && row < Run.PageCount && !Run.IsFinished(row)) return row;
    }
    return ExerciseWindow::RevealKeySlot(focus);
  }

  DrawOrder Order() const override {
    return ReorderInFileOrder(RunTitle()) ? DrawOrder::FileOrder : DrawOrder::Random;
  }

  void FillSlot(int slot, int item) override {
    const ReorderItem texts = ReorderTexts(Type, ItemText(item, 1), ItemText(item, 2));
    Label2[slot]->setText(texts.question);
    Label2[slot]->setToolTip(texts.question);
    WordBox[slot]->SetWord(texts.answer);
    WordBox[slot]->setToolTip(texts.answer);
    WordBox[slot]->hide();
  }

  void ArrangePage() override {
    DealRows(Board, Run.PageCount);
    SelectedTile = -1;
    for (int k = 0; k < PageSize; ++k) {
      WordBox[k]->SetLocked(false);
      WordBox[k]->SetBorder(true);
      WordBox[k]->setVisible(k < Run.PageCount);
    }
    PlaceTiles();
  }

  void OnPageShown() override {
    OrderTiles();  // after the marks have found their places in the Tab order
    Command4->setEnabled(true);
    Background->setFocus();
  }

  void OnRevealed(int slot) override {
    Deselect();
    RevealRow(Board, slot);
    LockTiles();
    PlaceTiles();
  }

  void ShowResult() override {
    Command4->setEnabled(false);  // a finished page has nothing left to mark
    ExerciseWindow::ShowResult();
  }

  void FocusSlot(int) override { Background->setFocus(); }

  bool OpensNotes(int helpKind) const override {
    return Type == 12 && (helpKind == 1 || helpKind == 2 || helpKind == 3 || helpKind == 5);
  }

  // A press that no tile takes (background, a question, a mark) puts the picked answer down.
  void mousePressEvent(QMouseEvent* event) override {
    Deselect();
    ExerciseWindow::mousePressEvent(event);
  }

 private:
  static int RowTop(int row) { return kFirstRowTop + kRowPitch * row + kTileDrop; }

  void ShowSelection() {
    for (int k = 0; k < PageSize; ++k) {
      WordBox[k]->SetSelected(k == SelectedTile);
      WordBox[k]->setAccessibleName(
          k == SelectedTile ? tr("%1, picked, row %2").arg(WordBox[k]->Word()).arg(Board.Place(k) + 1)
                            : WordBox[k]->Word());
    }
  }

  void LockTiles() {
    for (int k = 0; k < Run.PageCount; ++k) {
      WordBox[k]->SetLocked(Board.Locked(k));
      WordBox[k]->SetBorder(!Board.Locked(k));
    }
  }

  // Each tile into its row; the Tab order follows the rows, then "OK".
  void PlaceTiles() {
    for (int row = 0; row < kReorderRows; ++row) {
      const int k = Board.TileOn(row);
      if (k >= 0) WordBox[k]->move(WordBox[k]->x(), TwipRect(0, RowTop(row), 0, 0).y());
    }
    OrderTiles();
    ShowSelection();
  }

  // Tab takes the tiles from the top row down, then the page's "OK".
  void OrderTiles() {
    QWidget* previous = Background;
    for (int row = 0; row < kReorderRows; ++row) {
      const int k = Board.TileOn(row);
      if (k < 0) continue;
      setTabOrder(previous, WordBox[k]);
      previous = WordBox[k];
    }
    setTabOrder(previous, Command4);
  }
};

}  // namespace

QUORVANE_REGISTER_ENGINE(MatchReorderWindow, 12);
QUORVANE_REGISTER_ENGINE(MatchReorderWindow, 14);
