/*
 * Connects a HangmanGame to its widgets and timers. TimerSelectTopic polls the topic list until a
 * new topic is picked. Start loads that topic's words and draws one. Letter buttons and keys go
 * through PressLetter to Game.Press, and TimerCheck later runs checkTick, which redraws the word
 * line or uncovers one part of the figure. A win or a loss arms TimerEndGame, which reveals the
 * word and shows the Yes/No panel; a loss also starts TimerSwing, which cycles the five figure
 * frames. Spoken descriptions on the word line and the gallows keep a screen-reader user up to
 * date.
 */
#include "games/hangman_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include "content/program_state.h"
#include "games/game_pictures.h"
#include "games/word_list.h"
#include "ui/accessible_widget.h"
#include "ui/frame_widget.h"
#include "ui/message.h"
#include "ui/random.h"
#include "ui/result_panel_widget.h"
#include "ui/twips.h"
#include "ui/zoom_widget.h"

QUORVANE_REGISTER_WINDOW(HangmanWindow, "Hangman");

namespace {
constexpr int kWordBoxWidth = 8415;
const QString kTitle = QStringLiteral("Games and Puzzles: Hangman");

// The gallows: a white box with the ground, the post, the beam, the brace and the rope.
class GallowsFrame : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(0xA0, 0xA0, 0xA0));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setRenderHint(QPainter::Antialiasing);
    // Coordinates below are in twips at 15 per pixel. Pen widths are multiplied by 15 so that
    // after scaling they come out at the stated pixel widths; the ground at y 2520 twips lands at
    // 168 pixels.
    p.scale(1.0 / 15, 1.0 / 15);
    auto line = [&p](const QColor& colour, int pixels, Qt::PenCapStyle cap, QLine l) {
      p.setPen(QPen(colour, pixels * 15, Qt::SolidLine, cap));
      p.drawLine(l);
    };
    line(Qt::black, 8, Qt::FlatCap, {240, 2520, 3360, 2520});       // ground
    line(kGallowsColour, 8, Qt::SquareCap, {600, 240, 600, 2520});  // post
    line(kGallowsColour, 8, Qt::SquareCap, {600, 240, 2160, 240});  // beam
    // The brace runs diagonally from the beam at x 1200 down to the post at y 840.
    line(kGallowsColour, 8, Qt::FlatCap, {1200, 240, 600, 840});    // brace
    line(kRopeColour, 5, Qt::FlatCap, {2040, 240, 2040, 600});      // rope
  }
};
}  // namespace

