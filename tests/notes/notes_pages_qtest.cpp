/*
 * Drives the notes pages end to end through the real main menu. Each test fills the shared
 * LoadedExercise, opens a page window by object name with that exercise handed over, and then
 * checks the line boxes, scroll bar, key handling and accessibility table the page builds.
 * FindChildWindow returns the same widget for a given name every time. Several tests therefore
 * reopen one page with a different exercise to show that nothing from the last opening carries
 * over. AdvanceTimers after each opening lets the page finish timer-driven work before any check.
 */
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <memory>

#include "app/menu_window.h"
#include "content/fields.h"
#include "content/program_state.h"
#include "notes/notes_pages_window.h"
#include "support/test_support.h"
#include "ui/frame_widget.h"
#include "ui/line_box_widget.h"
#include "ui/timer.h"
#include "ui/twips.h"

class NotesPagesTest : public QObject {
  Q_OBJECT

  TempProgramFolder folder_;
  // Holds the main window for the whole run; LoadMainWindow runs once in initTestCase, before any
  // test looks a page up.
  std::unique_ptr<MainMenuWindow> menu_;
  LoadedExercise shown_;  // what an exercise's Help hands its notes page

  // The page gets the exercise before Open, since its text is built from shown_. Twenty timer
  // ticks then run whatever the page schedules on opening.
  NotesPageWindow* Open(const QString& name) {
    auto* page = qobject_cast<NotesPageWindow*>(FindChildWindow(name));
    page->HandExercise(&shown_);
    page->Open();
    AdvanceTimers(20);
    return page;
  }
  // Sends the key to whichever child holds focus, or to the page when none does, so it goes where
  // a real press would go.
  static void Key(NotesPageWindow* page, int key) {
    QWidget* target = page->focusWidget() ? page->focusWidget() : page;
    QTest::keyClick(target, static_cast<Qt::Key>(key));
  }
  // As the tests below use them, box 0 is the first column, boxes 1 and 2 the next columns, and
  // box 3 the extra list.
  static LineBox* Box(NotesPageWindow* page, int i) { return page->LabelText[i]; }
  // Visibility is judged against the page window, so a box can be checked as hidden inside a page
  // that is itself closed.
  static bool Shown(QWidget* w) { return w->isVisibleTo(w->window()); }

  // A small exercise of `rows` items (word n, form n, participle n) and a list.
  void LoadExercise(const QString& title, int type, int rows, QStringList extras = {}) {
    // The whole file is reset first so that items or list entries from an earlier test cannot
    // linger. Rows and list entries are 1-based: for example, rows 3 with extras {"up"} gives
    // word1..word3 and ExtraList[1] = "up".
    LoadedExercise& s = shown_;
    s.Title = title;
    s.File = ExerciseFile{};
    s.File.Header.ExerciseType = type;
    s.File.Header.ItemCount = rows;
    for (int r = 1; r <= rows; ++r) {
      s.File.Item(r, 1) = QStringLiteral("word%1").arg(r);
      s.File.Item(r, 2) = QStringLiteral("form%1").arg(r);
      s.File.Item(r, 3) = QStringLiteral("participle%1").arg(r);
    }
    s.File.ExtraCount = static_cast<int>(extras.size());
    for (int i = 0; i < extras.size(); ++i) s.File.ExtraList[i + 1] = extras[i];
  }

 private slots:
  void initTestCase() {
    folder_.startOnBundledCourse();
    menu_ = std::make_unique<MainMenuWindow>();
    menu_->LoadMainWindow();
  }

  // Forty-five rows overflow the page, so the list box starts out of view and appears only near
  // the end of the scroll range. Item (1,2) is set to a word the title's annotations know.
  void wordTableListShowsOnlyAtTheEnd() {
    LoadExercise("Adjectives from Verbs", 1, 45, {"-able", "-ful"});
    shown_.File.Item(1, 2) = "deceptive";
    NotesPageWindow* page = Open("HelpPage1");
    QVERIFY(page->isWindow());
    QCOMPARE(page->LabelTitle->text(), QString("Adjectives from Verbs"));
    QCOMPARE(Box(page, 0)->rows().first(), QString("  word1"));
    QCOMPARE(Box(page, 1)->rows().first(), QString("deceptive / deceitful / deceiving"));
    QCOMPARE(Box(page, 3)->rows(), (QStringList{"  -able", "  -ful"}));
    QVERIFY(page->VScroll1->maximum() > 0);
    QVERIFY(!Shown(Box(page, 3)));

    // End goes to the scroll maximum, where the list shows below the table's last line.
    Key(page, Qt::Key_End);
    QCOMPARE(page->VScroll1->value(), page->VScroll1->maximum());
    QVERIFY(Shown(Box(page, 3)));
    // The list stands below the table's last line, not over it.
    QVERIFY(Box(page, 0)->geometry().bottom() <= Box(page, 3)->y() + Px(15));

    // One step up hides the list again; two page steps down from there bring it back.
    Key(page, Qt::Key_Up);
    QVERIFY(page->VScroll1->value() < page->VScroll1->maximum());
    QVERIFY(!Shown(Box(page, 3)));
    Key(page, Qt::Key_PageDown);
    Key(page, Qt::Key_PageDown);
    QVERIFY(Shown(Box(page, 3)));
    // At Home the first box sits at its top offset of 60.
    Key(page, Qt::Key_Home);
    QCOMPARE(page->VScroll1->value(), 0);
    QCOMPARE(Box(page, 0)->y(), Px(60));

    // Return closes the page, and the list is hidden with it.
    Key(page, Qt::Key_Return);
    QVERIFY(page->isHidden());
    QVERIFY(!Shown(Box(page, 3)));
  }

