// GappedLetterWindow: a short letter in fifteen line strips, some lines with a gap of dots, and the
// missing words as tiles below it. A tile dropped on the dots of its word fills the gap and
// the line closes into one sentence; a click on a line's mark reveals it. By keyboard: Tab
// to a tile, Space picks it, the arrow keys choose a gap, Enter drops.
#include <QApplication>
#include <QFontMetrics>
#include <QFrame>

#include "exercises/framework/text_window.h"
#include "exercises/framework/tile_widget.h"
#include "exercises/reading/gapped_letter.h"
#include "ui/accessible_interfaces_widget.h"
#include "ui/accessible_widget.h"
#include "ui/look_widget.h"
#include "ui/twips.h"

using namespace ExerciseUi;

namespace {
// Places in twips on Background. The design counts from the top of the window, whose bands
// take the first 1500 twips; here Background starts below the bands.
constexpr int kShift = 1500;
constexpr int kBoxLeft = 2640, kBoxTop = 1680 - kShift, kBoxWidth = 8475, kBoxHeight = 6045;
constexpr int kStripTop = 120, kPitch = 390, kStripWidth = 8445, kStripHeight = 375;
constexpr int kTextLeft = 120, kDotsWidth = kLetterDotsWidth, kMarkLeft = 8040, kMarkSize = 405;
// The rules above and below each mark sit 15 twips above the strips.
constexpr int kRuleTop = kStripTop - 15;
constexpr int kTileWidth = 1830, kTileHeight = 315;
constexpr int kCellLeft[] = {2640, 4860, 7080, 9315};
constexpr int kCellTop[] = {8040 - kShift, 8640 - kShift, 9240 - kShift};
constexpr int kPanelLeft = 5160, kPanelTop = 7800 - kShift;

QRect Cell(int p) {
  return TwipRect(kCellLeft[p % 4], kCellTop[(p / 4) % 3], kTileWidth, kTileHeight);
}

// A label as wide as its text, at `left` pixels in its strip.
void FitToText(QLabel* label, int left) {
  const int width = label->text().isEmpty() ? 0 : label->fontMetrics().horizontalAdvance(label->text()) + 2;
  label->setGeometry(left, 0, width, Px(kStripHeight));
}

class GappedLetterWindow : public TextExerciseWindow {
 public:
  explicit GappedLetterWindow(QWidget* parent) : TextExerciseWindow(parent, 15, kLetterLines) {
    QuestionBox =
        Box(Background, "QuestionBox_0", Qt::white, TwipRect(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight));
    // The letter is read as one text and reached with Tab, as the other reading texts are.
    UseAccessibleInterfaces();
    QuestionBox->setProperty("readsItsText", true);
    QuestionBox->setFocusPolicy(Qt::StrongFocus);
    QuestionBox->setAccessibleName(QStringLiteral("Letter"));
    Tray = new TileTray(this);
    for (int k = 0; k < kLetterLines; ++k) {
      QFrame* strip = Box(QuestionBox, Numbered("TextLine", k), Qt::white,
                          TwipRect(0, kStripTop + kPitch * k, kStripWidth, kStripHeight));
      const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
      Label2.push_back(
          Line(strip, Numbered("Label2", k), TwipRect(kTextLeft, 0, 0, kStripHeight), 9.75, left));
      Dots.push_back(
          Line(strip, Numbered("Dots", k), TwipRect(kLetterEdge, 0, kDotsWidth, kStripHeight), 9.75, left));
      Dots[k]->setText(QStringLiteral("..........."));
      Dots[k]->setAccessibleName(QStringLiteral("Gap in line %1").arg(k + 1));
      Label8.push_back(
          Line(strip, Numbered("Label8", k), TwipRect(kTextLeft, 0, 0, kStripHeight), 9.75, left));
      Tray->AddTarget(k, Dots[k], [this, k] { return GapName(k); });
    }
    for (int k = 0; k < kLetterLines; ++k)
      AddMark(k, QuestionBox, QRect(kMarkLeft, kRuleTop + kPitch * k, kMarkSize, kMarkSize));
    // The rules frame each mark; they lie above the marks so that both edges show.
    for (int j = 0; j <= kLetterLines; ++j) {
      auto* rule = new QFrame(QuestionBox);
      rule->setObjectName(Numbered("Line1", j));
      rule->setGeometry(Px(kMarkLeft), Px(kRuleTop + kPitch * j), Px(kMarkSize), 1);
      rule->setAttribute(Qt::WA_TransparentForMouseEvents);
      Line1.push_back(rule);
    }
    for (int w = 0; w < kLetterTiles; ++w) {
      WordBox.push_back(new TileWidget(Background, w, Cell(w)));
      WordBox[w]->hide();
      Tray->AddTile(WordBox[w]);
    }
    Tray->Offers = [this](int /*w*/, int k) { return !Run.IsFinished(k); };
    connect(Tray, &TileTray::dropped, this, [this](int w, int k) { Dropped(w, k); });
    PlaceResultPanels(kPanelLeft, kBackgroundTop + kPanelTop);
  }

