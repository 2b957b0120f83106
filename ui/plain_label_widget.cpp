/*
 * KeptLine holds one QTextLayout for a single line of text and draws it where drawText would,
 * laying it out again only when the text, the font or the direction changes. PlainLabel draws
 * through it when the label is plain one-line text without frame, margin, indent, buddy or pixmap,
 * and leaves every other case to QLabel. DrawAhead fills that cache by drawing into an image that
 * is then thrown away.
 */
#include "ui/plain_label_widget.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

bool KeptLine::Draw(QPainter& painter, const QRect& area, Qt::Alignment alignment, const QString& text,
                    const QWidget& widget) {
  // Line breaks and tabs are refused before the cache is touched, so the caller falls back to
  // QLabel's own drawing.
  if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\t'))) return false;
  if (text.isEmpty()) return true;
  // The layout is also redone when the last one did not produce exactly one line.
  if (text_ != text || font_ != widget.font() || direction_ != widget.layoutDirection() ||
      laidOut_.lineCount() != 1) {
    // Laid out as drawText lays out a line it is given no width for.
    laidOut_.setText(text);
    laidOut_.setFont(QFont(widget.font(), &widget));
    QTextOption option;
    option.setTextDirection(widget.layoutDirection());
    laidOut_.setTextOption(option);
    laidOut_.setCacheEnabled(true);
    laidOut_.beginLayout();
    QTextLine line = laidOut_.createLine();
    if (line.isValid()) line.setLineWidth(0x01000000);
    laidOut_.endLayout();
    text_ = text;
    font_ = widget.font();
    direction_ = widget.layoutDirection();
  }
  // If even a fresh layout does not give exactly one line, the caller draws the text instead.
  if (laidOut_.lineCount() != 1) return false;

  // And placed in the rectangle as drawText places it.
  const Qt::Alignment align = QStyle::visualAlignment(widget.layoutDirection(), alignment);
  const QTextLine line = laidOut_.lineAt(0);
  const qreal height = line.ascent() + line.descent();  // unrounded, as drawText takes it
  qreal x = 0, y = 0;
  // With an area 100 wide and an advance of 40, AlignRight gives x = 60 and AlignHCenter gives x =
  // 30; with no horizontal flag the line starts at x = 0.
  if (align & Qt::AlignRight)
    x = area.width() - line.horizontalAdvance();
  else if (align & Qt::AlignHCenter)
    x = (area.width() - line.horizontalAdvance()) / 2;
  if (align & Qt::AlignBottom)
    y = area.height() - height;
  else if (align & Qt::AlignVCenter)
    y = (area.height() - height) / 2;
  line.draw(&painter, QPointF(area.left() + x, area.top() + y));
  return true;
}

bool PlainLabel::OneLine() const {
  return textFormat() == Qt::PlainText && !wordWrap() && frameShape() == QFrame::NoFrame && margin() == 0 &&
         indent() <= 0 && !buddy() && pixmap().isNull();
}

void PlainLabel::paintEvent(QPaintEvent* event) {
  if (!OneLine()) {
    QLabel::paintEvent(event);
    return;
  }
  QStyleOption option;
  option.initFrom(this);
  QPainter painter(this);
  painter.setPen(option.palette.color(foregroundRole()));
  if (!line_.Draw(painter, contentsRect(), alignment(), text(), *this)) {
    // This painter is ended first, because QLabel::paintEvent opens its own painter on the same
    // widget.
    painter.end();
    QLabel::paintEvent(event);
  }
}

void PlainLabel::DrawAhead(const QString& text) {
  // Only the layout and glyphs kept in line_ outlast this call; the image is discarded when it
  // returns.
  if (!OneLine() || text.isEmpty() || size().isEmpty()) return;
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setPen(palette().color(foregroundRole()));
  line_.Draw(painter, contentsRect(), alignment(), text, *this);
}
