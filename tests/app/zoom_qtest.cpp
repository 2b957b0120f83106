#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTextEdit>
#include <QtTest>

#include "exercises/exercise_window_harness.h"
#include "exercises/framework/tile_widget.h"
#include "exercises/reading/reading_text_widget.h"
#include "support/test_support.h"
#include "ui/twips.h"
#include "ui/zoom.h"

// The zoom: the main window fits every work area, and a zoom in the middle of an exercise,
// a drag or a reading text changes sizes only.
class ZoomTest : public QObject, ExerciseWindowHarness {
  Q_OBJECT
  MessageRecorder messages;
  TempProgramFolder dir;

  static void press(int key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier); }

  // The outer frame the window takes with a usual title bar and borders.
  QRect frameWithTitle() const {
    const ZoomRule::Decoration room;
    return QRect(menu->pos(), menu->size() + QSize(room.width, room.height));
  }

  // Every widget of the window, with its place and font size.
  QStringList layoutOf(QWidget* top) {
    QStringList out;
    for (QWidget* w : top->findChildren<QWidget*>()) {
      const QRect g = w->geometry();
      out << QStringLiteral("%1 %2,%3 %4x%5 %6")
                 .arg(w->objectName())
                 .arg(g.x())
                 .arg(g.y())
                 .arg(g.width())
                 .arg(g.height())
                 .arg(w->font().pointSizeF());
    }
    return out;
  }

  void zoomTo(double zoom) {
    for (int n = 0; n < 20 && Zoom() < zoom - 0.001; ++n) press(Qt::Key_Equal);
    for (int n = 0; n < 20 && Zoom() > zoom + 0.001; ++n) press(Qt::Key_Minus);
    QCOMPARE(Zoom(), zoom);
  }

 private slots:
  void initTestCase() {
    QVERIFY(StartOnBundledCourse(dir, 5));
    QCOMPARE(Zoom(), 1.0);  // the test screen has room for more: the usual size is kept
  }
  void cleanupTestCase() { delete menu; }
  void cleanup() {
    menu->ActualSize();
    QCOMPARE(Zoom(), 1.0);
  }

  void mainWindowFitsTheWorkArea_data() {
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<double>("zoom");
    QTest::newRow("1366x768, panel below") << QRect(0, 0, 1366, 728) << 0.0;
    QTest::newRow("1280x720, panel above") << QRect(0, 40, 1280, 680) << 0.0;
    QTest::newRow("1920x1080 at 150%, panel below") << QRect(0, 0, 1280, 693) << 0.0;
    QTest::newRow("1920x1080 at 200%, panel below") << QRect(0, 0, 960, 520) << 0.0;
    QTest::newRow("1600x1000 at 150%, panel left") << QRect(40, 0, 1027, 667) << 0.0;
    QTest::newRow("1920x1080, panel below") << QRect(0, 0, 1920, 1040) << 1.0;
    QTest::newRow("second screen to the right") << QRect(1920, 0, 1366, 728) << 0.0;
  }
  // At start (centred) and after a move to that screen (kept where it was, pulled inside).
  void mainWindowFitsTheWorkArea() {
    QFETCH(QRect, workArea);
    QFETCH(double, zoom);
    for (bool keepPlace : {false, true}) {
      menu->move(-300, -200);
      menu->FitInto(workArea, keepPlace);
      QVERIFY2(workArea.contains(frameWithTitle()), qPrintable(QStringLiteral("zoom %1").arg(Zoom())));
      if (zoom > 0) QCOMPARE(Zoom(), zoom);
      QVERIFY(Zoom() <= 1.0);
      // The menu bar and the whole resting screen are on the window, nothing cut off.
      QVERIFY(menu->rect().contains(menu->menuBar()->geometry()));
      QWidget* home = FindChildWindow("HomeScreen");
      QVERIFY(menu->Area()->rect().contains(home->geometry()));
      QVERIFY(menu->rect().contains(QRect(menu->Area()->mapTo(menu, home->pos()), home->size())));
    }
    // And on the screen the window stands on.
    menu->FitInto(menu->screen()->availableGeometry(), false);
    QVERIFY(menu->screen()->availableGeometry().contains(frameWithTitle()));
  }

  // A page half done: typed answers, marks and score stay through a zoom in and out; the
  // window comes back to the very pixels it had.
  void zoomKeepsAHalfDoneExercise() {
    form = "Exercise1";
    open("Nouns from Verbs 1");
    type(box(0), column(0, 2));
    QTest::keyClick(box(0), Qt::Key_Return);
    type(box(1), "wrongness");
    QTest::keyClick(box(1), Qt::Key_Return);
    type(box(2), "half typ");
    box(2)->setFocus();
    QCOMPARE(mark(0), QString("Face2.bmp"));
    QCOMPARE(mark(1), QString("Face3.bmp"));
    const QString score = text("Label5");
    const QStringList before = layoutOf(frameWindow());
    const int boxWidth = box(2)->width();
    QCOMPARE(QApplication::focusWidget(), box(2));

    press(Qt::Key_Equal);
    QCOMPARE(Zoom(), 1.1);
    zoomTo(2.0);
    QCOMPARE(mark(0), QString("Face2.bmp"));
    QCOMPARE(mark(1), QString("Face3.bmp"));
    QCOMPARE(mark(2), QString("QuestionMark.bmp"));
    QCOMPARE(box(1)->text(), QString("wrongness"));
    QCOMPARE(box(2)->text(), QString("half typ"));
    QCOMPARE(text("Label5"), score);
    QCOMPARE(QApplication::focusWidget(), box(2));
    QVERIFY(qAbs(box(2)->width() - 2 * boxWidth) <= 1);
    QCOMPARE(box(2)->font().pointSizeF(), 2 * 9.75);
    QCOMPARE(control<QLabel>("IconBox_0")->pixmap().deviceIndependentSize(),
             QSizeF(control<QLabel>("IconBox_0")->size()));  // the mark fills its box
    QVERIFY(menu->screen()->availableGeometry().contains(frameWithTitle()));

    // The page goes on at this zoom: a right answer still scores.
    type(box(2), column(2, 2));
    QTest::keyClick(box(2), Qt::Key_Return);
    QCOMPARE(mark(2), QString("Face2.bmp"));
    QCOMPARE(text("Label5"), QString("2 / 20"));
    zoomTo(1.0);
    QStringList after = layoutOf(frameWindow());
    QCOMPARE(after, before);
  }

  // Tiles keep their places, and a drop lands on the question it is let go over, at its edge too.
  void tileDropsLandWhereDropped() {
    form = "Exercise4";
    open("Compound Nouns");
    auto tile = [this](int k) { return control<TileWidget>(QStringLiteral("WordBox_%1").arg(k)); };
    auto dropPlace = [this](int q) { return control<QWidget>(QStringLiteral("DropPlace_%1").arg(q)); };
    dragWord(tile(0)->Label6, dropPlace(0), dropPlace(0)->rect().center());
    QCOMPARE(mark(0), QString("Face2.bmp"));
    const QPoint home5 = tile(5)->pos();

    zoomTo(2.0);
    QVERIFY(qAbs(tile(5)->x() - 2 * home5.x()) <= 1 && qAbs(tile(5)->y() - 2 * home5.y()) <= 1);
    QCOMPARE(mark(0), QString("Face2.bmp"));
    dragWord(tile(1)->Label6, dropPlace(1), QPoint(2, dropPlace(1)->height() - 2));
    QCOMPARE(mark(1), QString("Face2.bmp"));
    dragWord(tile(5)->Label6, dropPlace(3), QPoint(dropPlace(3)->width() - 2, 1));
    QCOMPARE(mark(3), QString("Face3.bmp"));
    QCOMPARE(mark(2), QString("QuestionMark.bmp"));
    QCOMPARE(mark(4), QString("QuestionMark.bmp"));
    QVERIFY(text("Label5").startsWith("2 / 12"));
  }

  // A reading text stays at the same point of the text.
  void readingTextKeepsItsPlace() {
    form = "Exercise19";
    open("Four Cities");
    auto* panel = frameWindow()->findChild<ReadingTextPanel*>();
    QVERIFY(panel);
    panel->ShowText(QStringList(4, panel->Text()).join("\r\n"));  // long enough to scroll
    QScrollBar* bar = panel->VScroll1;
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum() / 2);
    const int at = bar->value();
    const double share = double(at) / bar->maximum();
    zoomTo(2.0);
    QVERIFY2(qAbs(double(bar->value()) / bar->maximum() - share) < 0.03,
             qPrintable(QStringLiteral("%1 of %2").arg(bar->value()).arg(bar->maximum())));
    zoomTo(1.0);
    QVERIFY(qAbs(bar->value() - at) <= 2);
  }

  // The choice is the learner's own setting, used next time; "to fit" and a damaged value too.
  void theChoiceIsKeptForNextTime() {
    zoomTo(1.5);
    QCOMPARE(ReadChosenZoom(), 1.5);
    QCOMPARE(menu->ChosenZoom(), 1.5);
    QCOMPARE(StartZoom(menu->screen()), 1.5);
    menu->ZoomToFit();
    QCOMPARE(ReadChosenZoom(), 0.0);
    QVERIFY(qAbs(Zoom() - menu->LargestZoomFor(menu->screen()->availableGeometry())) <= 0.011);
    QVERIFY(Zoom() > 2.0);
    for (const char* damaged : {"large", "12", "-1"}) {
      QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quorvane", "Quorvane")
          .setValue("View/Zoom", damaged);
      QCOMPARE(ReadChosenZoom(), 1.0);
    }
  }

  // F10 opens the menu bar at any zoom.
  void f10OpensTheMenuBar() {
    menu->ZoomOut();
    QTest::keyClick(menu, Qt::Key_F10);
    QCOMPARE(menu->menuBar()->activeAction(), menu->menuBar()->actions().first());
    QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : menu->menuBar(),
                    Qt::Key_Escape);
  }
};

QTEST_MAIN(ZoomTest)
#include "zoom_qtest.moc"
