// Exercise4 and Exercise6: the words of a page lie apart from their questions as tiles, in
// shuffled cells; the learner drags each onto its question, by mouse or by keyboard.
#include <QApplication>
#include <QFontMetrics>
#include <QFrame>

#include "exercises/choice/drag_word.h"
#include "exercises/framework/exercise_window.h"
#include "exercises/framework/tile_widget.h"
#include "ui/look_widget.h"
#include "ui/twips.h"

using namespace ExerciseUi;

namespace {
// Places in twips on Background. The design measures them from the top of the window,
// whose bands take the first 1500 twips; here Background starts below the bands.
constexpr int kTop = 300;
constexpr int kStripHeight = 405, kTileHeight = 315;
constexpr int kTextLeft = 480, kMarkInset = 435;
constexpr int kHomeTarget = 100;  // the grey Background: a tile dropped there goes home
const QColor kDoneGrey{0x80, 0x80, 0x80};

struct Layout {
  int stripWidth, stripPitch, tileWidth;
  int StripLeft(int i) const { return stripWidth == 4950 && i >= 6 ? 7560 : 1320; }
  int StripTop(int i) const { return kTop + stripPitch * (stripWidth == 4950 ? i % 6 : i); }
  QRect Home(int p) const {
    if (stripWidth == 4950)
      return TwipRect(1560 + 2880 * (p % 4), kTop + 5280 + 720 * (p / 4), tileWidth, kTileHeight);
    return TwipRect(9480, kTop + 45 + 750 * p, tileWidth, kTileHeight);
  }
};
constexpr Layout kGrid{4950, 840, 2130};    // type 4: two columns of six, tiles in a 4 x 3 grid
constexpr Layout kColumn{7140, 750, 3090};  // type 6: one column, tiles beside it

void Colour(QLabel* label, const QColor& colour) {
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, colour);
  label->setPalette(pal);
}

class DragWordWindow : public ExerciseWindow {
 public:
  DragWordWindow(QWidget* parent, int type)
      : ExerciseWindow(parent, PageSizeOf(type)), Type(type), layout_(type == 4 ? kGrid : kColumn) {
    Tray = new TileTray(this);
    Label2.resize(PageSize);
    Line2.assign(PageSize, nullptr);
    DropPlace.resize(PageSize);
    WordBox.resize(PageSize);
    for (int i = 0; i < PageSize; ++i) {
      PlaceSlot(i, Background, layout_.StripLeft(i), layout_.StripTop(i), layout_.stripWidth);
      QFrame* strip = QuestionBox[i];
      // Here the mark keeps 30 twips from the strip's end, and the rule after the number
      // stands at 420.
      IconBox[i]->move(Px(layout_.stripWidth - kMarkInset), 0);
      Line1[i]->move(Px(420), Line1[i]->y());
      Label2[i] = Line(strip, Numbered("Label2", i), TwipRect(kTextLeft, 0, 1845, kStripHeight), 9.75,
                       Type == 4 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
      if (Type == 4) {
        Line2[i] = Rule(strip, Numbered("Line2", i), TwipRect(2375, 30, 30, kStripHeight - 60));
      }
      // The free part of the strip, where a tile is dropped: a bare widget, so it takes
      // the drop without painting over the strip.
      DropPlace[i] = new QWidget(strip);
      DropPlace[i]->setObjectName(Numbered("DropPlace", i));
      Tray->AddTarget(i, DropPlace[i], [this, i] {
        return QStringLiteral("question %1: %2").arg(i + 1).arg(Label2[i]->text());
      });
    }
    // Tiles lie above the strips; the result panels are raised above them when shown.
    for (int k = 0; k < PageSize; ++k) {
      WordBox[k] = new TileWidget(Background, k, layout_.Home(k));
      WordBox[k]->hide();
      Tray->AddTile(WordBox[k]);
    }
    Tray->AddTarget(kHomeTarget, Background, [] { return QStringLiteral("back to its place"); });
    Tray->Offers = [this](int k, int target) {
      return target == kHomeTarget ? Board.Place(k) >= 0 : TakesDrop(Board, Run, target);
    };
    connect(Tray, &TileTray::dropped, this, [this](int k, int target) { Dropped(k, target); });
  }

  const int Type;
  TileBoard Board;
  TileTray* Tray;
  std::vector<QLabel*> Label2;      // the questions
  std::vector<QFrame*> Line2;       // type 4: the rule before the drop place
  std::vector<QWidget*> DropPlace;  // where a strip takes a drop
  std::vector<TileWidget*> WordBox;

 protected:
  DrawOrder Order() const override { return DragWordOrder(Type, RunTitle()); }

  void FillSlot(int slot, int item) override {
    QLabel* question = Label2[slot];
    question->setText(ItemText(item, 1));
    question->setEnabled(true);
    Colour(question, Qt::black);
    if (Type == 4) {
      Line2[slot]->show();
      question->setGeometry(TwipRect(kTextLeft, 0, 1845, kStripHeight));  // a finished one was widened
    } else {
      FitToText(question);
    }
    PlaceDropArea(slot);
    TileWidget* tile = WordBox[slot];
    tile->SetWord(ItemText(item, 2));
    tile->Label6->setAlignment(Qt::AlignCenter);
    Colour(tile->Label6, Qt::black);
    tile->SetBorder(true);
    tile->SetLocked(false);
  }

  void ShowSlot(int slot, bool shown) override {
    ExerciseWindow::ShowSlot(slot, shown);
    if (!shown) WordBox[slot]->hide();
  }

  void ArrangePage() override {
    Board.Deal(Run.PageCount, Run.PageCount);
    for (int k = 0; k < Run.PageCount; ++k) {
      SendTileHome(k);
      WordBox[k]->show();
    }
  }

  void OnPageShown() override {
    std::vector<TileWidget*> byHome(Run.PageCount);
    for (int k = 0; k < Run.PageCount; ++k) byHome[Board.Home(k)] = WordBox[k];
    for (int p = 1; p < Run.PageCount; ++p) setTabOrder(byHome[p - 1], byHome[p]);
    byHome.front()->setFocus();  // keyboard play starts at the first cell
  }

  QString ScoreLine() const override { return DragScoreLine(Run); }

  void OnMarked(int slot, bool right) override {
    if (right) FinishLook(slot);
  }

  void OnRevealed(int slot) override {
    const int sent = RevealOnBoard(Board, slot);
    if (sent >= 0) SendTileHome(sent);
    FinishLook(slot);
  }

  // No focus moves after a drop or a reveal, unless the tile that had it is used up.
  void FocusAfterMark(int /*slot*/) override {
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->isVisible() && focus->isEnabled()) return;
    for (TileWidget* tile : WordBox)
      if (tile->isVisible() && tile->isEnabled() && tile->Index < Run.PageCount) return tile->setFocus();
  }

