/*
 * Paints the splash, home and start pictures at their 100% layout, from a few helpers: an
 * open-book emblem, speech bubbles and a gradient backdrop scattered with faint words. The texts
 * drawn are kept as constants, so HomePictureWords and StartPictureWords can give a screen reader
 * the same words the pictures show.
 */
#include "app/pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "ui/house_style.h"

namespace {
// The pictures are laid out at 100%; their windows scale the painter to the zoom.
QFont PictureFont(double points, bool bold = false) {
  QFont f(HouseFamily(QStringLiteral("Verdana")));
  // A fractional point size keeps half sizes such as 10.5.
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

// These are references to House's colours.
const QColor& kNavy = House::kNavy;
const QColor& kCyan = House::kCyan;

// An open book, the program's emblem.
void drawBook(QPainter& p, QRectF r) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const double w = r.width(), h = r.height();
  QPainterPath left, right;
  // The left page runs from the spine, 18% down, curves out to the outer edge, drops to 5% above
  // the bottom and curves back to the spine's foot; in a 220 by 140 rectangle at the origin it
  // starts at (110, 25.2).
  left.moveTo(r.left() + w * 0.5, r.top() + h * 0.18);
  left.cubicTo(r.left() + w * 0.35, r.top() + h * 0.05, r.left() + w * 0.12, r.top() + h * 0.08, r.left(),
               r.top() + h * 0.15);
  left.lineTo(r.left(), r.bottom() - h * 0.05);
  left.cubicTo(r.left() + w * 0.12, r.bottom() - h * 0.14, r.left() + w * 0.35, r.bottom() - h * 0.15,
               r.left() + w * 0.5, r.bottom());
  left.closeSubpath();
  QTransform mirror;
  // This maps x to 2·left + w − x, a reflection about the centre line; with left 10 and w 200, x =
  // 10 becomes 210, the right edge.
  mirror.translate(r.left() * 2 + w, 0);
  mirror.scale(-1, 1);
  right = mirror.map(left);
  // The outline thickens with the width but stays at least 2; a 220-wide book gets about 3.67.
  p.setPen(QPen(kNavy, std::max(2.0, w / 60)));
  p.setBrush(Qt::white);
  p.drawPath(left);
  p.drawPath(right);
  p.setPen(QPen(QColor(0x80, 0x90, 0xC0), std::max(1.0, w / 120)));
  // Five ruled lines per page, from 33% to 77% of the height, each falling 3% toward the spine.
  for (int i = 1; i <= 5; ++i) {
    double y = r.top() + h * (0.22 + i * 0.11);
    p.drawLine(QPointF(r.left() + w * 0.08, y), QPointF(r.left() + w * 0.42, y + h * 0.03));
    p.drawLine(QPointF(r.right() - w * 0.08, y), QPointF(r.right() - w * 0.42, y + h * 0.03));
  }
  p.restore();
}

void drawBubble(QPainter& p, QRectF r, const QColor& fill, const QString& text, double points) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  path.addRoundedRect(r, r.height() / 3, r.height() / 3);
  QPolygonF tail;
  // The tail starts 2 pixels inside the box, so it overlaps it; simplified() merges the two into
  // one outline, which is stroked without a seam.
  tail << QPointF(r.left() + r.width() * 0.2, r.bottom() - 2)
       << QPointF(r.left() + r.width() * 0.12, r.bottom() + r.height() * 0.45)
       << QPointF(r.left() + r.width() * 0.38, r.bottom() - 2);
  path.addPolygon(tail);
  path = path.simplified();
  p.setPen(QPen(kNavy, 2));
  p.setBrush(fill);
  p.drawPath(path);
  p.setFont(PictureFont(points, true));
  p.setPen(kNavy);
  p.drawText(r, Qt::AlignCenter, text);
  p.restore();
}

void drawBackdrop(QPainter& p, QSize size) {
  QLinearGradient g(0, 0, 0, size.height());
  g.setColorAt(0, kCyan);
  g.setColorAt(1, QColor(0xE8, 0xFF, 0xFF));
  p.fillRect(QRect(QPoint(0, 0), size), g);
  const QStringList words = {"read", "write", "speak", "listen", "spell", "grammar", "idioms", "words"};
  p.setFont(PictureFont(11));
  p.setPen(QColor(0x9F, 0xDF, 0xEF));
  for (int i = 0; i < words.size(); ++i) {
    // The words are spread by steps of 137 modulo the width less 80, and max(1, …) keeps the
    // modulus positive on narrow sizes; at width 800, word 6 lands at 822 % 720 + 10 = 112.
    int x = (i * 137) % std::max(1, size.width() - 80) + 10;
    // The words sit on four baselines 26 pixels apart, the lowest 30 pixels above the bottom.
    int y = size.height() - 30 - (i % 4) * 26;
    p.drawText(x, y, words[i]);
  }
}
}  // namespace

