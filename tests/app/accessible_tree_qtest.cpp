// Every window as a screen reader meets it, through the accessibility tree alone: the window
// has a name, every control that can take the focus has one, no two controls on show share
// one, reading texts are read as text, and results and changes are announced.
#include <QAccessible>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <set>

#include "app/message_dialog.h"
#include "app/user_commands_window.h"
#include "content/exercise_file.h"
#include "content/program_state.h"
#include "exercises/exercise_window_harness.h"
#include "games/hangman_window.h"
#include "pages/text_pages_window.h"
#include "support/test_support.h"
#include "ui/accessible_widget.h"
#include "ui/child_window_widget.h"
#include "ui/frame_widget.h"
#include "ui/line_box_widget.h"
#include "users/change_password_dialog.h"
#include "users/get_name_dialog.h"
#include "users/new_user_form_dialog.h"

namespace {
struct Heard {
  QObject* object;
  QAccessible::Event type;
  QString said;  // what Orca reads out for it, if anything
};
std::vector<Heard> heard;
bool WasAnnounced(QObject* object, QAccessible::Event type) {
  for (const Heard& h : heard)
    if (h.object == object && h.type == type) return true;
  return false;
}

// What Orca reads out although the focus is elsewhere: a notification as it appears. (It
// cannot read the name and description changes Qt 6.4 sends.)
QString Said(QObject* object, QAccessible::Event type) {
  if (type != QAccessible::ObjectShow) return QString();
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  return iface && iface->role() == QAccessible::Notification ? iface->text(QAccessible::Name) : QString();
}

QString Spoken() {
  QStringList said;
  for (const Heard& h : heard)
    if (!h.said.isEmpty()) said << h.said;
  return said.join(" | ");
}

QString Who(QAccessibleInterface* iface) {
  QObject* o = iface->object();
  return QStringLiteral("%1 (%2)").arg(o ? o->objectName() : QString(),
                                       o ? o->metaObject()->className() : "");
}

// What one walk over a window found.
struct Walk {
  QString windowName;
  QStringList unnamed;  // focusable, on show, without a name
  QStringList shared;   // names two enabled controls on show have in common
  QStringList texts;    // reading texts: "name: text"
  std::map<QObject*, QString> names;

  void Visit(QAccessibleInterface* iface) {
    if (!iface || !iface->isValid()) return;
    const auto* widget = qobject_cast<QWidget*>(iface->object());
    if (iface->state().invisible || (widget && !widget->isVisible())) return;
    const QAccessible::State state = iface->state();
    const QString name = iface->text(QAccessible::Name).simplified();
    names[iface->object()] = name;
    if (state.focusable) {
      if (name.isEmpty()) unnamed << Who(iface);
      // Tiles carrying the same word are alike to every learner, so they share a name.
      else if (!state.disabled && seen_.count(name) > 0 && !(widget && widget->inherits("TileWidget")))
        shared << name;
      if (!state.disabled) seen_.insert(name);
    }
    if (QAccessibleTextInterface* text = iface->textInterface(); text && state.readOnly)
      texts << name + QStringLiteral(": ") + text->text(0, text->characterCount()).simplified();
    // A table is read cell by cell, row after row.
    if (QAccessibleTableInterface* table = iface->tableInterface()) {
      QStringList cells;
      for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
          if (QAccessibleInterface* cell = table->cellAt(r, c)) cells << cell->text(QAccessible::Name);
      texts << name + QStringLiteral(": ") + cells.join(u' ').simplified();
    }
    for (int i = 0; i < iface->childCount(); ++i) Visit(iface->child(i));
  }

  explicit Walk(QWidget* window) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
    windowName = iface ? iface->text(QAccessible::Name) : QString();
    Visit(iface);
  }

 private:
  std::set<QString> seen_;
};

