#include <QtTest>

#include "exercises/exercise_window_harness.h"
#include "support/test_support.h"

// The Help box from the keyboard: where it opens notes, F1 and Tab reach it and Escape closes
// the notes, giving the keyboard back; where it opens nothing, it is greyed and passed over.
class HelpKeysTest : public QObject, ExerciseWindowHarness {
  Q_OBJECT
  TempProgramFolder dir;

  static QWidget* focus() { return QApplication::focusWidget(); }
  ChildWindow* shownNotes() {
    for (int kind = 1; kind <= 5; ++kind)
      if (ChildWindow* page = FindChildWindow(QStringLiteral("HelpPage%1").arg(kind)); page->isVisible())
        return page;
    return nullptr;
  }
  // Tab from the focus, once round the window; whether it stops on `target`.
  bool tabReaches(QWidget* target) {
    QWidget* start = focus();
    for (int i = 0; i < 200; ++i) {
      QTest::keyClick(focus(), Qt::Key_Tab);
      if (focus() == target) return true;
      if (focus() == start) return false;
    }
    return false;
  }
  void closeWith(int key, ChildWindow* page, QWidget* back) {
    QTRY_VERIFY(page->isAncestorOf(focus()));
    QTest::keyClick(focus(), Qt::Key(key));
    QVERIFY(!page->isVisible());
    QTRY_COMPARE(focus(), back);
  }

 private slots:
  void initTestCase() { QVERIFY(StartOnBundledCourse(dir, 3)); }
  void cleanupTestCase() { delete menu; }

  void helpFromTheKeyboard() {
    const struct {
      const char* form;
      const char* title;
      const char* page;  // null: no notes
    } cases[] = {
        {"Exercise1", "Adjectives from Nouns", "HelpPage1"},
        {"Exercise1", "Simple Past Irregular", "HelpPage2"},
        {"Exercise2", "Comparative and Superlative", nullptr},
        {"Exercise11", "Add One Letter", nullptr},
    };
    for (const auto& c : cases) {
      form = c.form;
      open(c.title);
      QWidget* help = control<QWidget>("HelpLabel");
      QLineEdit* first = box(0);
      QTRY_COMPARE(focus(), first);
      QTest::keyClick(first, Qt::Key_F1);
      if (!c.page) {
        QVERIFY2(!shownNotes(), c.title);
        QVERIFY(!help->isEnabled());
        QVERIFY(help->palette().color(QPalette::Disabled, QPalette::WindowText) != QColor(Qt::white));
        QVERIFY2(!tabReaches(help), c.title);
        continue;
      }
      ChildWindow* page = FindChildWindow(c.page);
      QVERIFY2(page->isVisible(), c.title);
      closeWith(Qt::Key_Escape, page, first);

      // Tab stops on the Help box, Space opens the notes, Enter closes them.
      QVERIFY2(tabReaches(help), c.title);
      QTest::keyClick(help, Qt::Key_Space);
      QVERIFY(page->isVisible());
      closeWith(Qt::Key_Return, page, help);
    }
  }
};

QTEST_MAIN(HelpKeysTest)
#include "help_keys_qtest.moc"