  void FocusSlot(int /*slot*/) override {}

  bool OpensNotes(int helpKind) const override { return DragWordOpensNotes(Type, helpKind); }

 private:
  void FitToText(QLabel* label) {
    const int width = label->fontMetrics().horizontalAdvance(label->text()) + 4;
    label->setGeometry(Px(kTextLeft), 0, width, Px(kStripHeight));
  }

  // Type 4: between the second rule and the mark; type 6: after the question text.
  void PlaceDropArea(int slot) {
    const int left = Type == 4 ? Px(2375) + 2 : Label2[slot]->geometry().right() + 1;
    const int right = IconBox[slot]->x();
    DropPlace[slot]->setGeometry(left, 0, std::max(0, right - left), QuestionBox[slot]->height());
  }

  // Where a tile dropped on question q lies.
  QPoint DropPoint(int q) const {
    const QFrame* strip = QuestionBox[q];
    const int left =
        Type == 4 ? Px(kDropLeftType4) : Label2[q]->geometry().right() + 1 + Px(kDropAfterQuestion);
    return strip->pos() + QPoint(left, Px(kDropTop));
  }

  void SendTileHome(int k) {
    TileWidget* tile = WordBox[k];
    tile->setGeometry(layout_.Home(Board.Home(k)));
    tile->Label6->setAlignment(Qt::AlignCenter);
  }

  void PutTileOn(int k, int q) {
    TileWidget* tile = WordBox[k];
    tile->move(DropPoint(q));
    if (Type == 6) tile->Label6->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tile->raise();
  }

  void Dropped(int k, int target) {
    if (!PageReady() || k < 0 || k >= Run.PageCount) return;
    if (target == kHomeTarget) {
      Board.SendHome(k);
      if (Board.Place(k) < 0) SendTileHome(k);
      return;
    }
    const DropOutcome outcome = DropOnQuestion(Board, Run, k, target);
    if (outcome == DropOutcome::Refused) return;
    PutTileOn(k, target);
    MarkAnswer(target, outcome == DropOutcome::Right);
  }

  void FinishLook(int q) {
    TileWidget* tile = WordBox[q];
    QLabel* question = Label2[q];
    if (KeepsPairs(Type, RunTitle())) {
      PutTileOn(q, q);
      tile->SetBorder(false);
      tile->SetLocked(true);
      Colour(tile->Label6, kDoneGrey);
      Colour(question, kDoneGrey);
      question->setEnabled(false);
      return;
    }
    tile->hide();
    question->setText(JoinedQuestion(Type, RunTitle(), question->text(), tile->Word()));
    if (Type == 4) {
      Line2[q]->hide();
      question->setGeometry(TwipRect(kTextLeft, 0, 4005, kStripHeight));
    } else {
      FitToText(question);
      Colour(question, kDoneGrey);
      question->setEnabled(false);
    }
  }

  const Layout layout_;
};
}  // namespace

QUORVANE_REGISTER_ENGINE(DragWordWindow, 4);
QUORVANE_REGISTER_ENGINE(DragWordWindow, 6);
