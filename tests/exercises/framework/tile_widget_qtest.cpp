/*
 * Builds a bare board in init and deletes it in cleanup, so every test starts with fresh tiles and
 * places. The tests drive a TileTray by mouse and by keyboard and watch its picked, dropped and
 * tileKey signals. A drop reports the tile's index and the target's index, or -1 when the pointer
 * is over no target. The tray's Offers callback limits which targets keyboard choice can land on.
 */
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "exercises/framework/tile_widget.h"

// A bare board: three drop places and two tiles, with a button before them in the Tab order.
class TileWidgetTest : public QObject {
  Q_OBJECT

  QWidget* board = nullptr;
  QPushButton* before = nullptr;
  // places[q] is target q and tiles[k] is tile k. Both are owned by board, so cleanup only clears
  // the vectors after deleting it.
  std::vector<QFrame*> places;
  std::vector<TileWidget*> tiles;
  TileTray* tray = nullptr;

  QFrame* outline() { return board->findChild<QFrame*>(QStringLiteral("TileOutline")); }
  QFrame* targetMark() { return board->findChild<QFrame*>(QStringLiteral("TargetMark")); }
  static QPoint centre(QWidget* w) { return w->rect().center(); }
  // Maps a widget's centre into board coordinates. Callers turn that back into the dragged label's
  // own coordinates, because QTest mouse events take positions relative to the widget that
  // receives them.
  QPoint onBoard(QWidget* w) { return w->mapTo(board, centre(w)); }

