/*
 * Runs the word search on screen: the learner picks a topic, Start draws words from its list, and
 * a PuzzleMaker places them tick by tick under two alternating timers before the letters are
 * painted into GridBox's picture. During play each mouse line, or keyboard line built from two
 * marks, is drawn into the picture and judged against the puzzle. A miss stays until TimerGetData
 * restores the last snapshot; a find redraws the word's straight line, blinks its entry in the
 * list and takes a new snapshot. The pacing runs on the Timer members, most of which switch
 * themselves off when they fire, and Stop, OnTimer1 and exit switch them all off and clear the
 * grid. GridBox keeps the painted picture and draws the keyboard cursor over it only while it has
 * the focus.
 */
#include "games/word_search_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "content/program_state.h"
#include "games/game_pictures.h"
#include "games/word_list.h"
#include "ui/accessible_widget.h"
#include "ui/frame_widget.h"
#include "ui/house_style.h"
#include "ui/message.h"
#include "ui/random.h"
#include "ui/result_panel_widget.h"
#include "ui/twips.h"
#include "ui/zoom_widget.h"

QUORVANE_REGISTER_WINDOW(WordSearchWindow, "WordSearch");

namespace {
// Box and list sizes and the hint ring's side, all in twips; ToPixels turns them into pixels.
constexpr int kBoxWidth = 7530;
constexpr int kBoxHeight = 6930;
constexpr int kListWidth = 3015;
constexpr int kShapeSize = 495;
const QString kTitle = QStringLiteral("Games and Puzzles: Wordsearch");

// 15 twips make one pixel at zoom 1, so a 360-twip cell is 24 pixels wide at zoom 1 and 48 at zoom
// 2. GridBox's mouse handlers invert this with position * 15 / Zoom().
QPointF ToPixels(QPoint twips) {
  return QPointF(twips) * Zoom() / 15.0;
}

// The hint mark: a red ring that lets the mouse through to the grid.
class HintCircle : public QWidget {
 public:
  // Letting the mouse through keeps a press on the circled cell reaching GridBox, so a line can be
  // started right on the hint.
  explicit HintCircle(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xFF, 0x00, 0x00), 3));
    p.drawEllipse(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
  }
};

// Rows of the list layout by how many steps the longest word had to shrink.
struct ListLayout {
  // lineStep is how much the list shrinks when a word is found, boxHeight the list's starting
  // height and labelHeight each entry's height, all in twips.
  int lineStep, boxHeight, labelHeight;
};
// Row n is used once the font has come down n points from 12; six steps and more share the last
// row.
constexpr ListLayout kListLayouts[6] = {{360, 7830, 390}, {330, 7260, 360}, {300, 6630, 330},
                                        {270, 6090, 300}, {240, 5520, 270}, {240, 5370, 265}};
}  // namespace

GridBox::GridBox(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Box"));
  setCursor(Qt::CrossCursor);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(QStringLiteral("Letter grid"));
}

void GridBox::Clear() {
  const qreal scale = qApp->devicePixelRatio();
  // The picture takes the widget's size at this call and the screen's device pixel ratio, so
  // letters stay sharp on high-density screens.
  Image = QImage(size() * scale, QImage::Format_ARGB32_Premultiplied);
  Image.setDevicePixelRatio(scale);
  Image.fill(Qt::white);
  update();
}

void GridBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (Image.isNull())
    p.fillRect(rect(), Qt::white);
  else
    p.drawImage(QPoint(0, 0), Image);
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  // The cursor frame and the line begun are drawn over the picture, never into it, so snapshots
  // and restores never carry them; they show only while the grid has the focus.
  if (!hasFocus() || CursorCell < 0) return;
  // A cell is framed around its letter, which sits 30 twips above the cell's anchor.
  auto letterCentre = [this](int cell) { return ToPixels(CellAnchor(cell, Columns) - QPoint(0, 30)); };
  auto cellFrame = [&](int cell) {
    const QPointF c = letterCentre(cell);
    // A fixed 24 by 22 pixel frame centred on the letter.
    return QRectF(c.x() - 12, c.y() - 11, 24, 22);
  };
  p.setRenderHint(QPainter::Antialiasing);
  const QColor blue(0x1E, 0x64, 0xC8);
  // With one end marked, that cell is shaded and a dashed line runs from it to the cursor, the
  // line that the next Mark will hand over.
  if (FirstEnd >= 0) {
    p.fillRect(cellFrame(FirstEnd), QColor(0xFF, 0xD8, 0x40, 110));
    p.setPen(QPen(blue, 2, Qt::DashLine, Qt::RoundCap));
    p.drawLine(letterCentre(FirstEnd), letterCentre(CursorCell));
  }
  p.setPen(QPen(blue, 2));
  p.drawRect(cellFrame(CursorCell));
}

