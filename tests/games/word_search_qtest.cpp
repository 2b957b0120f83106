/*
 * Drives the word search window through the main menu, with manual timers and a fixed random seed,
 * so puzzle making, flashes and the hint delay move forward only through AdvanceTimers and always
 * lay out the same way. Two word lists are written into a temporary program folder before the menu
 * loads. Combo indexes 8 and 6 pick Fruit and Trees. The test slots share one menu and one game
 * window, and each reopens the game with openAndChoose. They cover play by mouse, play by
 * keyboard, stopping while the puzzle is being made, and a list with too few words.
 */
#include <QComboBox>
#include <QtTest>

#include "app/menu_window.h"
#include "games/word_list_fixture.h"
#include "games/word_search_window.h"
#include "support/test_support.h"
#include "ui/frame_widget.h"
#include "ui/random.h"
#include "ui/timer.h"

namespace {
// Where the pointer goes for a cell, in the grid's pixels.
QPoint CellPoint(int cell) {
  // CellAnchor works in units 15 times the grid's pixels; for example cell 0's anchor (330, 330)
  // becomes (22, 22).
  return CellAnchor(cell, 20) / 15;
}
}  // namespace

class WordSearchWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Manual timers and the seed are set before any window exists, and the folder is activated only
  // after both lists are in it, so the menu sees them when it loads.
  void initTestCase() {
    UseManualTimers(true);
    SeedRandom(5);
    folder.write("Word_lists/Fruit.txt",
                 WordListFile({"apple",     "banana",     "cherry",     "grape",         "lemon",
                               "lime",      "mango",      "melon",      "orange",        "peach",
                               "pear",      "plum",       "apricot",    "blackberry",    "blueberry",
                               "raspberry", "strawberry", "kiwi fruit", "passion fruit", "grapefruit",
                               "pineapple", "watermelon", "nectarine",  "fig",           "date"}));
    folder.write("Word_lists/Trees.txt", WordListFile({"oak", "ash", "elm", "beech", "birch", "yew", "pine",
                                                       "fir", "larch", "maple", "lime", "willow"}));
    folder.activate();
    menu = new MainMenuWindow;
    menu->LoadMainWindow();
    game = qobject_cast<WordSearchWindow*>(FindChildWindow("WordSearch"));
    QVERIFY(game);
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
  }
  void cleanupTestCase() { delete menu; }

  // The menu entry MenuPractice_3 is disabled while the game is open and enabled again after exit.
  void playsAPuzzleToTheEnd() {
    openAndChoose(8);  // "Fruit"
    QVERIFY(!MenuEnabled("MenuPractice_3"));
    startAndMake();
    QCOMPARE(game->Label4->text(), "Games and Puzzles: Wordsearch: Fruit");
    const Puzzle& puzzle = game->CurrentPuzzle;
    QCOMPARE(puzzle.WordCount(), 20);
    QVERIFY(game->CluesBox->isVisible());
    for (int i = 0; i < 20; ++i) QCOMPARE(game->Label2[i]->text(), puzzle.Words[i].Clue);
    QVERIFY(!game->Command3->isEnabled() && !game->Command4->isEnabled());

    // A wrong line stays 1.5 s, then the grid is as it was.
    const QImage bare = game->Box->Image;
    // A line from the first word's start to a corner cell, which is meant to match no word.
    select(puzzle.Words[0].StartCell, puzzle.Words[0].StartCell + 1 == puzzle.Words[0].EndCell ? 399 : 0);
    QVERIFY(game->Box->Image != bare);
    // 1499 ms and then 1 ms more shows that the wrong line lasts exactly 1500 ms.
    AdvanceTimers(1499);
    QVERIFY(game->Box->Image != bare);
    AdvanceTimers(1);
    QCOMPARE(game->Box->Image, bare);
    // A press and release at one point finds nothing and leaves a dot, for as long.
    select(puzzle.Words[0].StartCell, puzzle.Words[0].StartCell);
    QVERIFY(game->Box->Image != bare);
    AdvanceTimers(1500);
    QCOMPARE(game->Box->Image, bare);

    // The hint comes after 50 s and circles the first letter of a word still to find.
    AdvanceTimers(50000 - 2 * 1500 - 1);
    QVERIFY(!game->Command4->isEnabled());
    AdvanceTimers(1);
    QTest::mouseClick(game->Command4, Qt::LeftButton);
    QVERIFY(game->Shape1->isVisible() && !game->Command4->isEnabled());
    // The circle's centre, scaled back up by 15, gives the hinted cell through CellAt; that cell
    // must be the start of some word.
    const QPoint circleCentre = game->Shape1->geometry().center() * 15;
    const int hinted = CellAt(circleCentre, 20, 20);
    QVERIFY(std::any_of(puzzle.Words.begin(), puzzle.Words.end(),
                        [&](const PuzzleWord& w) { return w.StartCell == hinted; }));
    AdvanceTimers(3000);
    QVERIFY(game->Shape1->isHidden());

    // The first find blinks its entry for 2 s while the grid rests; closing the list meanwhile
    // leaves "Words" to bring it back.
    const int listHeight = game->CluesBox->height();
    select(puzzle.Words[0].StartCell, puzzle.Words[0].EndCell);
    QVERIFY(puzzle.Words[0].Found);
    const QImage withFirstLine = game->Box->Image;
    AdvanceTimers(100);
    QVERIFY(!game->Box->isEnabled());
    // Picture3 closes the clue list during the 2 s blink; Command3 then lets it be shown again,
    // now starting with the second word's clue.
    QTest::mouseClick(game->Picture3, Qt::LeftButton);
    QVERIFY(game->CluesBox->isHidden() && game->Command3->isEnabled());
    AdvanceTimers(1900);
    QVERIFY(game->Box->isEnabled());
    QCOMPARE(game->CluesBox->height(), listHeight - game->LineStep / 15);
    QTest::mouseClick(game->Command3, Qt::LeftButton);
    QVERIFY(game->CluesBox->isVisible());
    QCOMPARE(game->Label2[0]->text(), puzzle.Words[1].Clue);

    // The others, every second one marked backwards.
    for (int k = 1; k < puzzle.WordCount(); ++k) {
      const PuzzleWord& w = puzzle.Words[k];
      if (k % 2)
        select(w.EndCell, w.StartCell);
      else
        select(w.StartCell, w.EndCell);
      QVERIFY2(w.Found, qPrintable(w.Clue));
      if (k + 1 < puzzle.WordCount()) AdvanceTimers(2000);
    }
    // Once every word is found, the clue list is hidden, Command2 gives way to ComExit, and the
    // hint and flash timers stop.
    QVERIFY(game->Box->Image != withFirstLine);
    QVERIFY(game->CluesBox->isHidden());
    QVERIFY(!game->Command2->isVisible() && game->ComExit->isVisible());
    QVERIFY(!game->TimerHint.isEnabled() && !game->TimerFlash2.isEnabled());

    // Finished: later selections are not judged and leave the grid alone.
    const QImage finished = game->Box->Image;
    // A whole-grid selection after the end must leave the image as it is.
    select(0, 399);
    QCOMPARE(game->Box->Image, finished);
    // Picture4 appears 2000 ms after the last find; Command5 dismisses it and turns topic choice
    // and start back on without changing the grid.
    AdvanceTimers(1999);
    QVERIFY(game->Picture4->isHidden());
    AdvanceTimers(1);
    QVERIFY(game->Picture4->isVisible());
    QTest::mouseClick(game->Command5, Qt::LeftButton);
    QVERIFY(game->Picture4->isHidden());
    QVERIFY(game->Command1->isEnabled() && game->Combo1->isEnabled());
    QCOMPARE(game->Box->Image, finished);

    QTest::mouseClick(game->ComExit, Qt::LeftButton);
    QVERIFY(game->isHidden());
    QVERIFY(MenuEnabled("MenuPractice_3"));
  }

  // Arrow keys walk the grid, Space or Enter marks each end, Escape drops a line begun.
  void playsAPuzzleByKeyboard() {
    // The grid takes focus at the start of play. Its accessible description gives the letter, a
    // 1-based row and column, and the number of words left.
    openAndChoose(8);
    startAndMake();
    const Puzzle& puzzle = game->CurrentPuzzle;
    QCOMPARE(QApplication::focusWidget(), game->Box);
    QCOMPARE(game->Box->accessibleDescription(),
             QStringLiteral("Letter %1, row 1, column 1; 20 words to find").arg(QChar(puzzle.Grid[0])));

    const PuzzleWord& first = puzzle.Words[0];
    walkTo(first.StartCell);
    QCOMPARE(game->Box->CursorCell, first.StartCell);
    // Space marks a first end and Escape drops it (FirstEnd back to -1). The next Space then
    // begins a fresh line instead of completing one with the dropped end.
    key(Qt::Key_Space);
    key(Qt::Key_Escape);
    QCOMPARE(game->Box->FirstEnd, -1);
    walkTo(first.EndCell);
    key(Qt::Key_Space);  // begins a new line here: the dropped end is gone
    QVERIFY(!first.Found);
    QVERIFY(game->Box->accessibleDescription().contains("line begun"));
    key(Qt::Key_Escape);

    // Even-numbered words are marked from start to end with Return and then Space; odd-numbered
    // ones in reverse. After word k, 19 - k remain, so "word" is singular when k is 18.
    for (int k = 0; k < puzzle.WordCount(); ++k) {
      const PuzzleWord& w = puzzle.Words[k];
      walkTo(k % 2 ? w.EndCell : w.StartCell);
      key(Qt::Key_Return);
      walkTo(k % 2 ? w.StartCell : w.EndCell);
      key(Qt::Key_Space);
      QVERIFY2(w.Found, qPrintable(w.Clue));
      if (k + 1 == puzzle.WordCount()) break;
      QVERIFY(game->Box->accessibleDescription().endsWith(
          QStringLiteral("; %1 word%2 to find").arg(19 - k).arg(k == 18 ? "" : "s")));
      AdvanceTimers(2000);  // the entry blinks, then the grid has the focus again
      QCOMPARE(QApplication::focusWidget(), game->Box);
    }
    QCOMPARE(game->Box->accessibleDescription(), QString("All words found"));
    // 2000 ms after the last find, focus moves to Command5, and Space on it dismisses Picture4.
    AdvanceTimers(2000);
    QCOMPARE(QApplication::focusWidget(), game->Command5);
    QTest::keyClick(game->Command5, Qt::Key_Space);
    QVERIFY(game->Picture4->isHidden());
  }

  // Command2 is clicked 5 ms into making the puzzle; 5000 ms later, play must not have begun and
  // the start controls are usable again.
  void stopBreaksOffTheMaking() {
    openAndChoose(8);
    QTest::mouseClick(game->Command1, Qt::LeftButton);
    QVERIFY(game->Picture1->isVisible());
    AdvanceTimers(5);
    QTest::mouseClick(game->Command2, Qt::LeftButton);
    AdvanceTimers(5000);
    QVERIFY(!game->Playing);
    QVERIFY(game->Picture1->isHidden() && game->CluesBox->isHidden());
    QVERIFY(game->Command1->isEnabled() && game->Combo1->isEnabled());
  }

  // Trees holds twelve words, fewer than the puzzle's 20. Start shows exactly one message and
  // never starts the making timer.
  void aListOfTooFewWordsStartsNoPuzzle() {
    MessageRecorder messages;
    openAndChoose(6);  // "Trees": twelve words
    QTest::mouseClick(game->Command1, Qt::LeftButton);
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY(messages.last().contains("holds only 12 different words"));
    QVERIFY(game->Command1->isEnabled() && !game->Command2->isVisible());
    QVERIFY(game->Picture1->isHidden() && game->Combo1->isEnabled());
    QVERIFY(!game->TimerMakePuzzle1.isEnabled());
  }

 private:
  // OpenGame(3) opens the word search. Command1 stays off until a topic is chosen; each 20 ms
  // advance lets the timer-driven steps run.
  void openAndChoose(int topicIndex) {
    menu->OpenGame(3);
    AdvanceTimers(20);
    QVERIFY(game->isVisible());
    QVERIFY(!game->Command1->isEnabled());
    game->Combo1->setCurrentIndex(topicIndex);
    AdvanceTimers(20);
    QVERIFY(game->Command1->isEnabled());
  }

  // Advances 1 ms at a time, for up to 5000 ms, until the clue list shows, which marks the start
  // of play.
  void startAndMake() {
    QTest::mouseClick(game->Command1, Qt::LeftButton);
    QVERIFY(game->Picture1->isVisible() && game->Command2->isVisible());
    // Up to the start of play, when the list shows and the hint wait begins.
    for (int ms = 0; ms < 5000 && !game->CluesBox->isVisible(); ++ms) AdvanceTimers(1);
    QVERIFY(game->Playing && game->CluesBox->isVisible());
    QVERIFY(game->Picture1->isHidden());
  }

  void key(Qt::Key k) { QTest::keyClick(game->Box, k); }
  // Walks the columns first and then the rows, one arrow key at a time, reading the cursor back
  // after every key.
  void walkTo(int cell) {
    while (game->Cursor.Cell % 20 < cell % 20) key(Qt::Key_Right);
    while (game->Cursor.Cell % 20 > cell % 20) key(Qt::Key_Left);
    while (game->Cursor.Cell / 20 < cell / 20) key(Qt::Key_Down);
    while (game->Cursor.Cell / 20 > cell / 20) key(Qt::Key_Up);
  }

  // A mouse press on one cell and a release on another, both at the cells' CellPoint positions.
  void select(int fromCell, int toCell) {
    QTest::mousePress(game->Box, Qt::LeftButton, {}, CellPoint(fromCell));
    QTest::mouseRelease(game->Box, Qt::LeftButton, {}, CellPoint(toCell));
  }

  TempProgramFolder folder;
  MainMenuWindow* menu = nullptr;
  WordSearchWindow* game = nullptr;
};

QTEST_MAIN(WordSearchWindowTest)
#include "word_search_qtest.moc"