// Checks one walk; `what` names the window in a failure.
void Check(const Walk& w, const QString& what) {
  QVERIFY2(!w.windowName.trimmed().isEmpty(), qPrintable(what + ": the window has no name"));
  QVERIFY2(w.unnamed.isEmpty(), qPrintable(what + ": unnamed " + w.unnamed.join(", ")));
  QVERIFY2(w.shared.isEmpty(), qPrintable(what + ": names used twice: " + w.shared.join(" | ")));
  for (const QString& t : w.texts)
    QVERIFY2(!t.startsWith(u':'), qPrintable(what + ": text without a name: " + t));
}

// The first file of each type in the course's Exercises folder, by title.
std::map<int, QString> TitlesByType() {
  std::map<int, QString> titles;
  const QDir folder(State().ExercisesFolder);
  for (const QString& file : folder.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
    QFile f(folder.filePath(file));
    if (!f.open(QIODevice::ReadOnly)) continue;
    const int type =
        QString::fromLatin1(f.read(8)).section(QRegularExpression("[,\r\n]"), 0, 0).trimmed().toInt();
    titles.emplace(type, file.chopped(4));
  }
  return titles;
}
}  // namespace

class AccessibleTreeTest : public QObject, ExerciseWindowHarness {
  Q_OBJECT
  MessageRecorder messages;
  TempProgramFolder dir;

  // Reveals every slot, so that the run's result panel shows; returns the panel on show.
  QWidget* FinishByRevealing() {
    ExerciseFrame* f = frameWindow();
    for (int i = 0; i < static_cast<int>(f->IconBox.size()); ++i) f->RevealAnswer(i);
    RunTimersUntilIdle();
    for (const char* name : {"PagePanel", "FinalPanel", "AnotherPanel", "DonePanel"})
      if (auto* panel = f->findChild<QWidget*>(name); panel && panel->isVisible()) return panel;
    return nullptr;
  }

 private slots:
  void initTestCase() {
    QVERIFY(StartOnBundledCourse(dir, 5));
    WatchAnnouncements([](QObject* o, QAccessible::Event e) { heard.push_back({o, e, Said(o, e)}); });
  }
  void cleanupTestCase() {
    WatchAnnouncements(nullptr);
    delete menu;
  }

  // Every exercise window with a registered form, first on its page and then with its
  // result panel up.
  void exerciseWindowsAreNamedAndTellTheirResult() {
    const std::map<int, QString> titles = TitlesByType();
    for (int type = 1; type <= 25; ++type) {
      form = QStringLiteral("Exercise%1").arg(type);
      if (!RegisteredWindows().count(form)) continue;
      QVERIFY2(titles.count(type), qPrintable(form + ": no exercise of this type in the course"));
      const QString what = form + " (" + titles.at(type) + ")";
      open(titles.at(type));
      Check(Walk(frameWindow()), what);
      if (QTest::currentTestFailed()) return;
      if (type >= 18 && type <= 22) {
        const Walk w(frameWindow());
        QVERIFY2(!w.texts.isEmpty() && w.texts.first().size() > 40,
                 qPrintable(what + ": the reading text is not read"));
      }

      heard.clear();
      QWidget* panel = FinishByRevealing();
      QVERIFY2(panel, qPrintable(what + ": no result panel"));
      const Walk after(frameWindow());
      Check(after, what + " with its result");
      if (QTest::currentTestFailed()) return;
      QVERIFY2(after.names.at(panel).contains("You scored"), qPrintable(what + ": " + after.names.at(panel)));
      QVERIFY2(WasAnnounced(panel, QAccessible::Alert), qPrintable(what + ": the result is not announced"));
      HideAllWindows();
    }
  }

  // What the names say, for a typed slot (also on the next page), a gap in a sentence, a
  // choice and a gap in a text; and the page score line is told when it changes.
  void namesFollowTheContent() {
    const std::map<int, QString> titles = TitlesByType();
    form = "Exercise1";
    open(titles.at(1));
    QCOMPARE(box(2)->accessibleName(), "Answer 3: " + text("Label2_2"));
    QCOMPARE(ok(2)->accessibleName(), QString("OK, question 3"));
    heard.clear();
    type(2, column(2, 2));
    enter(2);
    QCOMPARE(text("Label5"), QString("1 / 20"));
    QVERIFY(WasAnnounced(control<QLabel>("Label5"), QAccessible::NameChanged));
    QVERIFY(FinishByRevealing());
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);  // "More"
    RunTimersUntilIdle();
    QCOMPARE(text("Label3").section('(', 1), QString("21 to 40 of 60)"));
    QCOMPARE(box(2)->accessibleName(), "Answer 3: " + text("Label2_2"));