  // Type 2 asks for the third column. That narrows column 1 to 2445 and shows box 2, with "has "
  // before each participle. The same window is then reopened with type 1 to check that the column
  // is dropped and the width goes back to 4845.
  void wordTableThirdColumnFollowsTheOpener() {
    LoadExercise("Irregular Past Tenses", 2, 3);
    shown_.File.Item(2, 2) = "burnt";
    auto* page = static_cast<HelpPage1Window*>(FindChildWindow("HelpPage1"));
    Open("HelpPage1");
    QVERIFY(Shown(Box(page, 2)));
    QCOMPARE(Box(page, 1)->width(), Px(2445));
    QCOMPARE(Box(page, 2)->rows()[0], QString("has participle1"));
    QCOMPARE(Box(page, 2)->rows()[1], QString("has participle2 / burned"));
    QCOMPARE(Box(page, 1)->rows()[1], QString("burnt / burned"));
    // A listener goes through the notes row by row, across the columns on show.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(page->Picture2);
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleTableInterface* cells = table->tableInterface();
    QCOMPARE(cells->rowCount(), 3);
    QCOMPARE(cells->columnCount(), 3);
    QCOMPARE(table->child(3)->text(QAccessible::Name), QString("word2"));
    QCOMPARE(table->child(4)->text(QAccessible::Name), QString("burnt / burned"));
    QCOMPARE(table->child(5)->text(QAccessible::Name), QString("has participle2 / burned"));
    QCOMPARE(table->child(5)->tableCellInterface()->rowIndex(), 1);
    QCOMPARE(table->indexOfChild(cells->cellAt(1, 2)), 5);
    page->Close();

    // Reusing the same table interface checks that its column count follows the new opening, not
    // the last one.
    LoadExercise("Special Plurals", 1, 3);
    Open("HelpPage1");  // the opener did not ask for the third column this time
    QVERIFY(!Shown(Box(page, 2)));
    QCOMPARE(Box(page, 1)->width(), Px(4845));
    QCOMPARE(cells->columnCount(), 2);
    QCOMPARE(cells->cellAt(2, 1)->text(QAccessible::Name), QString("form3"));
    page->Close();
  }

  // With HelpKind 2 the page reads the notes file named in the header. Quoted fields lose their
  // quotes, @nice@ becomes a quoted word and the + in that line becomes the pound sign, while "3 +
  // 4" is left as it is.
  void notesFileShownAndTroubleNamed() {
    folder_.write("Notes/Word Order.txt",
                  "Adjectives\r\n\"opinion, size, age\"\r\n\"a @nice@ +2 cake\"\r\n3 + 4\r\n");
    LoadExercise("Adverbs Word Order", 10, 5);
    shown_.File.Header.HelpKind = 2;
    shown_.File.Header.NotesFile = "Word Order";
    MessageRecorder messages;
    NotesPageWindow* page = Open("HelpPage2");
    QCOMPARE(Box(page, 0)->rows(), (QStringList{"Adjectives", "opinion, size, age",
                                                QString::fromUtf8("a \"nice\" \u00a32 cake"), "3 + 4"}));
    QVERIFY(!Shown(Box(page, 1)));
    QVERIFY(messages.messages.isEmpty());
    page->Close();

    // A missing file still opens the page, with an empty box, and raises exactly one message
    // naming the file with its extension.
    shown_.File.Header.NotesFile = "Missing Notes";
    Open("HelpPage2");
    QVERIFY(page->isVisible());
    QVERIFY(Box(page, 0)->rows().isEmpty());
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY(messages.last().contains("\"Missing Notes.txt\""));
    page->Close();
  }

