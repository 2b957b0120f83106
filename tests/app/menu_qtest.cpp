/*
 * Tests the main menu window running on a temporary copy of the bundled course. The menu bar must
 * match the menu tree, the splash timer must open the main window exactly once, and opening a
 * top-level menu sets the current title. LoadExercise is watched through FakeExercise, registered
 * as "Exercise24" so a type-24 file opens it and its timer starts can be counted. QtTest runs the
 * private slots in declared order and one MainMenuWindow serves them all, so later slots rely on
 * state left behind, chiefly Error Correction 1 loaded as catalogue number 92. The slots after
 * that cover bad files, essay topics, HideAllWindows and maximising.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "app/menu_window.h"
#include "app/screens_window.h"
#include "content/course_plan.h"
#include "content/program_state.h"
#include "support/test_support.h"
#include "ui/child_window_widget.h"
#include "ui/frame_widget.h"

namespace {
// Stands in for an engine window so that loading can be watched.
class FakeExercise : public ChildWindow {
 public:
  using ChildWindow::ChildWindow;
  // Incremented on each Timer1 tick; after a load, exactly one is expected.
  int starts = 0;

 protected:
  void OnTimer1() override { ++starts; }
};

// Walks a QMenu and lists "caption|enabled" for every action under it, depth first.
void Flatten(QMenu* menu, QStringList& out, const QString& indent = "") {
  for (QAction* a : menu->actions()) {
    // Disabled actions get " (off)" and each level adds two spaces, the same format FlattenTree
    // writes, so the two lists compare directly.
    out << indent + a->text() + (a->isEnabled() ? "" : " (off)");
    if (a->menu()) Flatten(a->menu(), out, indent + "  ");
  }
}

// Writes only the children of e, never e itself, with enabledAtStart standing in for isEnabled.
void FlattenTree(const MenuEntry& e, QStringList& out, const QString& indent = "") {
  for (const MenuEntry& c : e.children) {
    out << indent + c.caption + (c.enabledAtStart ? "" : " (off)");
    FlattenTree(c, out, indent + "  ");
  }
}
}  // namespace

// Windows and menus persist across slots; slot order matters.
class MenuTest : public QObject {
  Q_OBJECT
  MessageRecorder messages;
  TempProgramFolder dir;
  // Registers a factory under "Exercise24", so loading a type-24 exercise builds a FakeExercise.
  WindowRegistrar fake{"Exercise24", [](QWidget* p) -> ChildWindow* { return new FakeExercise(p); }};
  MainMenuWindow* menu = nullptr;

  // static_cast is used because the registrar above builds the window under this name.
  FakeExercise* exerciseWindow() { return static_cast<FakeExercise*>(FindChildWindow("Exercise24")); }

 private slots:
  void initTestCase() {
    dir.startOnBundledCourse();
    menu = new MainMenuWindow;
    menu->LoadMainWindow();
    // Running timers until idle lets the start-up chain finish, so the home and start screens are
    // up before the first slot.
    menu->Timer1.setEnabled(true);
    RunTimersUntilIdle();
  }
  void cleanupTestCase() { delete menu; }

  void treeHasEveryEntryInOrder() {
    const QStringList top = {"Grammar",        "Vocabulary", "Idioms",    "Reading",
                             "Use of English", "Writing",    "Listening", "Games and Puzzles",
                             "About Quorvane", "User",       "View"};
    QStringList bar;
    for (QAction* a : menu->menuBar()->actions()) bar << a->text();
    QCOMPARE(bar, top);
    // The built menus match the tree, and a few entries are checked by hand.
    QStringList built, tree;
    // Only menus 0-5, 7 and 9 are compared with the tree.
    for (int n : {0, 1, 2, 3, 4, 5, 7, 9}) Flatten(menu->TopMenu(n), built);
    for (const MenuEntry& e : MenuTree()) FlattenTree(e, tree);
    QCOMPARE(built, tree);
    // Four spaces of indent means a third-level entry.
    QVERIFY(built.contains("    Simple or Continuous ?"));
    QVERIFY(built.contains("Work record (off)"));
    QVERIFY(built.contains("Log in"));
    QCOMPARE(ExerciseCaptions().size(), 130);
    QCOMPARE(ExerciseCaptions().value(49), QString("Up and Down"));
    // A catalogue title can differ from its menu caption.
    QCOMPARE(CatalogTitleFor("Up and Down"), QString("Phrasal Verbs (Up and Down)"));
    QCOMPARE(ExerciseCaptions().last(), QString("Miscellaneous"));
  }

  void splashChainOpensTheMainWindowOnce() {
    StartWindow start;
    int opened = 0;
    start.OpenMainWindow = [&] { ++opened; };
    start.Timer1.setEnabled(true);
    start.show();
    // After 69 steps nothing has opened; the 70th step opens the main window.
    AdvanceTimers(69);
    QCOMPARE(opened, 0);
    AdvanceTimers(1);
    QCOMPARE(opened, 1);
    // The splash hides itself as it opens the main window.
    QVERIFY(!start.isVisible());
    // Any timers left over must not open the main window again.
    RunTimersUntilIdle();
    QCOMPARE(opened, 1);
  }

  void startScreenComesOverTheHomeScreen() {
    QVERIFY(FindChildWindow("HomeScreen")->isVisible());
    QVERIFY(FindChildWindow("StartScreen")->isVisible());
  }

  void openingATopLevelMenuSetsTheTitle() {
    State().CurrentTitle = "Present Simple";
    // popup() emits aboutToShow as a click would, which sets the title to the menu's caption.
    menu->TopMenu(3)->popup(QPoint(10, 10));  // aboutToShow, as a click does
    menu->TopMenu(3)->hide();
    QCOMPARE(State().CurrentTitle, QString("Reading"));
    // The User menu's title follows its caption; the caption is restored below for later slots.
    SetMenuCaption("MenuLevel1_9", "Anna");
    menu->TopLevelOpened(9);
    QCOMPARE(State().CurrentTitle, QString("Anna"));
    SetMenuCaption("MenuLevel1_9", "User");
  }

  void loadingOpensTheWindowOfTheFileType() {
    dir.write("Exercises/Error Correction 1.txt",
              "24,0,Correct the lines.,Use of English:,2\r\nA line.,A line.\r\nTwo.,Two.\r\n0\r\n");
    State().CurrentTitle = "Error Correction 1";
    // Set to true so the test can see loading clear it.
    State().Login.RecordSaved = true;
    LoadExercise();
    QVERIFY(messages.messages.isEmpty());
    QVERIFY(exerciseWindow()->isVisible());
    QVERIFY(!FindChildWindow("StartScreen")->isVisible());
    // Lets the new window's start timer fire once.
    AdvanceTimers(20);
    QCOMPARE(exerciseWindow()->starts, 1);
    // Later slots rely on this load: number 92, type 24, item 2 field 1 "Two.".
    QCOMPARE(menu->Loaded().Number, 92);
    QCOMPARE(State().Login.RecordSaved, false);
    QCOMPARE(menu->Loaded().File.Item(2, 1), QString("Two."));
  }

  // A choice made from the menu bar by keyboard hands the keyboard to the window opened at
  // once, so that keys pressed while it starts do not wander the menus.
  void theOpenedWindowTakesTheKeyboardFromTheMenuBar() {
    menu->show();
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    menu->menuBar()->setFocus(Qt::ShortcutFocusReason);
    QCOMPARE(QApplication::focusWidget(), menu->menuBar());
    State().CurrentTitle = "Error Correction 1";
    LoadExercise();
    QCOMPARE(QApplication::focusWidget(), exerciseWindow());
    // Lets this load's start timer finish before the next slot.
    AdvanceTimers(20);
  }

  void badFilesLeaveTheExerciseOnScreenIntact() {
    struct Case {
      const char* title;
      QByteArray file;  // empty: no file
      const char* words;
    };
    const Case cases[] = {
        {"Error Correction 2", "", "\"Error Correction 2.txt\" is missing"},
        {"Error Correction 3", "24,0,i,p,5\r\na,b\r\n", "line 3: the file ends too early"},
        {"Error Correction 4", "24,0,i,p,200\r\n", "item count 200"},
        {"Error Correction 5", "99,0,i,p,1\r\n", "type 99"},
    };
    // Each bad file must only raise a message; the exercise already loaded stays loaded and on
    // screen.
    for (const Case& c : cases) {
      messages.messages.clear();
      const QString rel = QString("Exercises/") + c.title + ".txt";
      // An empty file field stands for a missing file.
      if (c.file.isEmpty())
        QFile::remove(dir.path() + rel);
      else
        dir.write(rel, c.file);
      State().CurrentTitle = c.title;
      LoadExercise();
      QVERIFY2(messages.last().contains(c.words), qPrintable(messages.last()));
      QCOMPARE(menu->Loaded().Number, 92);
      QCOMPARE(menu->Loaded().File.Item(2, 1), QString("Two."));
      QCOMPARE(menu->Loaded().File.Header.ExerciseType, 24);
      QVERIFY(exerciseWindow()->isVisible());
    }
  }

  void essayTopicsFillColumnOneOnly() {
    // The file uses '+' and '@' where the expected text below has other characters.
    dir.write("Notes/Reports.txt", "2\r\nA report on +5 meals\r\n\"Say @why@, briefly\"\r\n");
    const int number = menu->Loaded().Number;
    // Marks the loaded exercise, to show that topics load into their own slot without touching it.
    menu->Loaded().File.Item(1, 2) = "kept";
    messages.messages.clear();
    menu->OpenEssayTopics("Reports");
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(State().CurrentTitle, QString("Reports"));
    QCOMPARE(menu->Topics().File.Header.ItemCount, 2);
    QCOMPARE(menu->Topics().File.Item(1, 1), QString("A report on ") + QChar(0xA3) + "5 meals");
    QCOMPARE(menu->Topics().File.Item(2, 1), QString("Say \"why\", briefly"));
    QCOMPARE(menu->Loaded().File.Item(1, 2), QString("kept"));
    QCOMPARE(menu->Loaded().Number, number);

    // Declares 3 topics but holds one: a message is shown, and the topic read is still kept.
    dir.write("Notes/Letters.txt", "3\r\nOnly one\r\n");
    menu->OpenEssayTopics("Letters");
    QVERIFY2(messages.last().contains("\"Letters.txt\" could not be read completely"),
             qPrintable(messages.last()));
    QCOMPARE(menu->Topics().File.Item(1, 1), QString("Only one"));
  }

  void aTitleWithoutACatalogueRowKeepsNoNumber() {
    // The number of the exercise loaded before would put its score on another line.
    dir.write("Exercises/Spare Lines.txt", "24,0,i,p,1\r\nA line.,A line.\r\n0\r\n");
    // A number left from an earlier load; it must not carry over to a title with no catalogue row.
    QVERIFY(menu->Loaded().Number != 0);
    State().CurrentTitle = "Spare Lines";
    LoadExercise();
    QVERIFY(exerciseWindow()->isVisible());
    QCOMPARE(menu->Loaded().Number, 0);
  }

  void hidingAllReenablesTheGamesAndClosesNotes() {
    ChildWindow* notes = FindChildWindow("HelpPage1");
    QVERIFY(notes);
    notes->Open();  // as an exercise's Help link leaves it
    // Disabled here so HideAllWindows can be seen to re-enable it.
    SetMenuEnabled("MenuPractice_2", false);
    HideAllWindows();
    QVERIFY(MenuEnabled("MenuPractice_2"));
    QVERIFY(MenuEnabled("MenuPractice_3"));
    QVERIFY(!exerciseWindow()->isVisible());
    QVERIFY(!notes->isVisible());
  }

  void maximisingMovesTheChildren() {
    // Placement values set before maximising; while maximised the children still go to (28, 30),
    // and back to (0, 0) afterwards.
    menu->MainLeft = 300;
    menu->MainTop = 450;
    menu->showMaximized();
    QCOMPARE(FindChildWindow("HomeScreen")->pos(), QPoint(28, 30));
    QCOMPARE(exerciseWindow()->pos(), QPoint(28, 30));  // hidden children move too
    menu->showNormal();
    QCOMPARE(FindChildWindow("HomeScreen")->pos(), QPoint(0, 0));
  }
};

// Builds the application and runs the private slots in order.
QTEST_MAIN(MenuTest)
#include "menu_qtest.moc"
