#pragma once
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>
#include <optional>

#include "content/exercise_file.h"
#include "games/game_parts_widget.h"
#include "games/word_search.h"
#include "ui/child_window_widget.h"
#include "ui/timer.h"

// The grid: a picture that keeps what is drawn into it and reports presses and releases
// in twips, and keys. While it has the focus it frames the keyboard's cell and shows the
// line begun from it; neither is drawn into the picture.
class GridBox : public QWidget {
 public:
  explicit GridBox(QWidget* parent);
  QImage Image;
  std::function<void(QPoint)> OnPress;
  std::function<void(QPoint)> OnRelease;
  std::function<bool(int key)> OnKey;  // true when the key was used
  int CursorCell = -1;                 // -1: no cursor
  int FirstEnd = -1;                   // -1: no line begun
  int Columns = 20;
  void Clear();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
};

// The word search: 20 words of a topic hidden in a 20 x 20 grid, marked with the mouse.
class WordSearchWindow : public ChildWindow {
  Q_OBJECT
 public:
  explicit WordSearchWindow(QWidget* parent);

  QLabel* Label4;  // title line
  QWidget* Background;
  TopicList* Combo1;
  GridBox* Box;
  QWidget* Picture1;  // "Making puzzle"
  QLabel* Label1;
  QWidget* Shape1;    // the hint circle
  QWidget* CluesBox;  // the words still to find
  QWidget* Picture2;
  QLabel* Picture3;  // close mark of the list
  std::array<QLabel*, 20> Label2{};
  QLabel* Label3;         // measures the longest word, never shown
  QPushButton* Command1;  // "Start"
  QPushButton* Command2;  // "Stop"
  QPushButton* ComExit;
  QPushButton* Command3;  // "Words"
  QPushButton* Command4;  // "Hint"
  QWidget* Picture4;      // "All done"
  QLabel* Label6;
  QPushButton* Command5;  // "OK"

  Timer TimerSelectTopic{20};
  Timer TimerMakePuzzle1{1};
  Timer TimerMakePuzzle2{1};
  Timer Timer3{20};
  Timer TimerDelay{100};
  Timer TimerGetData{1500};
  Timer TimerFlash{300};
  Timer TimerStopFlash{3000};
  Timer TimerFlash2{300};
  Timer TimerStopFlash2{2000};
  Timer TimerEnd{2000};
  Timer TimerHint{50000};

  QString PuzzleTopic;
  PuzzleMaker Maker;
  Puzzle CurrentPuzzle;
  bool Playing = false;
  QPoint PressPoint;
  QPoint ReleasePoint;
  GridCursor Cursor;  // marking with the keyboard
  int FlashLabel = 0;
  int LineStep = 360;
  int ClueLabelHeight = 390;
  int ClueFontSize = 12;

  // "Start": reads the topic's list and starts making a puzzle. False (after a message)
  // when the list cannot make one.
  bool StartPuzzle();
  void Stop();

 protected:
  void OnTimer1() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ExerciseFile words_;  // the topic's word list, read at every start
  void placeWindow(QWidget* w, int left, int top, int width, int height);
  void buildList();
  void makeWordTick();
  void placementTick();
  void drawGrid();
  void startPlay();
  void layOutList();
  void fillList();
  void release(QPoint at);
  bool gridKey(int key);
  void showCursor();
  void foundWord(int k);
  void drawLine(QPoint from, QPoint to);
  void restoreSnapshot();
  void showHint();
  void stopFlashing();
  void clearGrid();
  void stopTimers();
  void exit();

  std::optional<QImage> snapshot_;
  bool keyboardFind_ = false;  // the grid takes the focus back once the entry has blinked
};
