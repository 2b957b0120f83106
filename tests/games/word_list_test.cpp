/*
 * Tests LoadWordList, which reads Word_lists/<topic>.txt from a temporary program folder into the
 * item rows of an ExerciseFile, plus the helpers GridForm and UsableWord. The fixture first puts
 * two known entries in the list, so every refused load can be shown to leave it untouched. The
 * tests cover refusals whose message names the file and gives a reason, which entries each game
 * keeps, and a run over damaged copies of the shipped Birds list. In that run any list that loads
 * must give a Hangman word that can be won, or a puzzle whose words all lie inside the grid.
 */
#include "games/word_list.h"

#include <gtest/gtest.h>

#include "content/fields.h"
#include "content/program_state.h"
#include "games/hangman.h"
#include "games/word_list_fixture.h"
#include "games/word_search.h"
#include "support/file_damage.h"
#include "support/test_support.h"
#include "ui/random.h"

namespace {
// Makes n different words by adding a, b, c and so on to the stem; for example ("bird", 3) gives
// birda, birdb, birdc.
QStringList Numbered(const QString& stem, int n) {
  QStringList words;
  for (int i = 0; i < n; ++i) words << stem + QChar(u'a' + i);
  return words;
}

class WordListTest : public ::testing::Test {
 protected:
  // The folder is activated before any load reads from it. The two rows preset here are what a
  // refused load must leave behind.
  void SetUp() override {
    folder.activate();
    list.Header.ItemCount = 2;
    list.Item(1, 1) = "loaded before";
    list.Item(2, 1) = "still here";
  }
  // Reads column 1 of rows 1 to ItemCount, the rows a load fills.
  QStringList LoadedWords() const {
    QStringList words;
    for (int r = 1; r <= list.Header.ItemCount; ++r) words << list.Item(r, 1);
    return words;
  }
  TempProgramFolder folder;
  ExerciseFile list;  // the game's word list
};

// Each case is written under its own topic name. The 19-word case adds WORDA (a repeat of worda
// once case is ignored), "wor da" (worda once its first blank is dropped), the one-letter x and a
// name longer than the grid, so only 19 different usable words remain.
TEST_F(WordListTest, ListsThatCannotMakeAGameAreRefusedWithAMessage) {
  const struct {
    const char* what;
    QByteArray file;  // empty: no file at all
    WordGame game;
    const char* message;
  } cases[] = {
      {"missing", {}, WordGame::Hangman, "is missing from the Word_lists folder"},
      {"empty", "\r\n", WordGame::Hangman, "is empty"},
      {"count beyond the entries", "3\r\nlion\r\ntiger\r\n", WordGame::Hangman, "could not be read"},
      {"count too large", "161\r\nlion\r\n", WordGame::WordSearch, "could not be read"},
      {"no letter to guess", WordListFile({"123", "- -", "1 2 3 4 5 6 7 8 9 10 11 12"}), WordGame::Hangman,
       "holds no word"},
      {"19 words once case and the first blank are gone",
       WordListFile(Numbered("word", 19) << "WORDA"
                                         << "wor da"
                                         << "x"
                                         << "a name far too long for the grid"),
       WordGame::WordSearch, "holds only 19 different words"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString topic = QString::fromLatin1(c.what);
    // An empty byte array stands for no file, so the "missing" case writes nothing.
    if (!c.file.isEmpty()) folder.write("Word_lists/" + topic + ".txt", c.file);
    QString message;
    EXPECT_FALSE(LoadWordList(topic, c.game, &list, &message));
    EXPECT_TRUE(message.contains(topic + ".txt")) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromLatin1(c.message))) << message.toStdString();
    EXPECT_EQ(LoadedWords(), QStringList({"loaded before", "still here"}));
  }
}