void GridBox::keyPressEvent(QKeyEvent* e) {
  // A key with any modifier but the keypad's, or one that OnKey declines, is left to QWidget,
  // which passes it on to the parent.
  if (e->modifiers() & ~Qt::KeypadModifier || !OnKey || !OnKey(e->key())) QWidget::keyPressEvent(e);
}

void GridBox::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  // Repaint so the cursor frame appears and disappears with the focus.
  update();
}

void GridBox::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  update();
}

void GridBox::mousePressEvent(QMouseEvent* e) {
  // A press at pixel 48 at zoom 2 becomes twip 360, the inverse of ToPixels.
  if (OnPress) OnPress((e->position() * 15 / Zoom()).toPoint());
}

void GridBox::mouseReleaseEvent(QMouseEvent* e) {
  if (OnRelease) OnRelease((e->position() * 15 / Zoom()).toPoint());
}

WordSearchWindow::WordSearchWindow(QWidget* parent) : ChildWindow(parent) {
  setFont(GameFont(QStringLiteral("MS Sans Serif"), 9.75));
  const GameFrame frame = BuildGameFrame(this, QStringLiteral("Label4"));
  Label4 = frame.title;
  Background = frame.background;

  Combo1 = new TopicList(Background);
  placeWindow(Combo1, 11040, 1800, 2640, 0);
  Combo1->resize(Combo1->width(), Combo1->sizeHint().height());
  // Reaching the topic list stops any puzzle being made or played.
  Combo1->OnFocus = [this] { Stop(); };

  Box = new GridBox(Background);
  placeWindow(Box, 3240, 1800, kBoxWidth, kBoxHeight);
  Box->setFont(GameFont(QStringLiteral("Verdana"), 14.25));
  Box->OnPress = [this](QPoint at) {
    PressPoint = at;
    // The keyboard's cell follows the mouse, so the two ways of marking never disagree.
    const int cell = CellAt(at, CurrentPuzzle.Columns, CurrentPuzzle.Rows);
    // Outside play or outside the grid the press is still kept for release, but the cursor stays
    // where it was.
    if (!Playing || cell < 0) return;
    Cursor.Cell = cell;
    Cursor.Drop();
    showCursor();
  };
  Box->OnRelease = [this](QPoint at) { release(at); };
  Box->OnKey = [this](int key) { return gridKey(key); };

  Picture1 = ColourBox(Box, QStringLiteral("Picture1"), House::kGrey);
  // Centres the making notice in the box: (7530 - 3375) / 2 = 2077 twips from its left edge.
  PlaceTwips(Picture1, (kBoxWidth - 3375) / 2, (kBoxHeight - 975) / 2, 3375, 975);
  Label1 = GameLabel(Picture1, QStringLiteral("Label1"), QStringLiteral("Making puzzle"),
                     GameFont(QStringLiteral("Verdana"), 12));
  Label1->setGeometry(Picture1->rect());
  const QString making = QStringLiteral(" Puzzle en cours de réalisation ");
  Picture1->setToolTip(making);
  Label1->setToolTip(making);
  Picture1->hide();

  Shape1 = new HintCircle(Box);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->resize(Px(kShapeSize), Px(kShapeSize));
  Shape1->hide();

  buildList();

  Command3 =
      TealButton(Background, QStringLiteral("Command3"), QStringLiteral("Words"), QStringLiteral(" Indices "),
                 QStringLiteral("Shows the list of the words to find."), 11.25);
  placeWindow(Command3, 4320, 9000, 1455, 495);
  Command1 = TealButton(Background, QStringLiteral("Command1"), QStringLiteral("Start"),
                        QStringLiteral(" Commencer "),
                        QStringLiteral("Makes a new puzzle from the chosen topic."), 12);
  placeWindow(Command1, 6240, 9000, 1455, 495);
  Command4 =
      TealButton(Background, QStringLiteral("Command4"), QStringLiteral("Hint"), QStringLiteral(" Allusion "),
                 QStringLiteral("Shows where one of the words begins."), 11.25);
  placeWindow(Command4, 8160, 9000, 1455, 495);
  ComExit = TealButton(Background, QStringLiteral("ComExit"), QStringLiteral("Exit"),
                       QStringLiteral(" Sortir "), QStringLiteral("Closes Word search."), 11.25);
  placeWindow(ComExit, 6240, 9720, 1455, 495);
  // Stop sits exactly on Exit; show and hide swap them, Stop while a puzzle is made or played and
  // Exit otherwise.
  Command2 = TealButton(Background, QStringLiteral("Command2"), QStringLiteral("Stop"),
                        QStringLiteral(" Arrêter "), QStringLiteral("Stops this puzzle."), 12);
  placeWindow(Command2, 6240, 9720, 1455, 495);
  Command3->setEnabled(false);
  Command4->setEnabled(false);
  Command2->hide();

  Picture4 = MakeResultBox(Background, QStringLiteral("Picture4"));
  placeWindow(Picture4, 5280, 4080, 3615, 2295);
  Label6 = GameLabel(Picture4, QStringLiteral("Label6_12"), QStringLiteral("All done"),
                     GameFont(QStringLiteral("Verdana"), 11.25));
  PlaceTwips(Label6, 60, 480, 3495, 405);
  Command5 = TealButton(Picture4, QStringLiteral("Command5"), QStringLiteral("OK"), QString(),
                        QStringLiteral("Closes the result."), 9.75);
  PlaceTwips(Command5, (3615 - 1155) / 2, 1440, 1155, 435);

  connect(Command1, &QPushButton::clicked, this, [this] { StartPuzzle(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Stop(); });
  connect(ComExit, &QPushButton::clicked, this, [this] { exit(); });
  // Words shows the list and disables itself; the list's close mark, or the end of a blink while
  // the list is closed, enables it again.
  connect(Command3, &QPushButton::clicked, this, [this] {
    fillList();
    CluesBox->show();
    Command3->setEnabled(false);
  });
  // The Hint button stays disabled until TimerHint fires.
  connect(Command4, &QPushButton::clicked, this, [this] {
    showHint();
    TimerHint.setEnabled(true);
    Command4->setEnabled(false);
  });
  // OK closes the result and lets a new topic be chosen and started.
  connect(Command5, &QPushButton::clicked, this, [this] {
    Picture4->hide();
    Command3->setEnabled(false);
    Command1->setEnabled(true);
    Combo1->setEnabled(true);
  });

  // Polls the topic list: Start stays disabled while the prompt is shown, and the poll stops once
  // a topic is chosen.
  connect(&TimerSelectTopic, &Timer::timeout, this, [this] {
    if (Combo1->Text() == kChooseTopic) return;
    Command1->setEnabled(true);
    TimerSelectTopic.setEnabled(false);
  });
  // Making alternates between two timers: TimerMakePuzzle1 moves on to the next word,
  // TimerMakePuzzle2 runs placement ticks for it until it is done.
  connect(&TimerMakePuzzle1, &Timer::timeout, this, [this] { makeWordTick(); });
  connect(&TimerMakePuzzle2, &Timer::timeout, this, [this] { placementTick(); });
  connect(&Timer3, &Timer::timeout, this, [this] { startPlay(); });
  connect(&TimerDelay, &Timer::timeout, this, [this] {
    // The grid rests while the found word's entry blinks.
    TimerDelay.setEnabled(false);
    Box->setEnabled(false);
  });
  // Fires after a miss: the free-hand line stays for a while, then the last snapshot wipes it.
  connect(&TimerGetData, &Timer::timeout, this, [this] {
    TimerGetData.setEnabled(false);
    restoreSnapshot();
  });
  // The hint ring blinks until TimerStopFlash ends it.
  connect(&TimerFlash, &Timer::timeout, this, [this] { Shape1->setVisible(!Shape1->isVisible()); });
  connect(&TimerStopFlash, &Timer::timeout, this, [this] {
    TimerStopFlash.setEnabled(false);
    TimerFlash.setEnabled(false);
    Shape1->hide();
  });
  connect(&TimerFlash2, &Timer::timeout, this,
          [this] { Label2[FlashLabel]->setVisible(!Label2[FlashLabel]->isVisible()); });
  connect(&TimerStopFlash2, &Timer::timeout, this, [this] { stopFlashing(); });
  connect(&TimerEnd, &Timer::timeout, this, [this] {
    TimerEnd.setEnabled(false);
    Picture4->show();
    Picture4->raise();
    Command5->setFocus();
  });
  connect(&TimerHint, &Timer::timeout, this, [this] {
    TimerHint.setEnabled(false);
    Command4->setEnabled(true);
  });
}

void WordSearchWindow::placeWindow(QWidget* w, int left, int top, int width, int height) {
  // Places are given from the window's top; the controls live on Background, under the bands.
  PlaceTwips(w, left, top - kGameBandsHeight, width, height);
}

void WordSearchWindow::buildList() {
  CluesBox = ColourBox(Background, QStringLiteral("CluesBox"), Qt::white);
  placeWindow(CluesBox, 120, 1800, kListWidth, kListLayouts[0].boxHeight);
  CluesBox->setAttribute(Qt::WA_StyledBackground);
  CluesBox->setStyleSheet(QStringLiteral("#CluesBox { background: white; border: 1px solid #7F8FB0; }"));
  Picture2 = ColourBox(CluesBox, QStringLiteral("Picture2"), QColor(0xA1, 0xBB, 0xD7));
  PlaceTwips(Picture2, 0, 0, 3495, 375);
  Picture3 = new QLabel(Picture2);
  Picture3->setObjectName(QStringLiteral("Picture3"));
  ShowDrawnPicture(Picture3, [](qreal scale) { return CloseMarkPicture(scale); });
  const QSize mark = kCloseMarkSize * Zoom();
  Picture3->setGeometry(Px(kListWidth) - mark.width() - Px(60), (Px(375) - mark.height()) / 2, mark.width(),
                        mark.height());
  Picture3->setCursor(Qt::PointingHandCursor);
  // The close mark is a plain label; eventFilter turns a mouse release on it into closing the
  // list.
  Picture3->installEventFilter(this);
  for (int i = 0; i < 20; ++i) {
    Label2[i] = GameLabel(CluesBox, QStringLiteral("Label2_%1").arg(i), QString(),
                          GameFont(QStringLiteral("Verdana"), 12), Qt::AlignLeft | Qt::AlignVCenter);
  }
  Label3 = GameLabel(this, QStringLiteral("Label3"), QStringLiteral("Size getter"),
                     GameFont(QStringLiteral("Verdana"), 12));
  Label3->hide();
  CluesBox->hide();
}

bool WordSearchWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Picture3 && event->type() == QEvent::MouseButtonRelease) {
    // Words comes back so the closed list can be shown again.
    Command3->setEnabled(true);
    CluesBox->hide();
    return true;
  }
  return ChildWindow::eventFilter(watched, event);
}

