// The message box quotes course files and typed names: it must show them as written and
// keep its "OK" on the screen however long the text.
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/message_dialog.h"
#include "ui/twips.h"

class MessageDialogTest : public QObject {
  Q_OBJECT

  // Shows the text and runs `look` while the box waits for "OK", which it then presses.
  void show(MessageDialog& box, const QString& text, std::function<void()> look) {
    QTimer::singleShot(0, &box, [&box, look] {
      look();
      QTest::mouseClick(box.ComOK, Qt::LeftButton);
    });
    box.Show(text);
  }

 private slots:
  void markupIsShownAsWritten() {
    QWidget owner;
    MessageDialog box(&owner);
    // Read as markup these would be thirty lines and the box would grow for them.
    show(box, QStringLiteral("line 1: \"%1\" is not a whole number").arg(QString("<br>").repeated(30)),
         [&box] { QCOMPARE(box.height(), Px(2370)); });
  }

  void okStaysOnTheScreen() {
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    MessageDialog box(&owner);
    const QRect screen = owner.screen()->availableGeometry();
    show(box, QString("ten ").repeated(5000), [&box, screen] {
      QVERIFY(box.height() <= screen.height());
      QVERIFY(screen.contains(box.geometry()));
      QVERIFY(box.rect().contains(box.ComOK->geometry()));
    });
  }

  // A folder's path is wider than the designed box: the box widens rather than split it.
  void aPathIsNeverSplit() {
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    MessageDialog box(&owner);
    const QString path = "/srv/quorvane/classroom-seven/learners-records/Users/";
    show(box, "The Users folder set in Quorvane.ini\r\n" + path + "\r\ndoes not exist.", [&box, path] {
      const QLabel* label = box.findChild<QLabel*>("Label1");
      QVERIFY(label->width() > label->fontMetrics().horizontalAdvance(path));
      QVERIFY(box.rect().contains(box.ComOK->geometry()));
      QVERIFY(qAbs(box.ComOK->geometry().center().x() - box.width() / 2) <= 1);
    });
  }
};

QTEST_MAIN(MessageDialogTest)
#include "message_dialog_qtest.moc"