// For Hangman, only "?!" is dropped; it holds no letter. For the word search, "a" and the
// 22-character entry are dropped, while "a twenty letter entry" (20 characters once its first
// blank is gone) and "?!" are kept.
TEST_F(WordListTest, KeepsTheEntriesTheGameCanUse) {
  const QStringList entries = Numbered("bird", 20) << "a"
                                                   << "a twenty letter entry"
                                                   << "more than twenty chars"
                                                   << "ostrich"
                                                   << "?!";
  folder.write("Word_lists/Birds.txt", WordListFile(entries));
  QString message;

  // Hangman takes an entry of any length; only the word search is bound by its grid.
  ASSERT_TRUE(LoadWordList("Birds", WordGame::Hangman, &list, &message)) << message.toStdString();
  EXPECT_EQ(LoadedWords(), Numbered("bird", 20) << "a"
                                                << "a twenty letter entry"
                                                << "more than twenty chars"
                                                << "ostrich");
  EXPECT_TRUE(list.Item(25, 1).isEmpty());

  ASSERT_TRUE(LoadWordList("Birds", WordGame::WordSearch, &list, &message)) << message.toStdString();
  EXPECT_EQ(LoadedWords(), Numbered("bird", 20) << "a twenty letter entry"
                                                << "ostrich"
                                                << "?!");
}

// Whatever a damaged list holds, a game starts only with words it can finish: Hangman's
// word can be guessed letter by letter, and every word of a puzzle lies inside its grid.
TEST_F(WordListTest, DamagedListsStartOnlyGamesThatCanEnd) {
  // Both generators use a fixed seed, so a failing round repeats. Odd rounds load for Hangman and
  // even rounds for the word search.
  std::mt19937 rng(7);
  SeedRandom(7);
  QByteArray birds;
  ASSERT_TRUE(ReadFileBytes(SourceDir() + "/data/Word_lists/Birds.txt", &birds));
  for (int i = 0; i < 120; ++i) {
    folder.write("Word_lists/Birds.txt", DamagedCopy(birds, rng));
    const WordGame game = i % 2 ? WordGame::Hangman : WordGame::WordSearch;
    QString message;
    if (!LoadWordList("Birds", game, &list, &message)) {
      ASSERT_FALSE(message.isEmpty());
      continue;
    }
    const QStringList words = LoadedWords();
    // A list that loads holds 1 to kMaxItems words, and every row after the last word is empty.
    ASSERT_TRUE(words.size() >= 1 && words.size() <= kMaxItems);
    for (int r = static_cast<int>(words.size()) + 1; r <= kMaxItems; ++r)
      ASSERT_TRUE(list.Item(r, 1).isEmpty());
    if (game == WordGame::Hangman) {
      HangmanGame g;
      g.OpenAllLetters();
      g.NewWord(words[rng() % words.size()]);
      HangmanGame::Result r = HangmanGame::Result::Wrong;
      for (int letter = 'A'; letter <= 'Z' && r != HangmanGame::Result::Won; ++letter) {
        // Clearing WrongGuesses before each letter lets all of A to Z be tried without a loss, so
        // the game can only end unwon if the word needs something those letters cannot uncover.
        g.WrongGuesses = 0;  // every letter gets its try
        g.Press(letter);
        r = g.Check();
      }
      ASSERT_EQ(r, HangmanGame::Result::Won) << g.SecretWord.toStdString();
    } else {
      // Drawing up to kPuzzleWordCount words must place at least one, and both end cells of every
      // placed word must lie among the 400 cells of the 20 x 20 grid.
      const Puzzle p = MakePuzzle(DrawPuzzleWords(words, kPuzzleWordCount));
      ASSERT_TRUE(p.WordCount() >= 1 && p.WordCount() <= kPuzzleWordCount);
      for (const PuzzleWord& w : p.Words)
        ASSERT_TRUE(w.StartCell >= 0 && w.EndCell >= 0 && w.StartCell < 400 && w.EndCell < 400)
            << w.Word.toStdString();
    }
  }
}

// GridForm removes only the first blank: "jack in the box" becomes "jackin the box". UsableWord
// measures the grid form, so only the word search rejects entries over 20 characters.
TEST(GameWords, GridFormDropsOnlyTheFirstBlank) {
  EXPECT_EQ(GridForm("jack in the box"), "jackin the box");
  EXPECT_EQ(GridForm("owl"), "owl");
  EXPECT_TRUE(UsableWord("a twenty letter entry", WordGame::WordSearch));  // 21 with its first blank
  EXPECT_TRUE(UsableWord("more than twenty chars", WordGame::Hangman));
  EXPECT_FALSE(UsableWord("more than twenty chars", WordGame::WordSearch));
}
}  // namespace
