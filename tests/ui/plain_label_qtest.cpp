/*
 * Checks PlainLabel against a plain QLabel by grabbing both into images and comparing them pixel
 * for pixel. SetUp gives both labels the same font, palette, alignment, enabled state and size
 * before the text. Picture converts each grab to one format so only pixels are compared. The cases
 * cover alignment, clipping, disabled and non-ASCII text, padding, an empty label and a two-line
 * one, then changes made after a first paint and text drawn ahead.
 */
#include <QImage>
#include <QtTest>

#include "ui/house_style.h"
#include "ui/plain_label_widget.h"

// The page's one-line labels keep their laid-out text; what they show must stay exactly
// what a QLabel shows, pixel for pixel, and change with the text, the font and the state.
class PlainLabelTest : public QObject {
  Q_OBJECT

  struct Look {
    QString text;
    Qt::Alignment align;
    // Font size in points, passed to Verdana.
    double points;
    bool bold;
    bool enabled;
    // The size the label is resized to before painting.
    QSize size;
  };

  // The text is set last, after everything that affects how it is laid out.
  static void SetUp(QLabel* label, const Look& look) {
    label->setFont(Verdana(look.points, look.bold));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(look.align);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    label->setPalette(pal);
    label->setEnabled(look.enabled);
    label->resize(look.size);
    label->setText(look.text);
  }

  // Both grabs are converted to RGB32, so a difference in image format alone cannot fail the
  // comparison.
  static QImage Picture(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

 private slots:
  void paintsAsQLabelDoes() {
    const Look looks[] = {
        {"quick (adverb)", Qt::AlignLeft | Qt::AlignVCenter, 9.75, false, true, {200, 24}},
        {"12", Qt::AlignRight | Qt::AlignVCenter, 9.75, false, true, {30, 24}},
        {"You scored 17 out of 20", Qt::AlignCenter, 12, true, true, {240, 30}},
        {"Vocabulary: Nouns from Verbs 1 (1 to 20 of 22)",
         Qt::AlignLeft | Qt::AlignTop,
         12,
         true,
         true,
         {600, 25}},
        {"far too long a line for so narrow a label", Qt::AlignCenter, 9.75, false, true, {90, 20}},
        {"a greyed answer", Qt::AlignRight | Qt::AlignBottom, 9.75, false, false, {160, 28}},
        {"caf\u00e9 \u2019s na\u00efve", Qt::AlignHCenter | Qt::AlignBottom, 11, false, true, {150, 22}},
        {"  padded  ", Qt::AlignRight | Qt::AlignVCenter, 9.75, false, true, {120, 20}},
        {"", Qt::AlignLeft, 9.75, false, true, {50, 20}},
        // Left to QLabel: two lines.
        {"two\nlines", Qt::AlignLeft, 9.75, false, true, {80, 40}},
    };
    for (const Look& look : looks) {
      QLabel plain;
      PlainLabel kept;
      SetUp(&plain, look);
      SetUp(&kept, look);
      // The case's text is the failure message, naming which look differed.
      QVERIFY2(Picture(&kept) == Picture(&plain), qPrintable(look.text));
    }
  }

  void followsItsTextAndFont() {
    QLabel plain;
    PlainLabel kept;
    const Look look{"first", Qt::AlignLeft | Qt::AlignVCenter, 9.75, false, true, {200, 24}};
    SetUp(&plain, look);
    SetUp(&kept, look);
    (void)Picture(&kept);  // laid out once
    // Both labels get the same changes after the first paint, so the layout PlainLabel keeps must
    // be redone for the new text and font.
    for (QLabel* label : {static_cast<QLabel*>(&plain), static_cast<QLabel*>(&kept)}) {
      label->setText(QStringLiteral("second, longer"));
      label->setFont(Verdana(12));
    }
    QCOMPARE(Picture(&kept), Picture(&plain));
  }

  // A line drawn ahead is not shown until it is set, and then shows as QLabel shows it.
  void drawsAheadWithoutShowing() {
    QLabel plain;
    PlainLabel kept;
    const Look look{"Nouns from Verbs 1 (1 to 20 of 22)", Qt::AlignCenter, 9.75, false, true, {600, 25}};
    SetUp(&plain, look);
    SetUp(&kept, look);
    (void)Picture(&kept);
    const QString next = QStringLiteral("Nouns from Verbs 1 (21 to 22 of 22)");
    // DrawAhead leaves text() and the painted image as they were.
    kept.DrawAhead(next);
    QCOMPARE(kept.text(), look.text);
    QCOMPARE(Picture(&kept), Picture(&plain));
    plain.setText(next);
    // Once set, the drawn-ahead text must paint as QLabel paints it.
    kept.setText(next);
    QCOMPARE(Picture(&kept), Picture(&plain));
  }
};

QTEST_MAIN(PlainLabelTest)
#include "plain_label_qtest.moc"