void WordSearchWindow::OnTimer1() {
  // Whatever ran while the window was hidden ends here: every opening starts afresh.
  stopTimers();
  CurrentPuzzle = Puzzle{};
  Command4->setEnabled(false);
  Command1->setEnabled(false);
  Command3->setEnabled(false);
  Command2->hide();
  ComExit->show();
  TimerSelectTopic.setEnabled(true);
  Playing = false;
  Shape1->hide();
  Picture1->hide();
  clearGrid();
  for (QLabel* l : Label2) l->clear();
  CluesBox->hide();
  Picture4->hide();
  PuzzleTopic.clear();
  Label4->setText(kTitle);
  Combo1->ShowChooseTopic();
  Combo1->setEnabled(true);
  Background->setFocus();
}

bool WordSearchWindow::StartPuzzle() {
  const QString topic = Combo1->Text();
  QString problem;
  // The list is read afresh at every start; on failure the window is untouched, since nothing is
  // changed before this check.
  if (!LoadWordList(topic, WordGame::WordSearch, &words_, &problem)) {
    Beep();
    ShowMessage(problem);
    return false;
  }
  Command1->setEnabled(false);
  Command2->show();
  ComExit->hide();
  Picture1->show();
  Picture1->raise();
  PuzzleTopic = topic;
  Label4->setText(kTitle + QStringLiteral(": ") + PuzzleTopic);
  clearGrid();
  CurrentPuzzle = Puzzle{};
  for (QLabel* l : Label2) {
    l->clear();
    l->show();
  }
  Combo1->setEnabled(false);

  QStringList entries;
  // Only column 1 of items 1 to ItemCount goes to the draw.
  for (int r = 1; r <= words_.Header.ItemCount; ++r) entries << words_.Item(r, 1);
  Randomize();
  // Start gets the default mask and size: all eight directions and 20 by 20 cells.
  Maker.Start(DrawPuzzleWords(entries, kPuzzleWordCount));
  TimerMakePuzzle1.setEnabled(true);
  return true;
}

