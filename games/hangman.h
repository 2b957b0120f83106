#pragma once
#include <QString>
#include <array>

// One hangman game without a window: the word, the letters still open and the pending
// press. The window runs the 900 ms wait between Press() and Check().
class HangmanGame {
 public:
  static constexpr int kWrongGuessesToLose = 8;
  enum class Result { Right, Wrong, Won, Lost };

  // A new word from a word-list entry; blanks, hyphens, apostrophes and accented capitals
  // are shown from the start, the letters A..Z are hidden.
  void NewWord(const QString& entry);

  // A letter pressed (65..90). Only a press made while a guess is awaited starts a check
  // (true); one made during the wait just replaces the pending letter.
  bool Press(int code);
  // Judges the letter pressed last and closes it.
  Result Check();

  // Maps a key to a letter that may still be pressed (65..90), or 0.
  int LetterForKey(int keyCode) const;
  bool LetterOpen(int code) const;
  void OpenAllLetters();

  // The shown pattern with a blank after every character, as the word line shows it.
  QString WordLine() const;
  // The word line as a listener hears it: letters found, "blank" for each one still hidden,
  // words parted by a comma ("C blank T, D O blank").
  QString SpokenWordLine() const;
  int GuessesLeft() const { return kWrongGuessesToLose - WrongGuesses; }
  void Reveal() { ShownPattern = SecretWord; }

  QString SecretWord;
  QString ShownPattern;
  int PressedLetter = 0;
  bool AwaitingGuess = false;
  int WrongGuesses = 0;

 private:
  std::array<bool, 26> open_{};
};
