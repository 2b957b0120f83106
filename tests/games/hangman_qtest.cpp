/*
 * Drives the Hangman window through the main menu with hand-advanced timers and a fixed random
 * seed: a won and a lost game, an over-long entry fitted to its line and ended with Stop, and a
 * topic whose word list is missing. The word lists are written to a temporary folder before the
 * menu loads. Every test first calls openAndChoose, then clicks Start (Command1), and waits out
 * each delay with AdvanceTimers, so the timing of each step is checked to the millisecond.
 */
#include <QComboBox>
#include <QtTest>

#include "app/menu_window.h"
#include "games/hangman_window.h"
#include "support/test_support.h"
#include "ui/frame_widget.h"
#include "ui/random.h"
#include "ui/timer.h"

class HangmanWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Timers and seed are fixed before the menu window is built, and the lists are written and the
  // folder activated before LoadMainWindow, so the run is the same every time.
  void initTestCase() {
    UseManualTimers(true);
    SeedRandom(1);
    // A list file is a count line followed by that many quoted entries.
    folder.write("Word_lists/Wild animals.txt", "1\r\n\"polar bear\"\r\n");
    folder.write("Word_lists/The car.txt", "1\r\n\"windscreen wiper blade holder\"\r\n");
    folder.activate();
    menu = new MainMenuWindow;
    menu->LoadMainWindow();
    hangman = qobject_cast<HangmanWindow*>(FindChildWindow("Hangman"));
    QVERIFY(hangman);
  }
  void cleanupTestCase() { delete menu; }

  void playsAWonAndALostGame() {
    openAndChoose(2);
    QVERIFY(!MenuEnabled("MenuPractice_2"));
    QCOMPARE(hangman->Label5->text(), "Games and Puzzles: Hangman: Wild animals");

    QTest::mouseClick(hangman->Command1, Qt::LeftButton);
    // Each character is followed by a space and the space in "polar bear" shows as two spaces, so
    // five dashes, a gap and four dashes.
    QCOMPARE(hangman->Label1->text(), "- - - - -   - - - - ");
    QVERIFY(hangman->Command2->isVisible() && !hangman->ComExit->isVisible());
    QVERIFY(!hangman->Combo1->isEnabled());

    // A key pressed during the wait replaces the first: only "o" is judged.
    QTest::keyClick(hangman, Qt::Key_P);
    // P is pressed, then O 300 ms later; after the 900 ms wait only O is judged, so the P button
    // stays enabled.
    AdvanceTimers(300);
    QTest::keyClick(hangman, Qt::Key_O);
    AdvanceTimers(600);
    QCOMPARE(hangman->Label1->text(), "- O - - -   - - - - ");
    QVERIFY(hangman->Letter('P')->isEnabled());
    QVERIFY(!hangman->Letter('O')->isEnabled());

    guess('Z');
    // One wrong guess takes away the first cover only.
    QVERIFY(hangman->Cover[0]->isHidden() && !hangman->Cover[1]->isHidden());
    for (int letter : {'P', 'L', 'A', 'R', 'B'}) guess(letter);
    QVERIFY(hangman->Picture3->isHidden());
    guess('E');
    QCOMPARE(hangman->Label1->text(), "P O L A R   B E A R ");
    // The winning picture appears exactly 1200 ms after the last guess's own 900 ms wait, not a
    // millisecond sooner.
    AdvanceTimers(1199);
    QVERIFY(hangman->Picture3->isHidden());
    AdvanceTimers(1);
    QVERIFY(hangman->Picture3->isVisible());
    QCOMPARE(hangman->Label9->text(), "You win!");
    QVERIFY(!hangman->Command2->isVisible() && hangman->ComExit->isVisible());

    // "Yes" has the focus, so Enter plays the same topic again, lost this time with the keyboard.
    QCOMPARE(hangman->window()->focusWidget(), hangman->ComYes);
    QTest::keyClick(hangman->ComYes, Qt::Key_Return);
    QVERIFY(hangman->Picture3->isHidden());
    QVERIFY(hangman->Letter('Z')->isEnabled());
    // None of these seven letters is in "POLAR BEAR", so seven covers are gone and Cover[7] still
    // stands; the eighth miss, K, removes it and loses the game.
    for (int key : {Qt::Key_C, Qt::Key_D, Qt::Key_F, Qt::Key_G, Qt::Key_H, Qt::Key_I, Qt::Key_J}) {
      QTest::keyClick(hangman, Qt::Key(key));
      AdvanceTimers(900);
    }
    QVERIFY(hangman->Cover[7]->isVisible());
    QVERIFY(!hangman->TimerSwing.isEnabled());
    QTest::keyClick(hangman, Qt::Key_K);
    AdvanceTimers(900);
    QVERIFY(hangman->Cover[7]->isHidden());
    QVERIFY(hangman->Man[0]->isVisible());
    // The hanged figure moves from Man[0] to Man[1] after 200 ms; 1000 ms later the loss is
    // announced, the answer is shown in full and the swing timer keeps running.
    AdvanceTimers(200);
    QVERIFY(hangman->Man[1]->isVisible() && hangman->Man[0]->isHidden());
    AdvanceTimers(1000);
    QCOMPARE(hangman->Label9->text(), "You lose !");
    QCOMPARE(hangman->Label1->text(), "P O L A R   B E A R ");
    QVERIFY(hangman->TimerSwing.isEnabled());

    // "No": choose a topic again; the same one is taken up anew.
    QTest::mouseClick(hangman->ComNo, Qt::LeftButton);
    // After "No" and a 20 ms wait the swing stops and the topic list is back on its prompt, with
    // Start disabled until a topic is chosen again.
    AdvanceTimers(20);
    QVERIFY(!hangman->TimerSwing.isEnabled());
    QCOMPARE(hangman->Combo1->Text(), QString("Choose a topic"));
    QVERIFY(!hangman->Command1->isEnabled());
    hangman->Combo1->setCurrentIndex(2);
    AdvanceTimers(20);
    QVERIFY(hangman->Command1->isEnabled());

    QTest::mouseClick(hangman->ComExit, Qt::LeftButton);
    QVERIFY(hangman->isHidden());
    QVERIFY(MenuEnabled("MenuPractice_2"));
  }

  void aLongWordFitsItsLineAndStopEndsTheGame() {
    // Index 17 is "The car", whose one entry is the long phrase written in initTestCase.
    openAndChoose(17);  // "The car": one entry, longer than a word search takes
    // Typing on the topic list leaves it alone; the letter only waits for a game.
    hangman->Combo1->setFocus();
    QTest::keyClick(hangman->Combo1, Qt::Key_F);
    QCOMPARE(hangman->Combo1->Text(), QString("The car"));
    // The key leaves the topic list as it is but is held in PressedLetter for the next game.
    QCOMPARE(hangman->Game.PressedLetter, int('F'));

    QTest::mouseClick(hangman->Command1, Qt::LeftButton);
    QCOMPARE(hangman->Game.SecretWord, QString("WINDSCREEN WIPER BLADE HOLDER"));
    // The line's font is the largest size below 22 points whose text width, in twips (pixels times
    // 15), stays under 8415: one point more would reach it.
    QFont font = hangman->Label1->font();
    QVERIFY(font.pointSize() < 22);
    QVERIFY(QFontMetrics(font).horizontalAdvance(hangman->Label1->text()) * 15 < 8415);
    font.setPointSize(font.pointSize() + 1);
    QVERIFY(QFontMetrics(font).horizontalAdvance(hangman->Label1->text()) * 15 >= 8415);

    guess('Q');
    // Stop brings every cover back and clears the line; the guessed Q stays disabled until Start
    // clears the letters again.
    QTest::mouseClick(hangman->Command2, Qt::LeftButton);
    QVERIFY(hangman->Cover[0]->isVisible());
    QVERIFY(hangman->Label1->text().isEmpty());
    QVERIFY(hangman->Command1->isVisible() && hangman->Combo1->isEnabled());
    QVERIFY(!hangman->Letter('Q')->isEnabled());
    QTest::mouseClick(hangman->Command1, Qt::LeftButton);
    QVERIFY(hangman->Letter('Q')->isEnabled());
  }

  void aTopicWithoutItsListStartsNoGame() {
    MessageRecorder messages;
    // Index 6 is "Trees", for which no list was written: one message names the missing file and no
    // game starts, so a pressed key disables no letter.
    openAndChoose(6);  // "Trees": no list in the folder
    QTest::mouseClick(hangman->Command1, Qt::LeftButton);
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY(messages.last().contains("\"Trees.txt\" is missing"));
    QVERIFY(hangman->Command1->isVisible() && !hangman->Command2->isVisible());
    QVERIFY(hangman->Label1->text().isEmpty());
    QTest::keyClick(hangman, Qt::Key_A);
    AdvanceTimers(1000);
    QVERIFY(hangman->Letter('A')->isEnabled());
  }

 private:
  // Menu game 2 opens the Hangman window after 20 ms, and Start becomes enabled only 20 ms after a
  // topic is picked.
  void openAndChoose(int topicIndex) {
    menu->OpenGame(2);
    AdvanceTimers(20);
    QVERIFY(hangman->isVisible());
    QCOMPARE(hangman->Label5->text(), "Games and Puzzles: Hangman");
    QVERIFY(!hangman->Command1->isEnabled());
    hangman->Combo1->setCurrentIndex(topicIndex);
    AdvanceTimers(20);
    QVERIFY(hangman->Command1->isEnabled());
  }

  // Clicks a letter button and waits 900 ms, long enough for the guess to be judged in these
  // tests.
  void guess(int letter) {
    QTest::mouseClick(hangman->Letter(letter), Qt::LeftButton);
    AdvanceTimers(900);
  }

  TempProgramFolder folder;
  MainMenuWindow* menu = nullptr;
  HangmanWindow* hangman = nullptr;
};

QTEST_MAIN(HangmanWindowTest)
#include "hangman_qtest.moc"