    form = "Exercise7";
    open(titles.at(7));
    const QString sentence = box(0)->accessibleName();
    QVERIFY2(sentence.startsWith("Answer 1: ") && sentence.contains(" ... ") &&
                 sentence.contains(text("Label6_0")),
             qPrintable(sentence));

    form = "Exercise3";
    open(titles.at(3));
    const auto options = control<QWidget>("Picture2_0")->findChildren<QRadioButton*>();
    QVERIFY(!options.isEmpty());
    for (QRadioButton* option : options) {
      const QString name = option->accessibleName();
      QVERIFY2(name.startsWith(option->text().replace("&&", "&") + ", question 1: "), qPrintable(name));
      QVERIFY2(name.contains(" ... ") && !name.contains("- -"),
               qPrintable(name));  // the drawn gap is read as one
    }

    form = "Exercise22";
    open(titles.at(22));
    const QString gap = box(0)->accessibleName();
    QVERIFY2(gap.startsWith("Gap 1: ") && gap.contains(" ... "), qPrintable(gap));
    HideAllWindows();
  }

  // Each check, reveal and new score is read out while the focus stays in the answer box
  // (or moves on), as one message after the focus has settled.
  void verdictsAreSpoken() {
    form = "Exercise1";
    open(TitlesByType().at(1));
    struct Case {
      const char* what;
      std::function<void()> act;
      QString said;
    };
    const Case cases[] = {
        {"a wrong answer",
         [&] {
           type(0, "zzzz");
           enter(0);
         },
         "question 1, wrong"},
        {"the same wrong answer again", [&] { enter(0); }, "question 1, wrong"},
        {"a right answer and the new score",
         [&] {
           type(2, column(2, 2));
           enter(2);
         },
         "question 3, right first time. Score 1 / 20. Now at Answer 4"},
        {"a reveal", [&] { clickMark(1); }, "question 2, the answer: " + column(1, 2)},
    };
    for (const Case& c : cases) {
      heard.clear();
      c.act();
      QVERIFY2(Spoken().isEmpty(), qPrintable(QString(c.what) + ": told before the focus settled"));
      RunTimersUntilIdle();
      QVERIFY2(Spoken().startsWith(c.said), qPrintable(QString(c.what) + ": heard \"" + Spoken() + "\""));
    }
    HideAllWindows();
  }

  // The games, the notes pages, the text pages and the dialogs.
  void otherWindowsAreNamed() {
    State().CurrentTitle = TitlesByType().at(1);
    LoadExercise();  // the notes pages read the exercise loaded last
    RunTimersUntilIdle();
    struct Case {
      QString what;
      std::function<QWidget*()> open;
      std::function<void(QWidget*)> close;
    };
    auto child = [this](const QString& name) {
      return [this, name]() -> QWidget* {
        ChildWindow* w = FindChildWindow(name);
        w->HandExercise(&loaded());  // the notes pages show the exercise loaded last
        w->Open();
        RunTimersUntilIdle();
        return w;
      };
    };
    auto page = [](const QString& title) {
      return [title]() -> QWidget* {
        State().CurrentTitle = title;
        OpenWindow("Exercise26");
        RunTimersUntilIdle();
        return FindChildWindow("Exercise26");
      };
    };
    auto hide = [](QWidget* w) { w->hide(); };
    auto dialog = [](UserDialog* (*make)()) {
      return [make]() -> QWidget* {
        UserDialog* d = make();
        d->Open();
        RunTimersUntilIdle();
        return d;
      };
    };
    auto cancel = [](QWidget* w) { static_cast<UserDialog*>(w)->Cancel(); };
    State().Login.UserName = "Ann";
    State().WorkRecord.fill(3);
    const Case cases[] = {
        {"Hangman", child("Hangman"), hide},
        {"WordSearch", child("WordSearch"), hide},
        {"HelpPage1", child("HelpPage1"), hide},
        {"HelpPage2", child("HelpPage2"), hide},
        {"HelpPage3", child("HelpPage3"), hide},
        {"HelpPage4", child("HelpPage4"), hide},
        {"HelpPage5", child("HelpPage5"), hide},
        {"Listening", page("Listening"), hide},
        {"About", page("About Quorvane"), hide},
        {"Work record", page("Ann"), hide},
        {"GetName", dialog([]() -> UserDialog* { return GetNameForm(); }), cancel},
        {"NewUserForm", dialog([]() -> UserDialog* { return NewUserForm(); }), cancel},
        {"ChangePassword", dialog([]() -> UserDialog* { return ChangePasswordForm(); }), cancel},
    };
    for (const Case& c : cases) {
      QWidget* w = c.open();
      QVERIFY2(w->isVisible(), qPrintable(c.what));
      const Walk walk(w);
      Check(walk, c.what);
      if (QTest::currentTestFailed()) return;
      if (c.what == "HelpPage1" || c.what == "Work record")
        QVERIFY2(!walk.texts.isEmpty() && walk.texts.first().size() > 20,
                 qPrintable(c.what + ": its text is not read"));
      if (c.what == "GetName") QCOMPARE(walk.windowName, QString("Log in"));
      c.close(w);
    }
    State().Login.UserName.clear();

    // The message box: named, its text heard with "OK", its appearing announced.
    MessageDialog box(menu);
    heard.clear();
    QString name, okHeard;
    QTimer::singleShot(0, &box, [&] {
      const Walk walk(&box);
      Check(walk, "Dialog");  // "OK" is clicked whatever it found
      name = walk.windowName;
      okHeard = box.ComOK->accessibleDescription();
      box.ComOK->click();
    });
    box.Show("The file could not be read.");
    QCOMPARE(name, QString("Message"));
    QCOMPARE(okHeard, QString("The file could not be read."));
    QVERIFY(WasAnnounced(&box, QAccessible::Alert));
  }

  // Hangman tells the word line as it is uncovered and the wrong guesses left.
  void hangmanTellsTheWordLine() {
    auto* hangman = qobject_cast<HangmanWindow*>(FindChildWindow("Hangman"));
    menu->OpenGame(2);
    RunTimersUntilIdle();
    hangman->Combo1->setCurrentIndex(0);
    AdvanceTimers(20);
    QTest::mouseClick(hangman->Command1, Qt::LeftButton);
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(hangman->Label1);
    QVERIFY2(line->text(QAccessible::Name).startsWith("Word: blank"),
             qPrintable(line->text(QAccessible::Name)));
    QCOMPARE(line->text(QAccessible::Description), QString("8 wrong guesses left"));

    const QString word = hangman->Game.SecretWord;
    int wrong = 'A';
    while (word.contains(QChar(wrong))) ++wrong;
    int right = 0;
    for (QChar c : word)
      if (c >= u'A' && c <= u'Z') right = c.unicode();
    heard.clear();
    hangman->PressLetter(wrong);
    AdvanceTimers(900);
    QCOMPARE(line->text(QAccessible::Description), QString("7 wrong guesses left"));
    QVERIFY(WasAnnounced(hangman->Label1, QAccessible::DescriptionChanged));
    hangman->PressLetter(right);
    AdvanceTimers(900);
    QVERIFY2(line->text(QAccessible::Name).contains(QString(QChar(right))),
             qPrintable(line->text(QAccessible::Name)));
    QVERIFY(WasAnnounced(hangman->Label1, QAccessible::NameChanged));
    QVERIFY2(Spoken().startsWith(QString(QChar(wrong)) + " is not in the word. 7 wrong guesses left | " +
                                 QChar(right) + " is in the word. Word: "),
             qPrintable(Spoken()));
    HideAllWindows();
  }
};

QTEST_MAIN(AccessibleTreeTest)
#include "accessible_tree_qtest.moc"
