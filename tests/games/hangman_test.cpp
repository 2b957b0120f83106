/*
 * Checks HangmanGame through its public calls: OpenAllLetters makes every letter pressable,
 * NewWord sets SecretWord and ShownPattern, Press holds a letter for judging, and Check judges it,
 * updating ShownPattern, WrongGuesses and AwaitingGuess. A parameterized suite replays whole games
 * letter by letter and checks the Result after each one. Separate tests cover presses made during
 * a wait or with no guess awaited, the starting pattern for entries with accents and punctuation,
 * the printed and spoken word lines, key mapping, and GameCapitals.
 */
#include "games/hangman.h"

#include <gtest/gtest.h>

#include "games/word_list.h"

namespace {
using Result = HangmanGame::Result;

// One game to replay: the entry, the letters pressed in order, the Result expected after each, and
// the final pattern and wrong count; results must have one element per letter.
struct PlayCase {
  const char* name;
  QString entry;
  QString letters;
  std::vector<Result> results;
  QString shownAtEnd;
  int wrongAtEnd;
};

class HangmanPlay : public ::testing::TestWithParam<PlayCase> {};

// Every letter is pressed and then checked at once, so each Press must start a wait and return
// true; after Check the letter is closed, and AwaitingGuess stays true unless the result is Won or
// Lost.
TEST_P(HangmanPlay, EachCheckJudgesThePressedLetter) {
  const PlayCase& c = GetParam();
  HangmanGame game;
  game.OpenAllLetters();
  game.NewWord(c.entry);
  // ASSERT rather than EXPECT, so a case with too few results stops before the loop indexes past
  // the end of results.
  ASSERT_EQ(c.letters.size(), static_cast<qsizetype>(c.results.size()));
  for (qsizetype i = 0; i < c.letters.size(); ++i) {
    const int code = c.letters[i].unicode();
    ASSERT_TRUE(game.Press(code)) << "press " << i;
    EXPECT_EQ(game.Check(), c.results[i]) << "letter " << char(code);
    EXPECT_FALSE(game.LetterOpen(code));
    const bool over = c.results[i] == Result::Won || c.results[i] == Result::Lost;
    EXPECT_EQ(game.AwaitingGuess, !over) << "letter " << char(code);
  }
  EXPECT_EQ(game.ShownPattern, c.shownAtEnd);
  EXPECT_EQ(game.WrongGuesses, c.wrongAtEnd);
}

// The seven-wrong and eight-wrong cases fix the loss at the eighth wrong letter; in the Lion case
// the single wrong X leaves wrongAtEnd at 1. Each case's name becomes its test name through the
// lambda.
INSTANTIATE_TEST_SUITE_P(
    Games, HangmanPlay,
    ::testing::Values(
        PlayCase{"WonOnTheLastHiddenLetter",
                 "Lion",
                 "LXION",
                 {Result::Right, Result::Wrong, Result::Right, Result::Right, Result::Won},
                 "LION",
                 1},
        PlayCase{"RepeatedLettersUncoveredByOnePress", "kiwi fruit", "I", {Result::Right}, "-I-I ---I-", 0},
        PlayCase{"HyphensAndBlanksNeedNoGuess",
                 "ox-bow tie",
                 "OXBWTIE",
                 {Result::Right, Result::Right, Result::Right, Result::Right, Result::Right, Result::Right,
                  Result::Won},
                 "OX-BOW TIE",
                 0},
        PlayCase{"SevenWrongLettersAreSurvived",
                 "Ox",
                 "ABCDEFG",
                 {Result::Wrong, Result::Wrong, Result::Wrong, Result::Wrong, Result::Wrong, Result::Wrong,
                  Result::Wrong},
                 "--",
                 7},
        PlayCase{"TheEighthWrongLetterLoses",
                 "Ox",
                 "ABCDEFGH",
                 {Result::Wrong, Result::Wrong, Result::Wrong, Result::Wrong, Result::Wrong, Result::Wrong,
                  Result::Wrong, Result::Lost},
                 "--",
                 8},
        PlayCase{"ARightLetterAfterWrongOnesKeepsTheCount",
                 "Ox",
                 "ABO",
                 {Result::Wrong, Result::Wrong, Result::Right},
                 "O-",
                 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the first Press returns true. T and Q replace the pending letter, so Check judges Q alone:
// Q is wrong and closed, while A and T stay open and "cat" stays all dashes.
TEST(Hangman, OnlyTheLastLetterPressedDuringTheWaitIsJudged) {
  HangmanGame game;
  game.OpenAllLetters();
  game.NewWord("cat");
  EXPECT_TRUE(game.Press('A'));   // starts the wait
  EXPECT_FALSE(game.Press('T'));  // replaces the pending letter
  EXPECT_FALSE(game.Press('Q'));
  EXPECT_EQ(game.Check(), Result::Wrong);
  EXPECT_TRUE(game.LetterOpen('A'));
  EXPECT_TRUE(game.LetterOpen('T'));
  EXPECT_FALSE(game.LetterOpen('Q'));
  EXPECT_EQ(game.ShownPattern, "---");
}

// Press is refused before any word is set and again once AwaitingGuess is cleared, and a refused
// letter stays open.
TEST(Hangman, LettersPressedWhileNoGuessIsAwaitedStartNoCheck) {
  HangmanGame game;
  game.OpenAllLetters();
  EXPECT_FALSE(game.Press('E'));
  game.NewWord("bee");
  game.AwaitingGuess = false;  // stopped
  EXPECT_FALSE(game.Press('E'));
  EXPECT_TRUE(game.LetterOpen('E'));
}

// The secret is the entry in capitals; only A to Z are hidden. Blanks, apostrophes, hyphens,
// accented capitals such as È and ß, which has no capital here, show from the start.
TEST(Hangman, WhatIsShownFromTheStart) {
  const struct {
    QString entry;
    QString secret;
    QString shown;
  } cases[] = {
      {"polar bear", "POLAR BEAR", "----- ----"},
      {"jack-o'-lantern", "JACK-O'-LANTERN", "------'--------"},
      {"crème brûlée", "CRÈME BRÛLÉE", "--È-- --Û-É-"},
      {"Straße", "STRAßE", "----ß-"},
  };
  for (const auto& c : cases) {
    HangmanGame game;
    game.NewWord(c.entry);
    EXPECT_EQ(game.SecretWord, c.secret) << c.entry.toStdString();
    EXPECT_EQ(game.ShownPattern, c.shown) << c.entry.toStdString();
  }
}

// Each pattern character is followed by one blank, so the gap between the words counts three
// blanks.
TEST(Hangman, TheWordLineSetsABlankAfterEveryCharacter) {
  HangmanGame game;
  game.NewWord("polar bear");
  // Five dashes, three blanks (after the fifth dash, the word's own, after it), four dashes.
  EXPECT_EQ(game.WordLine(), "- - - - -   - - - - ");
}

// The word line as a listener hears it: a hidden letter is a blank, a shown hyphen is one.
TEST(Hangman, TheSpokenWordLineTellsBlanksFromHyphens) {
  // Hidden letters are read as "blank", a hyphen as "hyphen", and the gap between words as a
  // comma. GuessesLeft starts at kWrongGuessesToLose; the right letter E leaves it unchanged, and
  // the wrong Z lowers it by one.
  HangmanGame game;
  game.OpenAllLetters();
  game.NewWord("well-known bear");
  EXPECT_EQ(game.SpokenWordLine(),
            "blank blank blank blank hyphen blank blank blank blank blank, blank blank blank blank");
  game.Press('E');
  game.Check();
  EXPECT_EQ(game.SpokenWordLine(),
            "blank E blank blank hyphen blank blank blank blank blank, blank E blank blank");
  EXPECT_EQ(game.GuessesLeft(), HangmanGame::kWrongGuessesToLose);
  game.Press('Z');
  game.Check();
  EXPECT_EQ(game.GuessesLeft(), HangmanGame::kWrongGuessesToLose - 1);
}

// LetterForKey maps either case of a letter to its capital and returns 0 for digits, blanks and
// letters already guessed; after B is checked, 'b' yields 0.
TEST(Hangman, KeysActOnlyOnLettersStillOpen) {
  HangmanGame game;
  game.OpenAllLetters();
  game.NewWord("bob");
  EXPECT_EQ(game.LetterForKey('b'), 'B');
  EXPECT_EQ(game.LetterForKey('B'), 'B');
  EXPECT_EQ(game.LetterForKey('1'), 0);
  EXPECT_EQ(game.LetterForKey(' '), 0);
  game.Press('B');
  game.Check();
  EXPECT_EQ(game.LetterForKey('b'), 0);
  EXPECT_EQ(game.ShownPattern, "B-B");
}

TEST(GameLetters, CapitalsChangeOnlyLetters) {
  // A typographic apostrophe, ß, ÿ and the division sign have no capital here and stay.
  EXPECT_EQ(GameCapitals(QStringLiteral("a-z'’ éàþ ßÿ÷ 1_~")), QStringLiteral("A-Z'’ ÉÀÞ ßÿ÷ 1_~"));
}
}  // namespace