 private slots:
  void init() {
    board = new QWidget;
    board->resize(400, 300);
    before = new QPushButton(QStringLiteral("Before"), board);
    before->setGeometry(10, 10, 80, 25);
    tray = new TileTray(board);
    for (int q = 0; q < 3; ++q) {
      auto* place = new QFrame(board);
      place->setGeometry(10, 50 + 40 * q, 150, 30);
      places.push_back(place);
      // Each target names itself through a callback: target 0 is "Place 1". The tile's accessible
      // name uses this name while a target is chosen.
      tray->AddTarget(q, place, [q] { return QStringLiteral("Place %1").arg(q + 1); });
    }
    const QStringList words = {QStringLiteral("ball"), QStringLiteral("room")};
    for (int k = 0; k < 2; ++k) {
      // Tiles are numbered 0 and 1 in the order they are added; this index is what the picked and
      // dropped signals carry.
      auto* tile = new TileWidget(board, k, QRect(200, 50 + 40 * k, 120, 24));
      tile->SetWord(words[k]);
      tray->AddTile(tile);
      tiles.push_back(tile);
    }
    board->show();
    board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(board));
  }

  void cleanup() {
    delete board;
    places.clear();
    tiles.clear();
  }

  void mouseDragsAnOutlineAndDropsOnTheTargetUnderThePointer() {
    QSignalSpy picked(tray, &TileTray::picked);
    QSignalSpy dropped(tray, &TileTray::dropped);
    QWidget* word = tiles[0]->Label6;
    const QPoint tileAt = tiles[0]->pos();

    QTest::mousePress(word, Qt::LeftButton, {}, centre(word));
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).toInt(), 0);
    QVERIFY(outline()->isVisible());

    // The outline follows the pointer; the tile itself stays.
    const QPoint over = word->mapFrom(board, onBoard(places[1]));
    QTest::mouseMove(word, over);
    // The outline moves by the pointer's offset from where the drag began, the label's centre,
    // added to the tile's own position.
    QCOMPARE(outline()->pos(), tileAt + (over - centre(word)));
    QCOMPARE(tiles[0]->pos(), tileAt);

    QTest::mouseRelease(word, Qt::LeftButton, {}, over);
    QVERIFY(!outline()->isVisible());
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.at(0).at(0).toInt(), 0);
    QCOMPARE(dropped.at(0).at(1).toInt(), 1);

    // On another tile, on the bare board, or outside the window: no target.
    for (QPoint p : {word->mapFrom(board, onBoard(tiles[1])), word->mapFrom(board, QPoint(380, 280)),
                     word->mapFrom(board, QPoint(-50, 10))}) {
      QTest::mousePress(word, Qt::LeftButton, {}, centre(word));
      QTest::mouseMove(word, p);
      QTest::mouseRelease(word, Qt::LeftButton, {}, p);
      // Another tile, empty board space and points outside the window all count as no target, so
      // each drop reports -1.
      QCOMPARE(dropped.last().at(1).toInt(), -1);
    }
  }

  void keyboardPicksChoosesAndDrops() {
    QSignalSpy dropped(tray, &TileTray::dropped);
    // Offers refuses target 1, so choosing by keyboard skips place 2 in both directions.
    tray->Offers = [](int, int target) { return target != 1; };  // place 2 is taken
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tiles[0]);

    QTest::keyClick(tiles[0], Qt::Key_Space);
    QCOMPARE(tray->PickedTile(), 0);
    QVERIFY(tiles[0]->Selected());
    QCOMPARE(tray->ChosenTarget(), 0);
    QVERIFY(targetMark()->isVisible());
    QVERIFY(targetMark()->geometry().contains(places[0]->geometry()));
    QCOMPARE(tiles[0]->accessibleName(), QStringLiteral("ball, to Place 1"));

    // Down from place 1 skips the refused place 2 and lands on place 3; Tab then goes round to
    // place 1, and Up from there wraps to place 3.
    QTest::keyClick(tiles[0], Qt::Key_Down);  // skips the place not offered
    QCOMPARE(tray->ChosenTarget(), 2);
    QCOMPARE(tiles[0]->accessibleName(), QStringLiteral("ball, to Place 3"));
    QTest::keyClick(tiles[0], Qt::Key_Tab);  // round to the first again
    QCOMPARE(tray->ChosenTarget(), 0);
    QCOMPARE(QApplication::focusWidget(), tiles[0]);  // Tab chooses while a tile is picked
    QTest::keyClick(tiles[0], Qt::Key_Up);
    QCOMPARE(tray->ChosenTarget(), 2);

    QTest::keyClick(tiles[0], Qt::Key_Return);
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.at(0).at(0).toInt(), 0);
    QCOMPARE(dropped.at(0).at(1).toInt(), 2);
    QVERIFY(!tiles[0]->Selected());
    QVERIFY(!targetMark()->isVisible());
    QCOMPARE(tiles[0]->accessibleName(), QStringLiteral("ball"));

    // Escape puts it down again without a drop.
    QTest::keyClick(tiles[0], Qt::Key_Enter);
    QCOMPARE(tray->PickedTile(), 0);
    QTest::keyClick(tiles[0], Qt::Key_Escape);
    QCOMPARE(tray->PickedTile(), -1);
    QCOMPARE(dropped.count(), 1);

    // Without a picked tile, Tab goes on to the next tile.
    QTest::keyClick(tiles[0], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tiles[1]);
  }

  void engineTakesTheKeysWhenTargetChoiceIsOff() {
    QSignalSpy picked(tray, &TileTray::picked);
    QSignalSpy keys(tray, &TileTray::tileKey);
    // With target choice off, Space still emits picked but leaves no tile picked, and arrow keys
    // reach the engine as tileKey with the tile's index and the key.
    tray->SetKeyChoosesTarget(false);
    tiles[1]->setFocus();
    QTest::keyClick(tiles[1], Qt::Key_Space);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(tray->PickedTile(), -1);
    QTest::keyClick(tiles[1], Qt::Key_Down);
    QCOMPARE(keys.count(), 1);
    QCOMPARE(keys.at(0).at(0).toInt(), 1);
    QCOMPARE(keys.at(0).at(1).toInt(), int(Qt::Key_Down));

    // A locked tile is disabled, so it no longer takes focus or keys.
    tiles[1]->SetLocked(true);
    QVERIFY(!tiles[1]->isEnabled());
  }
};

QTEST_MAIN(TileWidgetTest)
#include "tile_widget_qtest.moc"
