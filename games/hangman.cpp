/*
 * Keeps one hangman round without any widgets. NewWord stores the entry in capitals and builds a
 * pattern with a dash for each letter A..Z. Press records a letter and opens a check only while
 * AwaitingGuess is set. Check uncovers matches or counts a miss, and closes the letter. NewWord
 * leaves the open letters alone, so the caller must reopen them (OpenAllLetters) before each new
 * word.
 */
#include "games/hangman.h"

#include <QStringList>

#include "games/word_list.h"

namespace {
bool IsAsciiLetter(QChar c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}
}  // namespace

void HangmanGame::NewWord(const QString& entry) {
  SecretWord = GameCapitals(entry);
  ShownPattern = SecretWord;
  for (QChar& c : ShownPattern)
    if (IsAsciiLetter(c)) c = u'-';
  WrongGuesses = 0;
  AwaitingGuess = true;
}

// The letter is stored even when false is returned, so a press during the wait changes which
// letter the later Check judges.
bool HangmanGame::Press(int code) {
  PressedLetter = code;
  if (!AwaitingGuess) return false;
  AwaitingGuess = false;
  return true;
}

HangmanGame::Result HangmanGame::Check() {
  const int letter = PressedLetter;
  // Closing happens whether or not the letter matches, so LetterForKey refuses it from now on.
  if (letter >= 'A' && letter <= 'Z') open_[letter - 'A'] = false;
  bool matched = false;
  for (qsizetype p = 0; p < SecretWord.size(); ++p) {
    // SecretWord is already in capitals, so only a capital code can match. For example, "CAT" with
    // 'A' turns the pattern "---" into "-A-".
    if (SecretWord[p].unicode() == letter) {
      ShownPattern[p] = SecretWord[p];
      matched = true;
    }
  }
  if (matched) {
    // Blanks, hyphens and accented capitals are shown from the start, so the pattern equals the
    // word once every A..Z has been found. AwaitingGuess stays false after Won or Lost, so no
    // later press starts a check.
    if (ShownPattern == SecretWord) return Result::Won;
    AwaitingGuess = true;
    return Result::Right;
  }
  ++WrongGuesses;
  // The eighth miss (8 >= kWrongGuessesToLose) loses.
  if (WrongGuesses >= kWrongGuessesToLose) return Result::Lost;
  AwaitingGuess = true;
  return Result::Wrong;
}

int HangmanGame::LetterForKey(int keyCode) const {
  // Lower-case codes are moved to capitals by subtracting 32, so 'e' (101) becomes 'E' (69).
  if (keyCode >= 'a' && keyCode <= 'z') keyCode -= 32;
  return LetterOpen(keyCode) ? keyCode : 0;
}

bool HangmanGame::LetterOpen(int code) const {
  return code >= 'A' && code <= 'Z' && open_[code - 'A'];
}

void HangmanGame::OpenAllLetters() {
  open_.fill(true);
}

QString HangmanGame::WordLine() const {
  QString line;
  line.reserve(ShownPattern.size() * 2);
  // "C-T" becomes "C - T ", with a trailing blank after the last character too.
  for (QChar c : ShownPattern) line.append(c).append(u' ');
  return line;
}

QString HangmanGame::SpokenWordLine() const {
  QStringList words{QString()};
  for (int p = 0; p < ShownPattern.size(); ++p) {
    const QChar c = ShownPattern[p];
    if (c == u' ') {
      words << QString();
      continue;
    }
    // A dash is a hidden letter only where the secret holds an ASCII letter. A hyphen that is
    // really in the word is spoken as "hyphen": secret "X-RAY" with pattern "X-R-Y" gives "X
    // hyphen R blank Y".
    const bool hidden = p < SecretWord.size() && IsAsciiLetter(SecretWord[p]) && c == u'-';
    QString& word = words.last();
    if (!word.isEmpty()) word += u' ';
    word += hidden ? QStringLiteral("blank") : c == u'-' ? QStringLiteral("hyphen") : QString(c);
  }
  // Leading, trailing or doubled blanks leave empty words, and these are dropped here so no empty
  // part sits between commas.
  words.removeAll(QString());
  return words.join(QStringLiteral(", "));
}