void DrawSplashPicture(QPainter& p, QSize size) {
  p.fillRect(QRect(QPoint(0, 0), size), kCyan);
  drawBook(p, QRectF(4, size.height() * 0.25, size.width() - 8, size.height() * 0.5));
}

namespace {
// The words of the pictures, drawn and also told to a screen reader.
const char* const kHomeTitle = "Quorvane";
const char* const kHomeLine = "English practice: grammar, vocabulary, idioms, reading and writing";
const char* const kHomeTip =
    "Choose an exercise from the menu at the top of the window.\n"
    "Log in under \"User\" to keep your best score for every exercise.";
const char* const kStartTitle = "Welcome to Quorvane";
const char* const kStartTip =
    "Where to begin? Try Vocabulary > Nouns > Nouns from Verbs 1, or a game of Hangman.";
struct Step {
  const char* head;
  const char* text;
};
const Step kSteps[] = {
    {"1  Choose",
     "Pick a subject from the menu: Grammar, Vocabulary, Idioms, Reading, "
     "Use of English, Writing, or Games and Puzzles."},
    {"2  Practise",
     "Type or choose your answers. A smiling face means right first time; "
     "click the mark beside a question, or press F2, to see the answer."},
    {"3  Keep your scores",
     "Open \"User\" and log in, and Quorvane keeps your best score "
     "for each exercise in your work record."},
};
}  // namespace

void DrawHomePicture(QPainter& p, QSize size) {
  p.setRenderHint(QPainter::TextAntialiasing);
  drawBackdrop(p, size);
  const int w = size.width(), h = size.height();
  // The title, subtitle and tip are stacked at fixed offsets (150, 215 and 270) below the book's
  // top at 12% of the height.
  drawBook(p, QRectF(w * 0.5 - 110, h * 0.12, 220, 140));
  p.setPen(kNavy);
  p.setFont(PictureFont(34, true));
  p.drawText(QRect(0, int(h * 0.12) + 150, w, 60), Qt::AlignCenter, kHomeTitle);
  p.setFont(PictureFont(13));
  p.drawText(QRect(0, int(h * 0.12) + 215, w, 30), Qt::AlignCenter, kHomeLine);
  p.setFont(PictureFont(11));
  p.setPen(QColor(0x30, 0x30, 0x30));
  p.drawText(QRect(w / 6, int(h * 0.12) + 270, w * 2 / 3, 120), Qt::AlignHCenter | Qt::TextWordWrap,
             kHomeTip);
  drawBubble(p, QRectF(w * 0.08, h * 0.18, 150, 50), QColor(0xFF, 0xF4, 0xC0), "Hello!", 12);
  drawBubble(p, QRectF(w * 0.74, h * 0.22, 170, 50), QColor(0xE0, 0xFF, 0xD0), "Well done!", 12);
}

void DrawStartPicture(QPainter& p, QSize size) {
  p.setRenderHint(QPainter::TextAntialiasing);
  drawBackdrop(p, size);
  const int w = size.width(), h = size.height();
  p.setPen(kNavy);
  p.setFont(PictureFont(30, true));
  p.drawText(QRect(0, int(h * 0.08), w, 60), Qt::AlignCenter, kStartTitle);
  drawBook(p, QRectF(w * 0.5 - 80, h * 0.08 + 70, 160, 100));

  // The step boxes are three quarters of the width and centred; each step moves y down by 100, so
  // the tip's top lands 496 pixels below the title's.
  const int boxW = w * 3 / 4, boxH = 84, left = (w - boxW) / 2;
  int y = int(h * 0.08) + 190;
  p.setRenderHint(QPainter::Antialiasing);
  for (const Step& s : kSteps) {
    QRect box(left, y, boxW, boxH);
    p.setPen(QPen(kNavy, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(box, 12, 12);
    p.setPen(kNavy);
    p.setFont(PictureFont(13, true));
    p.drawText(box.adjusted(18, 8, -18, 0), Qt::AlignLeft | Qt::AlignTop, s.head);
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.setFont(PictureFont(10.5));
    p.drawText(box.adjusted(18, 34, -18, -6), Qt::AlignLeft | Qt::TextWordWrap, s.text);
    y += boxH + 16;
  }
  p.setPen(kNavy);
  p.setFont(PictureFont(11, true));
  p.drawText(QRect(0, y + 6, w, 30), Qt::AlignCenter, kStartTip);
}

QString HomePictureWords() {
  // The tip's line break becomes a space, so it is read as one sentence.
  return QStringLiteral("%1. %2. %3").arg(kHomeTitle, kHomeLine, QString(kHomeTip).replace(u'\n', u' '));
}

QString StartPictureWords() {
  QStringList words{QLatin1String(kStartTitle)};
  for (const Step& s : kSteps)
    words << QString::fromLatin1(s.head).simplified() + QStringLiteral(": ") + s.text;
  words << QLatin1String(kStartTip);
  return words.join(QStringLiteral(". "));
}
