#pragma once
#include <QLabel>
#include <QPushButton>
#include <array>

#include "content/exercise_file.h"
#include "games/game_parts_widget.h"
#include "games/hangman.h"
#include "ui/child_window_widget.h"
#include "ui/timer.h"

// The guessing game: a word of the chosen topic, one dash per letter, letters guessed with
// the buttons or the keyboard; eight wrong letters hang the figure.
class HangmanWindow : public ChildWindow {
  Q_OBJECT
 public:
  explicit HangmanWindow(QWidget* parent);

  QWidget* Background;
  QLabel* Label5;  // title line
  TopicList* Combo1;
  QPushButton* Command1;  // "Start"
  QPushButton* Command2;  // "Stop"
  QPushButton* ComExit;
  QWidget* Picture1;  // holds the letter buttons
  QPushButton* Letter(int code) const { return letters_.at(code - 'A'); }
  QWidget* HangmanFrame;
  std::array<QLabel*, 5> Man{};
  std::array<QWidget*, 8> Cover{};  // each hides one part of the figure
  QLabel* Label1;                   // the word line
  QLabel* Label4;                   // measures the word line, never shown
  QWidget* Picture3;                // result panel
  QLabel* Label9;
  QLabel* Label2;
  QPushButton* ComYes;
  QPushButton* ComNo;

  Timer TimerSelectTopic{20};
  Timer TimerCheck{900};
  Timer TimerEndGame{1200};
  Timer TimerSwing{200};

  HangmanGame Game;
  QString CurrentTopic;
  int SwingStep = 0;

  // "Start": a new word of CurrentTopic. False (after a message) when the list is unusable.
  bool StartGame();
  void PressLetter(int code);

 protected:
  void OnTimer1() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ExerciseFile words_;  // the topic's word list, read at every start
  void buildLetters();
  void buildFigure();
  void buildResultPanel();
  void selectTopicTick();
  void checkTick();
  void endGameTick();
  void swingTick();
  void resetFigure();
  void openAllLetters();
  void showWordLine();
  void sayGuessesLeft();
  void showStop(bool shown);
  void stop();
  void exit();

  std::array<QPushButton*, 26> letters_{};
};