HangmanWindow::HangmanWindow(QWidget* parent) : ChildWindow(parent) {
  // Widgets are built in dependency order. The figure needs HangmanFrame, and the Yes/No
  // connections need the result panel, which is why buildResultPanel runs before connect.
  const GameFrame frame = BuildGameFrame(this, QStringLiteral("Label5"));
  Label5 = frame.title;
  Label5->setText(kChooseTopic);
  Background = frame.background;
  Background->setAccessibleName(QStringLiteral("Hangman"));
  Background->setAccessibleDescription(QStringLiteral("Type a letter to guess it."));

  Combo1 = new TopicList(Background);
  PlaceTwips(Combo1, 10200, 600, 3240, 0);
  // PlaceTwips is given height 0, so the list's own size hint supplies the height.
  Combo1->resize(Combo1->width(), Combo1->sizeHint().height());

  HangmanFrame = new GallowsFrame(Background);
  HangmanFrame->setObjectName(QStringLiteral("HangmanFrame"));
  HangmanFrame->setFocusPolicy(Qt::ClickFocus);
  HangmanFrame->setAccessibleName(QStringLiteral("Gallows"));
  PlaceTwips(HangmanFrame, 5040, 600, 3735, 2730);
  buildFigure();

  Label1 = GameLabel(Background, QStringLiteral("Label1"), QString(),
                     GameFont(QStringLiteral("Courier New"), 22, true));
  // The word box is centred: its left edge is half of what the window width leaves beside 8415
  // twips.
  PlaceTwips(Label1, (kGameWindowWidth - kWordBoxWidth) / 2, 3600, kWordBoxWidth, 495);
  Label1->setStyleSheet(
      QStringLiteral("QLabel { background: white; border: 1px solid #404040; color: black; }"));
  Label1->setAccessibleName(QStringLiteral("Word"));
  // Label4 is a hidden copy of the word line, parented to the window, that showWordLine keeps in
  // the same font and text.
  Label4 =
      GameLabel(this, QStringLiteral("Label4"), QString(), GameFont(QStringLiteral("Courier New"), 22, true));
  Label4->hide();

  Picture1 = ColourBox(Background, QStringLiteral("Picture1"), Qt::white);
  PlaceTwips(Picture1, (kGameWindowWidth - 7845) / 2, 4380, 7845, 1290);
  buildLetters();

  Command1 = TealButton(Background, QStringLiteral("Command1"), QStringLiteral("Start"),
                        QStringLiteral(" Commencer "),
                        QStringLiteral("Starts a game with a word from the chosen topic."), 12);
  PlaceTwips(Command1, (kGameWindowWidth - 1455) / 2, 7080, 1455, 495);
  ComExit = TealButton(Background, QStringLiteral("ComExit"), QStringLiteral("Exit"),
                       QStringLiteral(" Sortir "), QStringLiteral("Closes Hangman."), 12);
  PlaceTwips(ComExit, (kGameWindowWidth - 1455) / 2, 7800, 1455, 495);
  Command2 = TealButton(Background, QStringLiteral("Command2"), QStringLiteral("Stop"),
                        QStringLiteral(" Arrêter "), QStringLiteral("Stops this game."), 12);
  // Stop sits exactly over Exit; showStop shows only one of them at a time.
  Command2->setGeometry(ComExit->geometry());
  buildResultPanel();

  connect(Command1, &QPushButton::clicked, this, [this] { StartGame(); });
  connect(Command2, &QPushButton::clicked, this, [this] { stop(); });
  connect(ComExit, &QPushButton::clicked, this, [this] { exit(); });
  // When StartGame fails it has already run stop(), which hides the panel itself.
  connect(ComYes, &QPushButton::clicked, this, [this] {
    if (StartGame()) Picture3->hide();
  });
  connect(ComNo, &QPushButton::clicked, this, [this] {
    Picture3->hide();
    Timer1.setEnabled(true);
  });
  connect(&TimerSelectTopic, &Timer::timeout, this, [this] { selectTopicTick(); });
  connect(&TimerCheck, &Timer::timeout, this, [this] { checkTick(); });
  connect(&TimerEndGame, &Timer::timeout, this, [this] { endGameTick(); });
  connect(&TimerSwing, &Timer::timeout, this, [this] { swingTick(); });

  // The window sees every key first, whichever of its controls has the focus.
  installEventFilter(this);
  // Filters are installed only on children that exist at this point, so every control must be
  // created above this loop.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// Builds 26 buttons in two rows of 13, at x = 120 + 585 × (i mod 13). For example, 'N' (i = 13)
// starts the second row at x 120, y 675. letters_ is indexed by code - 'A', which Letter() relies
// on.
void HangmanWindow::buildLetters() {
  for (int i = 0; i < 26; ++i) {
    auto* b = new QPushButton(QString(QChar(u'A' + i)), Picture1);
    b->setObjectName(QStringLiteral("Letter_%1").arg('A' + i));
    b->setFont(GameFont(QStringLiteral("Verdana"), 15.75, true));
    // Buttons never take the focus, so keys still reach the filter and the focus stays on the
    // gallows after a click.
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(QStringLiteral(
        "QPushButton { background: #8080FF; color: black; border: 1px solid #5050C0; border-radius: 2px; }"
        "QPushButton:hover { background: #9A9AFF; }"
        "QPushButton:pressed { background: #6060E0; }"
        "QPushButton:disabled { background: #D8D8F0; color: #A8A8C8; border-color: #C0C0DC; }"));
    PlaceTwips(b, 120 + 585 * (i % 13), i < 13 ? 90 : 675, 585, 525);
    const int code = 'A' + i;
    connect(b, &QPushButton::clicked, this, [this, code] { PressLetter(code); });
    letters_[i] = b;
  }
}

// All five frames share one place and start hidden. The eight covers are children of Man[0] only,
// so they mask parts of the straight figure while the swing frames always show the whole figure.
// Covers keep the kHangmanCovers order, which checkTick removes one wrong guess at a time.
void HangmanWindow::buildFigure() {
  for (int i = 0; i < 5; ++i) {
    Man[i] = new QLabel(HangmanFrame);
    Man[i]->setObjectName(QStringLiteral("Man_%1").arg(i));
    ShowDrawnPicture(Man[i], [i](qreal scale) { return HangmanPicture(i, scale); });
    PlaceTwips(Man[i], kManPlace.x(), kManPlace.y(), kManSize.width(), kManSize.height());
    Man[i]->hide();
  }
  for (int i = 0; i < 8; ++i) {
    Cover[i] = ColourBox(Man[0], QStringLiteral("Cover_%1").arg(i), Qt::white);
    const QRect& r = kHangmanCovers[i];
    PlaceTwips(Cover[i], r.x(), r.y(), r.width(), r.height());
  }
}

void HangmanWindow::buildResultPanel() {
  Picture3 = MakeResultBox(Background, QStringLiteral("Picture3"));
  PlaceTwips(Picture3, (kGameWindowWidth - 3615) / 2, 4380, 3615, 2295);
  const QFont font = GameFont(QStringLiteral("Verdana"), 11.25);
  Label9 = GameLabel(Picture3, QStringLiteral("Label9"), QString(), font);
  PlaceTwips(Label9, 60, 300, 3495, 405);
  Label2 = GameLabel(Picture3, QStringLiteral("Label2"), QStringLiteral("Same again?"), font);
  PlaceTwips(Label2, 60, 780, 3495, 405);
  ComYes = TealButton(Picture3, QStringLiteral("ComYes"), QStringLiteral("Yes"), QString(),
                      QStringLiteral("Plays again with a new word of the same topic."), 9.75);
  PlaceTwips(ComYes, 480, 1560, 1155, 435);
  ComNo = TealButton(Picture3, QStringLiteral("ComNo"), QStringLiteral("No"), QString(),
                     QStringLiteral("Goes back to choosing a topic."), 9.75);
  PlaceTwips(ComNo, 1980, 1560, 1155, 435);
}

// Goes back to choosing a topic. CurrentTopic is cleared so that selectTopicTick treats whatever
// is picked next as a new topic, and Start stays disabled until then.
void HangmanWindow::OnTimer1() {
  stop();
  openAllLetters();
  Label5->setText(kTitle);
  Combo1->ShowChooseTopic();
  CurrentTopic.clear();
  TimerSelectTopic.setEnabled(true);
  Command1->setEnabled(false);
  Background->setFocus();
}

// Runs on every tick of TimerSelectTopic and does nothing until the list shows a topic other than
// the current one or the placeholder. It then readies an empty board for that topic.
void HangmanWindow::selectTopicTick() {
  const QString text = Combo1->Text();
  if (text == CurrentTopic || text == kChooseTopic) return;
  Picture3->hide();
  Command1->show();
  Command1->setEnabled(true);
  TimerSwing.setEnabled(false);
  resetFigure();
  openAllLetters();
  Label1->clear();
  Rename(Label1, QStringLiteral("Word"));
  CurrentTopic = text;
  Label5->setText(kTitle + QStringLiteral(": ") + CurrentTopic);
}

// The word list is read again at every start. The figure and the letters are reset before NewWord
// because NewWord does not reopen letters.
bool HangmanWindow::StartGame() {
  QString problem;
  if (!LoadWordList(CurrentTopic, WordGame::Hangman, &words_, &problem)) {
    // Back to ready, so that another topic or another try is one click away.
    stop();
    Beep();
    ShowMessage(problem);
    return false;
  }
  TimerSwing.setEnabled(false);
  Command1->hide();
  Picture3->hide();
  showStop(true);
  Combo1->setEnabled(false);
  resetFigure();
  openAllLetters();
  Background->setFocus();

  Randomize();
  // LoadWordList fails on a Hangman list with no usable word, so ItemCount is at least 1 here. The
  // +1 gives a row from 1 to ItemCount, the rows LoadWordList fills.
  const int r = RandomInt(words_.Header.ItemCount) + 1;
  Game.NewWord(words_.Item(r, 1));
  Label5->setText(kTitle + QStringLiteral(": ") + CurrentTopic);
  showWordLine();
  return true;
}

// The focus moves to the gallows so that the news checkTick sends is heard there. A press during
// the 900 ms wait only replaces the pending letter and leaves the running TimerCheck as it is.
void HangmanWindow::PressLetter(int code) {
  HangmanFrame->setFocus();
  if (Game.Press(code)) TimerCheck.setEnabled(true);
}

void HangmanWindow::checkTick() {
  // TimerCheck is used one-shot: it is turned off first so each press is judged once.
  TimerCheck.setEnabled(false);
  const int letter = Game.PressedLetter;
  const HangmanGame::Result result = Game.Check();
  switch (result) {
    case HangmanGame::Result::Right:
      showWordLine();
      break;
    case HangmanGame::Result::Won:
      showWordLine();
      Label9->setText(QStringLiteral("You win!"));
      TimerEndGame.setEnabled(true);
      break;
    case HangmanGame::Result::Wrong:
    case HangmanGame::Result::Lost:
      // Check has already counted the miss, so the first wrong guess removes Cover[0] (head) and
      // the eighth removes Cover[7].
      Cover[Game.WrongGuesses - 1]->hide();
      sayGuessesLeft();
      if (result == HangmanGame::Result::Lost) {
        SwingStep = 0;
        TimerSwing.setEnabled(true);
        Label9->setText(QStringLiteral("You lose !"));
        TimerEndGame.setEnabled(true);
      }
      break;
  }
  // The button is disabled whatever the result, matching the letter Check has just closed.
  if (letter >= 'A' && letter <= 'Z') Letter(letter)->setEnabled(false);
  // The focus stays on the gallows, so a listener is told what the letter did.
  const QString guessed =
      letter >= 'A' && letter <= 'Z' ? QString(QChar(letter)) : QStringLiteral("That letter");
  const bool found = result == HangmanGame::Result::Right || result == HangmanGame::Result::Won;
  // Examples: "A is in the word. Word: C A blank" after a hit, and "E is not in the word."
  // followed by the gallows' description, which sayGuessesLeft has just refreshed. An ending adds
  // ". You win!" or ". You lose !".
  QString news =
      guessed + (found ? QStringLiteral(" is in the word. Word: ") + Game.SpokenWordLine()
                       : QStringLiteral(" is not in the word. ") + HangmanFrame->accessibleDescription());
  if (result == HangmanGame::Result::Won || result == HangmanGame::Result::Lost)
    news += QStringLiteral(". ") + Label9->text();
  Say(this, news);
}

// Runs once, 1200 ms after a win or loss. Clearing AwaitingGuess keeps later presses from starting
// checks. Reveal shows the full word after a loss, while the swing goes on until stop, a new start
// or a new topic.
void HangmanWindow::endGameTick() {
  TimerEndGame.setEnabled(false);
  Game.AwaitingGuess = false;
  Game.Reveal();
  showWordLine();
  showStop(false);
  ShowResultBox(Picture3, ComYes);  // Enter plays again, as in the exercise panels
  Combo1->setEnabled(true);
}

void HangmanWindow::swingTick() {
  // One swing to each side: straight, a little, fully, a little, straight, and the same the other way.
  static constexpr int kShown[8] = {1, 2, 1, 0, 3, 4, 3, 0};
  // Frame 0 is the straight figure; kShown steps 1, 2, 1, 0, then 3, 4, 3, 0, and SwingStep wraps
  // after eight ticks.
  for (int i = 0; i < 5; ++i) Man[i]->setVisible(i == kShown[SwingStep]);
  SwingStep = (SwingStep + 1) % 8;
}

// All eight covers go back on, and only the straight frame is shown.
void HangmanWindow::resetFigure() {
  for (QLabel* m : Man) m->hide();
  for (QWidget* c : Cover) c->show();
  Man[0]->show();
}

void HangmanWindow::openAllLetters() {
  // The game and the buttons are opened together so that keys and clicks accept the same letters.
  Game.OpenAllLetters();
  for (QPushButton* b : letters_) b->setEnabled(true);
}

void HangmanWindow::showWordLine() {
  // The largest size up to 22 pt at which the line fits its box.
  const QString text = Game.WordLine();
  QFont font = Label4->font();
  // Starting at 22 pt scaled by Zoom, the size drops one point at a time while the measured line
  // is at least 8415 twips wide, stopping at 1 pt. A long phrase that is too wide at 22 pt may fit
  // at 18 pt, for example.
  int points = 22;
  font.setPointSizeF(points * Zoom());
  while (points > 1 && Twips(QFontMetrics(font).horizontalAdvance(text)) >= kWordBoxWidth)
    font.setPointSizeF(--points * Zoom());
  Label4->setFont(font);
  Label4->setText(text);
  Label1->setFont(font);
  Label1->setText(text);
  // The accessible name carries the spoken form, so a screen reader hears "blank" instead of a run
  // of dashes.
  Rename(Label1, QStringLiteral("Word: ") + Game.SpokenWordLine());
  sayGuessesLeft();
}

void HangmanWindow::sayGuessesLeft() {
  const int left = Game.GuessesLeft();
  // One guess left gives the singular; eight at the start gives "8 wrong guesses left".
  const QString guesses =
      left == 1 ? QStringLiteral("1 wrong guess left") : QStringLiteral("%1 wrong guesses left").arg(left);
  // The word line and the gallows, where the focus rests after a letter, both tell it.
  for (QWidget* w : {static_cast<QWidget*>(Label1), HangmanFrame}) Describe(w, guesses);
}

void HangmanWindow::showStop(bool shown) {
  Command2->setVisible(shown);
  ComExit->setVisible(!shown);
}

// Ends a game but keeps the topic, so Start can begin again at once. Letters are reopened by the
// next StartGame or topic change.
void HangmanWindow::stop() {
  TimerCheck.setEnabled(false);
  TimerEndGame.setEnabled(false);
  TimerSwing.setEnabled(false);
  resetFigure();
  Game.AwaitingGuess = false;
  Label1->clear();
  Rename(Label1, QStringLiteral("Word"));
  Command1->show();
  Command1->setEnabled(true);
  showStop(false);
  Picture3->hide();
  Combo1->setEnabled(true);
}

void HangmanWindow::exit() {
  for (QLabel* m : Man) m->hide();
  ShowHomeScreen();
  hide();
  SetMenuEnabled(QStringLiteral("MenuPractice_2"), true);
}

bool HangmanWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && isVisible()) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Shift is allowed and counts as a plain key; Ctrl, Alt or Meta lets the key pass on.
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z) {
      // A closed letter maps to 0 and is still swallowed, so repeating a guessed letter does
      // nothing.
      if (const int code = Game.LetterForKey(key->key())) PressLetter(code);
      return true;  // a letter key does nothing else in this window
    }
  }
  return ChildWindow::eventFilter(watched, event);
}
