/*
 * Drives the Exercise15 gapped-letter window: word tiles are dragged by mouse or carried by
 * keyboard onto the dots of a line, judged, and turned into whole lines, and the result panels
 * lead to the next letter or close the window. initTestCase writes two small letters over
 * "Informal Letters 2" and "3" in the temporary program folder, so letterByMouse and
 * lastLetterByKeyboard work on known words and know where each tile's word belongs.
 * bundledLettersFit then opens the remaining bundled letters, reveals every gap, and checks that
 * every label stays clear of the marks and that every word fits its tile. Tiles are TileWidgets
 * named WordBox_<w>, and a TileTray tracks the picked tile and the chosen target line.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QtTest>
#include <array>

#include "exercises/exercise_window_harness.h"
#include "exercises/framework/tile_widget.h"
#include "exercises/reading/gapped_letter.h"
#include "support/test_support.h"
#include "ui/twips.h"

// Exercise15: small letters finished by mouse and by keyboard, the series, and the bundled
// letters laid out in their strips.
class GappedLetterWindowTest : public QObject, ExerciseWindowHarness {
  Q_OBJECT
  MessageRecorder messages;
  // Holds the course the window reads, including the letters written in initTestCase.
  TempProgramFolder dir;

  // Tile w is the tile of the w-th gap from the top, counted from 0.
  TileWidget* tile(int w) { return control<TileWidget>(QStringLiteral("WordBox_%1").arg(w)); }
  QLabel* dots(int k) { return label("Dots", k); }
  QString line(int k) { return label("Label2", k)->text(); }
  // A rule's colour is read from the Window role of its palette: white while nothing is wrong,
  // black round a mark after a wrong drop.
  QColor rule(int j) {
    return control<QWidget>(QStringLiteral("Line1_%1").arg(j))->palette().color(QPalette::Window);
  }
  // The tray tells which tile is picked and which line the keyboard has chosen as its target.
  TileTray* tray() { return frameWindow()->findChild<TileTray*>(); }

  // The drag starts on the tile's Label6, the label that shows the word.
  void drag(int w, QWidget* over, QPoint at) { dragWord(tile(w)->Label6, over, at); }
  void dragTo(int w, int k) { drag(w, dots(k), dots(k)->rect().center()); }

  // By keyboard only: Tab to tile w, pick it, step to the gap of line k, drop.
  void keyDrop(int w, int k) {
    // At most 30 Tabs, so a tile that never takes the focus ends in the QCOMPARE below instead of
    // an endless loop.
    for (int n = 0; n < 30 && QApplication::focusWidget() != tile(w); ++n)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tile(w));
    QTest::keyClick(tile(w), Qt::Key_Space);
    // Down steps the chosen target line by line, at most 20 times, until line k is chosen.
    for (int n = 0; n < 20 && tray()->ChosenTarget() != k; ++n) QTest::keyClick(tile(w), Qt::Key_Down);
    QCOMPARE(tray()->ChosenTarget(), k);
    QTest::keyClick(tile(w), Qt::Key_Return);
  }

  // A letter file of the course's form: lines of before, word, after.
  void writeLetter(const QString& title, std::initializer_list<std::array<const char*, 3>> lines) {
    // Each row with a non-empty middle word counts as one gap; the first header line gives the row
    // count and the next line the gap count, and then the rows follow as quoted Latin-1 fields.
    int gaps = 0;
    QByteArray rows;
    for (const auto& l : lines) {
      rows += QStringLiteral("\"%1\",\"%2\",\"%3\"\r\n").arg(l[0], l[1], l[2]).toLatin1();
      if (*l[1]) ++gaps;
    }
    dir.write("Exercises/" + title + ".txt",
              QStringLiteral("15,0,\"Drag each word to its gap.\",\"Letters:\",%1\r\n%2\r\n")
                      .arg(lines.size())
                      .arg(gaps)
                      .toLatin1() +
                  rows);
  }

 private slots:
  void initTestCase() {
    form = "Exercise15";
    // The letters are written after the course is set up and before any test opens them.
    QVERIFY(StartOnBundledCourse(dir, 7));
    // Seven lines with four gaps, "Thanks", "at", "at" and "fine", so two tiles carry the same
    // word.
    writeLetter("Informal Letters 2", {{"Dear Jo,", "", ""},
                                       {"", "Thanks", "for your card."},
                                       {"Meet me", "at", "the station"},
                                       {"or", "at", "home, as you like."},
                                       {"Is Friday", "fine", "?"},
                                       {"Love,", "", ""},
                                       {"Sam", "", ""}});
    // Five lines with three gaps: "complain", "cold" and "faithfully".
    writeLetter("Informal Letters 3", {{"Dear Sir or Madam,", "", ""},
                                       {"I am writing to", "complain", "about my stay."},
                                       {"The room was", "cold", "."},
                                       {"Yours", "faithfully", ","},
                                       {"A. Smith", "", ""}});
  }
  void cleanupTestCase() { delete menu; }

  void letterByMouse() {
    open("Informal Letters 2");
    QCOMPARE(text("Label3"), QString("Letters: Informal Letters 2"));
    QCOMPARE(text("Label4"), QString("Drag each word to its gap."));
    // The four tile positions form a set of four, so no two tiles share a cell; tile 4 stays
    // hidden, as there are only four gaps.
    QSet<QPoint> cells;
    for (int w = 0; w < 4; ++w) {
      QVERIFY(tile(w)->isVisible());
      QVERIFY(tile(w)->y() > control<QWidget>("QuestionBox_0")->geometry().bottom());
      cells.insert(tile(w)->pos());
    }
    QCOMPARE(cells.size(), 4);
    QVERIFY(!tile(4)->isVisible());
    QCOMPARE(tile(1)->Word(), QString("at"));
    QCOMPARE(tile(2)->Word(), QString("at"));
    QVERIFY(!dots(0)->isVisible() && !control<QWidget>("IconBox_0")->isVisible());
    QVERIFY(!label("Label2", 7)->isVisible());
    QCOMPARE(mark(1), QString("QuestionMark.bmp"));
    // Dots at the left edge when the line begins with its gap; "?" stands closer to them.
    QCOMPARE(dots(1)->x(), Px(kLetterEdge));
    QVERIFY(qAbs(label("Label8", 2)->x() - dots(2)->x() - Px(kLetterDotsWidth + kLetterSpace)) <= 1);
    QVERIFY(qAbs(label("Label8", 4)->x() - dots(4)->x() - Px(kLetterDotsWidth)) <= 1);
    for (int j = 0; j <= 15; ++j) QCOMPARE(rule(j), QColor(Qt::white));

    // Wrong: the tile stays in its cell and the rules round the mark turn black.
    const QPoint cell3 = tile(3)->pos();
    dragTo(3, 2);
    QCOMPARE(mark(2), QString("Face3.bmp"));
    QCOMPARE(rule(2), QColor(Qt::black));
    QCOMPARE(rule(3), QColor(Qt::black));
    QCOMPARE(rule(4), QColor(Qt::white));
    QCOMPARE(tile(3)->pos(), cell3);
    QVERIFY(tile(3)->isVisible());
    // Onto another tile's border, or onto the text beside the gap: nothing.
    drag(1, tile(3), QPoint(0, 0));
    drag(1, label("Label2", 3), QPoint(2, 2));
    QVERIFY(tile(1)->isVisible());
    QCOMPARE(mark(3), QString("QuestionMark.bmp"));

    // A reveal uses up one "at" only, so the other fills the second gap.
    clickMark(3);
    QCOMPARE(mark(3), QString("Face1.bmp"));
    QCOMPARE(line(3), QString("or at home, as you like."));
    QVERIFY(!dots(3)->isVisible() && !label("Label8", 3)->isVisible());
    QVERIFY(tile(1)->isVisible() != tile(2)->isVisible());
    const int otherAt = tile(1)->isVisible() ? 1 : 2;
    dragTo(otherAt, 2);
    QCOMPARE(mark(2), QString("Face1.bmp"));  // right after a wrong try: no point
    QCOMPARE(line(2), QString("Meet me at the station"));
    QVERIFY(!tile(otherAt)->isVisible());

    dragTo(0, 1);
    QCOMPARE(mark(1), QString("Face2.bmp"));
    QCOMPARE(line(1), QString("Thanks for your card."));
    QVERIFY(!panel("AnotherPanel")->isVisible());
    dragTo(3, 4);
    QCOMPARE(line(4), QString("Is Friday fine?"));
    QVERIFY(panel("AnotherPanel")->isVisible());
    QVERIFY(!panel("DonePanel")->isVisible());
    QCOMPARE(text("Label9"), QString("You scored 2 out of 4"));
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("ComYes"));

    // "Yes" opens the next letter of the series.
    QTest::mouseClick(control<QPushButton>("ComYes"), Qt::LeftButton);
    // Lets the opening of the next letter, run by timers, finish before the new window is checked.
    RunTimersUntilIdle();
    QCOMPARE(State().CurrentTitle, QString("Informal Letters 3"));
    QVERIFY(frameWindow()->isVisible());
    QCOMPARE(text("Label3"), QString("Letters: Informal Letters 3"));
    // While its gap is open, a line shows only the text before it.
    QCOMPARE(line(1), QString("I am writing to"));
    for (int j = 0; j <= 15; ++j) QCOMPARE(rule(j), QColor(Qt::white));
    QVERIFY(messages.messages.isEmpty());
  }

  // The last letter of a series by keyboard alone: "All done" and "OK".
  void lastLetterByKeyboard() {
    open("Informal Letters 3");
    QVERIFY(qobject_cast<TileWidget*>(QApplication::focusWidget()));
    QCOMPARE(tile(1)->Word(), QString("cold"));
    keyDrop(1, 1);
    QCOMPARE(mark(1), QString("Face3.bmp"));
    QCOMPARE(QApplication::focusWidget(), tile(1));
    // Escape puts a picked tile down again.
    QTest::keyClick(tile(1), Qt::Key_Space);
    // Space picks tile 1 and Escape leaves no tile picked, with no mark changed.
    QCOMPARE(tray()->PickedTile(), 1);
    QTest::keyClick(tile(1), Qt::Key_Escape);
    QCOMPARE(tray()->PickedTile(), -1);
    QCOMPARE(mark(2), QString("QuestionMark.bmp"));

    keyDrop(0, 1);
    QCOMPARE(mark(1), QString("Face1.bmp"));
    QCOMPARE(line(1), QString("I am writing to complain about my stay."));
    auto* focus = qobject_cast<TileWidget*>(QApplication::focusWidget());
    QVERIFY(focus && focus->isVisible());  // the used-up tile hands the focus on
    keyDrop(1, 2);
    QCOMPARE(line(2), QString("The room was cold."));
    keyDrop(2, 3);
    QCOMPARE(line(3), QString("Yours faithfully,"));
    QVERIFY(panel("DonePanel")->isVisible());
    QVERIFY(!panel("AnotherPanel")->isVisible());
    QCOMPARE(text("AllDoneLine"), QString("All done"));
    QCOMPARE(text("Label7"), QString("You scored 2 out of 3"));
    // On the last letter of the series the focus goes to Command2, and Return on it closes the
    // window.
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("Command2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!frameWindow()->isVisible());
  }

  // The bundled letters: every text stands clear of the marks, gapped and whole, the words
  // fit their tiles, and the series ends after the third letter.
  void bundledLettersFit() {
    for (const char* series : {"Informal Letters", "Formal Letters"}) {
      for (int n = 1; n <= 3; ++n) {
        const QString title = QStringLiteral("%1 %2").arg(series).arg(n);
        // "Informal Letters 2" and "3" were overwritten in initTestCase, so only "Informal Letters
        // 1" and the three "Formal Letters" are checked here.
        if (title.startsWith("Informal") && n > 1) continue;  // replaced above by small letters
        open(title);
        const int lines = loaded().File.Header.ItemCount;
        const int markLeft = control<QWidget>("IconBox_0")->x();
        // Each visible, non-empty label of line k must end left of the first mark and be wide
        // enough for its text; visible dots must start right of the text before them.
        auto clear = [&](int k) {
          for (const char* name : {"Label2", "Dots", "Label8"}) {
            QLabel* l = label(name, k);
            if (!l->isVisibleTo(frameWindow()) || l->text().isEmpty()) continue;
            QVERIFY2(l->geometry().right() < markLeft, qPrintable(title + ": " + l->text()));
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(), qPrintable(l->text()));
          }
          if (label("Dots", k)->isVisibleTo(frameWindow()) && !label("Label2", k)->text().isEmpty())
            QVERIFY(label("Dots", k)->x() > label("Label2", k)->geometry().right());
        };
        // Counts tiles until the first hidden one, at most 12; each word must be narrower than the
        // label that shows it.
        for (int w = 0; w < 12 && tile(w)->isVisibleTo(frameWindow()); ++w)
          QVERIFY2(
              tile(w)->Label6->fontMetrics().horizontalAdvance(tile(w)->Word()) < tile(w)->Label6->width(),
              qPrintable(tile(w)->Word()));
        for (int k = 0; k < lines; ++k) clear(k);
        // Every open gap is revealed, then the same checks run again on the whole lines.
        for (int k = 0; k < lines; ++k)
          if (dots(k)->isVisible()) clickMark(k);
        for (int k = 0; k < lines; ++k) clear(k);
        for (int w = 0; w < 12; ++w) QVERIFY(!tile(w)->isVisibleTo(frameWindow()));
        QCOMPARE(panel("DonePanel")->isVisible(), n == 3);
        QCOMPARE(panel("AnotherPanel")->isVisible(), n != 3);
        // All gaps were revealed, so the score is 0 out of the run's question count; the third
        // letter of a series shows DonePanel, the others AnotherPanel.
        QCOMPARE(text(n == 3 ? "Label7" : "Label9"),
                 QStringLiteral("You scored 0 out of %1").arg(textWindow()->Run.QuestionCount));
        // Command2 on the last letter and "No" on the others both hide the window.
        QTest::mouseClick(control<QPushButton>(n == 3 ? "Command2" : "ComNo"), Qt::LeftButton);
        QVERIFY(!frameWindow()->isVisible());
      }
    }
    // No message was recorded while any letter was opened or worked through.
    QVERIFY(messages.messages.isEmpty());
  }
};

QTEST_MAIN(GappedLetterWindowTest)
#include "gapped_letter_qtest.moc"