  // The leading "2" line is not shown as a topic; only the two topics that follow it reach the
  // box. The file is written in the single-byte encoding the reader expects.
  void essayTopicsWrapAndReturnHome() {
    const QString longTopic =
        "Your town council wants to turn the old railway station into a shopping centre. Write a story that "
        "begins with the day the last train left, and ends with the opening of the new centre, describing "
        "how the people of the town felt about the change.";
    folder_.write("Notes/Narrative Essays.txt",
                  EncodeCp1252("2\r\n\"" + longTopic + "\"\r\nA day to remember\r\n"));
    // Essay topics open from the menu rather than from an exercise, so the title is prefixed and
    // closing returns to the home screen.
    menu_->OpenEssayTopics("Narrative Essays");
    AdvanceTimers(20);
    auto* page = qobject_cast<NotesPageWindow*>(FindChildWindow("HelpPage3"));
    QVERIFY(page->isVisible());
    QCOMPARE(page->LabelTitle->text(), QString("Writing: Essay Topics: Narrative Essays"));
    QCOMPARE(Box(page, 0)->rows(), (QStringList{longTopic, "A day to remember"}));
    // The long topic wraps; the box is as tall as its lines, so nothing is cut off.
    const int lines = Box(page, 0)->lineCount();
    QVERIFY(lines >= 3);
    // The box height follows BoxHeightTwips, 15 plus 240 per line, so three lines give 735.
    QCOMPARE(Box(page, 0)->height(), Px(BoxHeightTwips(lines)));
    QVERIFY(!Shown(page->VScroll1));
    QWidget* home = FindChildWindow("HomeScreen");
    QVERIFY(home->isHidden());
    Key(page, Qt::Key_Enter);
    QVERIFY(page->isHidden());
    QVERIFY(!home->isHidden());

    // Over a "Common Phrases" exercise, closing leaves the exercise on screen.
    HideAllWindows();
    LoadExercise("Common Phrases 3", 12, 60);
    Open("HelpPage3");
    QCOMPARE(Box(page, 0)->rows().first(), QString("  word1"));
    QCOMPARE(Box(page, 1)->rows().first(), QString("form1"));
    QVERIFY(Shown(page->VScroll1));
    // Sixty rows make the page scroll, and its page step is a fifth of the range.
    QCOMPARE(page->VScroll1->pageStep(), page->VScroll1->maximum() / 5);
    page->Close();
    QVERIFY(home->isHidden());
  }

  // The glossary page puts the list above the body. Two list lines plus 240 make 720, so the body
  // starts at 780, and both move up together by the scroll value.
  void glossaryBodyStartsBelowTheList() {
    LoadExercise("Rhyming Slang", 4, 80, {"Cockney", "London"});
    shown_.File.Item(1, 2) = "teeth";
    NotesPageWindow* page4 = Open("HelpPage4");
    QCOMPARE(Box(page4, 1)->rows().first(), QString("teeth (pronounced 'teef')"));
    QVERIFY(Shown(Box(page4, 3)));
    const int listHeight = 2 * 240 + 240;
    QCOMPARE(Box(page4, 3)->y(), Px(60));
    QCOMPARE(Box(page4, 0)->y(), Px(listHeight + 60));
    Key(page4, Qt::Key_PageDown);
    const int v = page4->VScroll1->value();
    // PageDown from 0 moves 8040 less 120, the same step NotesScrollKey's own cases expect.
    QCOMPARE(v, 8040 - 120);
    QCOMPARE(Box(page4, 0)->y(), Px(listHeight + 60 - v));
    QCOMPARE(Box(page4, 3)->y(), Px(60 - v));
    page4->Close();

    // HelpPage5 is opened with a list and then without one on the same window, to show that the
    // body does not keep the earlier list's offset.
    LoadExercise("Up and Down", 12, 8, {"up", "down"});
    NotesPageWindow* page5 = Open("HelpPage5");
    QCOMPARE(page5->width(), Px(12105));
    QVERIFY(Shown(Box(page5, 3)));
    page5->Close();
    // Without a list the body starts at the top, whatever the list's height was before.
    LoadExercise("Other Phrasal Verbs", 12, 8);
    Open("HelpPage5");
    QVERIFY(!Shown(Box(page5, 3)));
    QCOMPARE(Box(page5, 0)->y(), Px(60));
    QCOMPARE(page5->VScroll1->maximum(), 0);
    page5->Close();
  }
};

QTEST_MAIN(NotesPagesTest)
#include "notes_pages_qtest.moc"