void WordSearchWindow::makeWordTick() {
  // Each word gets one NextWord tick, then as many placement ticks as it needs.
  TimerMakePuzzle1.setEnabled(false);
  Maker.NextWord();
  TimerMakePuzzle2.setEnabled(true);
}

void WordSearchWindow::placementTick() {
  TimerMakePuzzle2.setEnabled(false);
  // False means the word needs more attempts, so another tick is queued.
  if (!Maker.PlacementTick()) {
    TimerMakePuzzle2.setEnabled(true);
    return;
  }
  // The word is placed or given up; the next one starts from TimerMakePuzzle1.
  if (!Maker.AllWordsDone()) {
    TimerMakePuzzle1.setEnabled(true);
    return;
  }
  // Every word is done: Finish leaves out the ones given up and fills the empty cells.
  CurrentPuzzle = Maker.Finish();
  drawGrid();
}

void WordSearchWindow::drawGrid() {
  Picture1->hide();
  QPainter p(&Box->Image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(Box->font());
  p.setPen(Qt::black);
  const QFontMetricsF metrics(Box->font());
  const int cells = CurrentPuzzle.Columns * CurrentPuzzle.Rows;
  for (int n = 0; n < cells; ++n) {
    // Each letter sits on the line a found word is drawn along.
    const QPointF centre = ToPixels(CellAnchor(n, CurrentPuzzle.Columns) - QPoint(0, 30));
    const QString letter(QChar(CurrentPuzzle.Grid[n]));
    // Each letter is centred on its point: half its advance to the left, and the baseline half the
    // cap height below, so capitals sit centred vertically.
    p.drawText(
        QPointF(centre.x() - metrics.horizontalAdvance(letter) / 2, centre.y() + metrics.capHeight() / 2),
        letter);
  }
  p.end();
  Box->update();
  // Play begins here, but snapshot_ stays empty until startPlay takes it, so a restore in between
  // does nothing.
  Playing = true;
  snapshot_.reset();
  Timer3.setEnabled(true);
}

void WordSearchWindow::startPlay() {
  Timer3.setEnabled(false);
  // The clean grid is the first snapshot; every miss goes back to it until a word is found.
  snapshot_ = Box->Image;
  layOutList();
  Box->setEnabled(true);
  TimerHint.setEnabled(true);
  fillList();
  CluesBox->show();
  Command3->setEnabled(false);
  Cursor.Reset();
  // Box needs the column count to place its cursor frame.
  Box->Columns = CurrentPuzzle.Columns;
  Box->setFocus();  // keyboard play starts at the top left letter
  showCursor();
}

void WordSearchWindow::layOutList() {
  // The list's font shrinks until the widest word fits; its lines close up with it.
  QFont font = Label3->font();
  int points = 12;
  auto widest = [&font, &points, this] {
    font.setPointSizeF(points * Zoom());
    const QFontMetrics m(font);
    int w = 0;
    for (const PuzzleWord& word : CurrentPuzzle.Words) w = std::max(w, m.horizontalAdvance(word.Word));
    return w;
  };
  int steps = 0;
  // Example: a longest word measured at 3100 twips at 12 points brings the font down a point at a
  // time; if it measures under 2990 at 10 points, steps is 2 and the list uses 300-twip lines.
  while (points > 6 && Twips(widest()) >= 2990) {
    --points;
    ++steps;
  }
  font.setPointSizeF(points * Zoom());
  Label3->setFont(font);
  const ListLayout& layout = kListLayouts[std::min(steps, 5)];
  LineStep = layout.lineStep;
  ClueLabelHeight = layout.labelHeight;
  ClueFontSize = points;
  CluesBox->resize(CluesBox->width(), Px(layout.boxHeight));
  // Entries overlap by 30 twips: with 390-twip labels each starts 360 below the last, so the
  // twentieth starts at 480 + 19 * 360 = 7320.
  for (int i = 0; i < 20; ++i)
    PlaceTwips(Label2[i], 90, 480 + i * (ClueLabelHeight - 30), 2985 - 90, ClueLabelHeight);
}

void WordSearchWindow::fillList() {
  for (QLabel* l : Label2) {
    l->clear();
    QFont f = l->font();
    f.setPointSizeF(ClueFontSize * Zoom());
    l->setFont(f);
  }
  // Unfound words are packed from the top in placing order, so a find moves every later entry up
  // one line.
  int i = 0;
  for (const PuzzleWord& w : CurrentPuzzle.Words)
    if (!w.Found && i < 20) Label2[i++]->setText(w.Clue);
}

void WordSearchWindow::release(QPoint at) {
  if (!Playing) return;
  ReleasePoint = at;
  // The line goes into the picture whether or not it hits, so the learner sees what was marked.
  drawLine(PressPoint, ReleasePoint);
  const int k = JudgeSelection(CurrentPuzzle, PressPoint, ReleasePoint);
  if (k < 0) {
    // A miss leaves the line until TimerGetData restores the snapshot.
    TimerGetData.setEnabled(true);
    return;
  }
  foundWord(k);
  showCursor();  // one word fewer to find
}

// Arrow keys walk the grid; Space or Enter marks one end of a word and then the other, and
// the line is judged as a mouse line is; Escape drops a line begun.
bool WordSearchWindow::gridKey(int key) {
  if (!Playing) return false;
  switch (key) {
    case Qt::Key_Left:
      Cursor.Move(-1, 0, CurrentPuzzle.Columns, CurrentPuzzle.Rows);
      break;
    case Qt::Key_Right:
      Cursor.Move(1, 0, CurrentPuzzle.Columns, CurrentPuzzle.Rows);
      break;
    case Qt::Key_Up:
      Cursor.Move(0, -1, CurrentPuzzle.Columns, CurrentPuzzle.Rows);
      break;
    case Qt::Key_Down:
      Cursor.Move(0, 1, CurrentPuzzle.Columns, CurrentPuzzle.Rows);
      break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The second mark becomes a mouse-style selection: PressPoint gets the first end's anchor
      // and release judges the line, so both ways share one path.
      if (const auto line = Cursor.Mark()) {
        PressPoint = CellAnchor(line->first, CurrentPuzzle.Columns);
        keyboardFind_ = true;
        release(CellAnchor(line->second, CurrentPuzzle.Columns));
        // The flag survives only when release started the entry's blink; otherwise stopFlashing
        // never runs to give the focus back, and it is cleared.
        keyboardFind_ = keyboardFind_ && TimerStopFlash2.isEnabled();  // only a find blinks
      }
      break;
    case Qt::Key_Escape:
      // With no line begun Escape is declined, so it goes on to the parent.
      if (Cursor.FirstEnd < 0) return false;
      Cursor.Drop();
      break;
    default:
      return false;
  }
  showCursor();
  return true;
}

// During play the grid frames the keyboard's cell and tells a screen reader where it is;
// after the last find only that all are found.
void WordSearchWindow::showCursor() {
  Box->CursorCell = Playing ? Cursor.Cell : -1;
  Box->FirstEnd = Playing ? Cursor.FirstEnd : -1;
  Box->update();
  Describe(Box, Playing ? GridCursorDescription(CurrentPuzzle, Cursor) : QStringLiteral("All words found"));
}

void WordSearchWindow::foundWord(int k) {
  // The free-hand line goes at once, and a restore still pending must not take the new line.
  TimerGetData.setEnabled(false);
  restoreSnapshot();
  PuzzleWord& word = CurrentPuzzle.Words[k];
  const QPoint lift(0, 30);
  // The word's own line runs from its first to its last letter, lifted 30 twips so it passes
  // through the letters.
  drawLine(CellAnchor(word.StartCell, CurrentPuzzle.Columns) - lift,
           CellAnchor(word.EndCell, CurrentPuzzle.Columns) - lift);
  word.Found = true;
  // last is judged before FoundCount grows; the last find gets no blink, since TimerEnd takes
  // over.
  const bool last = CurrentPuzzle.FoundCount + 1 >= CurrentPuzzle.WordCount();
  for (int i = 0; i < 20; ++i) {
    // The entry is matched by its text; the first label showing the clue is the one that blinks.
    if (Label2[i]->text() != word.Clue) continue;
    FlashLabel = i;
    Command3->setEnabled(false);
    if (!last) {
      TimerFlash2.setEnabled(true);
      TimerStopFlash2.setEnabled(true);
    }
    break;
  }
  // The focus leaves the grid during the blink; stopFlashing brings it back for a keyboard find.
  Background->setFocus();
  ++CurrentPuzzle.FoundCount;
  if (CurrentPuzzle.AllFound()) {
    // Finished: the grid keeps every line and judges no more selections.
    Playing = false;
    CluesBox->hide();
    Command2->hide();
    ComExit->show();
    Command3->setEnabled(false);
    TimerHint.setEnabled(false);
    Command4->setEnabled(false);
    TimerEnd.setEnabled(true);
    return;
  }
  TimerHint.setEnabled(false);
  Command4->setEnabled(false);
  // Hint stays disabled until TimerHint fires again.
  TimerHint.setEnabled(true);
  // The new snapshot holds this word's line, so later misses are wiped back to it.
  snapshot_ = Box->Image;
  // TimerDelay disables the grid shortly after; stopFlashing enables it once the blink ends.
  TimerDelay.setEnabled(true);
}

void WordSearchWindow::drawLine(QPoint from, QPoint to) {
  QPainter p(&Box->Image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
  const QPointF a = ToPixels(from), b = ToPixels(to);
  // A line of no length paints nothing: a press and release at one point leaves a dot.
  if (a == b)
    p.drawPoint(a);
  else
    p.drawLine(a, b);
  p.end();
  Box->update();
}

void WordSearchWindow::restoreSnapshot() {
  // No snapshot before play starts or after a clear: nothing to restore.
  if (!snapshot_) return;
  Box->Image = *snapshot_;
  Box->update();
}

void WordSearchWindow::showHint() {
  const int cell = HintCell(CurrentPuzzle);
  if (cell < 0) return;
  const int columns = CurrentPuzzle.Columns;
  // Example: cell 45 with 20 columns is column 5, row 2, so the ring's corner lands at 5 * 360 +
  // 90 = 1890 and 2 * 330 + 60 = 720 twips.
  PlaceTwips(Shape1, (cell % columns) * 360 + 90, (cell / columns) * 330 + 60, kShapeSize, kShapeSize);
  Shape1->show();
  Shape1->raise();
  TimerFlash.setEnabled(true);
  TimerStopFlash.setEnabled(true);
}

void WordSearchWindow::stopFlashing() {
  TimerStopFlash2.setEnabled(false);
  TimerFlash2.setEnabled(false);
  Label2[FlashLabel]->show();
  // One entry fewer: the list loses one line's height.
  CluesBox->resize(CluesBox->width(), CluesBox->height() - Px(LineStep));
  // Words was disabled by the find; it comes back only while the list is closed.
  if (CluesBox->isHidden()) Command3->setEnabled(true);
  // Refilling drops the found word and moves the rest up.
  fillList();
  Box->setEnabled(true);
  if (keyboardFind_) Box->setFocus();
  keyboardFind_ = false;
}

void WordSearchWindow::clearGrid() {
  snapshot_.reset();
  // A fresh white picture replaces whatever was drawn, found lines included.
  Box->Clear();
  Cursor.Reset();
  keyboardFind_ = false;
  // The grid shows no cursor frame until showCursor sets these again.
  Box->CursorCell = Box->FirstEnd = -1;
  Describe(Box, QString());
}

void WordSearchWindow::stopTimers() {
  for (Timer* t : {&TimerMakePuzzle1, &TimerMakePuzzle2, &Timer3, &TimerDelay, &TimerGetData, &TimerEnd,
                   &TimerHint, &TimerStopFlash, &TimerFlash, &TimerStopFlash2, &TimerFlash2})
    t->setEnabled(false);
}

void WordSearchWindow::Stop() {
  stopTimers();
  // Without a topic there is nothing to start.
  Command1->setEnabled(Combo1->Text() != kChooseTopic);
  Command3->setEnabled(false);
  Command2->hide();
  ComExit->show();
  Command4->setEnabled(false);
  Shape1->hide();
  Playing = false;
  CluesBox->hide();
  Picture1->hide();
  Box->setEnabled(true);
  clearGrid();
  Combo1->setEnabled(true);
}

void WordSearchWindow::exit() {
  Stop();
  Picture4->hide();
  ShowHomeScreen();
  hide();
  SetMenuEnabled(QStringLiteral("MenuPractice_3"), true);
}