  QFrame* QuestionBox;
  std::vector<QLabel*> Label2;  // the text before the gap; the whole line once filled
  std::vector<QLabel*> Dots;    // the gap, where a tile is dropped
  std::vector<QLabel*> Label8;  // the text after the gap
  std::vector<QFrame*> Line1;   // the rules above and below the marks: black once tried
  std::vector<TileWidget*> WordBox;
  TileTray* Tray;
  TileBoard Board;

 protected:
  int SetUpQuestions() override {
    Tray->Cancel();
    letter_ = ReadLetter(Exercise());
    DealLetterTiles(Board, letter_);
    for (int j = 0; j <= kLetterLines; ++j) SetRule(j, Qt::white);
    const int lines = static_cast<int>(letter_.lines.size());
    for (int k = 0; k < kLetterLines; ++k) {
      const bool shown = k < lines, gap = letter_.IsGap(k);
      const LetterLine line = shown ? letter_.lines[k] : LetterLine{};
      Label2[k]->setText(line.before);
      FitToText(Label2[k], Px(kTextLeft));
      const int dots = DotsLeft(line, kTextLeft, Twips(Label2[k]->width()));
      Dots[k]->move(Px(dots), 0);
      Dots[k]->setAccessibleDescription(QStringLiteral("%1 ... %2").arg(line.before, line.after));
      Label8[k]->setText(line.after);
      FitToText(Label8[k], Px(AfterLeft(line, dots)));
      Label2[k]->setVisible(shown);
      Label8[k]->setVisible(shown);
      Dots[k]->setVisible(gap);
      IconBox[k]->setVisible(gap);
      if (!gap) Run.SetAside(k);
    }
    std::vector<TileWidget*> byCell(letter_.GapCount());
    for (int w = 0; w < kLetterTiles; ++w) {
      TileWidget* tile = WordBox[w];
      const bool used = w < letter_.GapCount();
      tile->setVisible(used);
      if (!used) continue;
      tile->SetWord(letter_.TileWord(w));
      tile->SetLocked(false);
      tile->setGeometry(Cell(Board.Home(w)));
      byCell[Board.Home(w)] = tile;
    }
    for (std::size_t p = 1; p < byCell.size(); ++p) setTabOrder(byCell[p - 1], byCell[p]);
    return letter_.GapCount();
  }

  // Keyboard play starts at the first cell of the tiles.
  void OnPageShown() override { FocusFirstTile(); }
  void FocusSlot(int /*slot*/) override {}

  void OnMarked(int slot, bool right) override {
    SetRule(slot, Qt::black);
    SetRule(slot + 1, Qt::black);
    if (right) CloseLine(slot);
  }

  void OnRevealed(int slot) override {
    Tray->Cancel();  // a tile picked by key may be the one used up, or aim at this gap
    const int w = RevealGapTile(Board, letter_, slot);
    if (w >= 0) WordBox[w]->hide();
    SetRule(slot, Qt::black);
    SetRule(slot + 1, Qt::black);
    CloseLine(slot);
  }

  // The focus stays where it is unless the tile that had it is used up.
  void FocusAfterMark(int /*slot*/) override {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !focus->isVisible() || !qobject_cast<TileWidget*>(focus)) FocusFirstTile();
  }

 private:
  void Dropped(int w, int k) {
    if (!PageReady() || k < 0) return;  // not on a gap: the tile stays in its cell
    const DropOutcome outcome = DropOnGap(Board, Run, letter_, w, k);
    if (outcome == DropOutcome::Refused) return;
    if (outcome == DropOutcome::Right) WordBox[w]->hide();
    MarkAnswer(k, outcome == DropOutcome::Right);
  }

  void CloseLine(int k) {
    Label2[k]->setText(WholeLine(letter_.lines[k]));
    FitToText(Label2[k], Px(kTextLeft));
    Dots[k]->hide();
    Label8[k]->hide();
  }

  void SetRule(int j, const QColor& colour) {
    if (j >= 0 && j < static_cast<int>(Line1.size())) FillBackground(Line1[j], colour);
  }

  void FocusFirstTile() {
    TileWidget* first = nullptr;
    for (TileWidget* tile : WordBox)
      if (tile->isVisibleTo(this) && tile->isEnabled() &&
          (!first || Board.Home(tile->Index) < Board.Home(first->Index)))
        first = tile;
    if (first) first->setFocus();
  }

  QString GapName(int k) const {
    if (k >= static_cast<int>(letter_.lines.size())) return QString();
    const LetterLine& line = letter_.lines[k];
    return QStringLiteral("the gap in line %1: %2 ... %3").arg(k + 1).arg(line.before, line.after);
  }

  Letter letter_;
};
}  // namespace

QUORVANE_REGISTER_WINDOW(GappedLetterWindow, "Exercise15");
