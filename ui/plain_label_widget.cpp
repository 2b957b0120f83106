#include "ui/plain_label_widget.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

bool PlainLabel::OneLine() const {
  return textFormat() == Qt::PlainText && !wordWrap() && frameShape() == QFrame::NoFrame && margin() == 0 &&
         indent() <= 0 && !buddy() && pixmap().isNull() && !text().contains(QLatin1Char('\n')) &&
         !text().contains(QLatin1Char('\t'));
}

void PlainLabel::paintEvent(QPaintEvent* event) {
  if (!OneLine()) {
    QLabel::paintEvent(event);
    return;
  }
  const QString shown = text();
  if (shown.isEmpty()) return;
  if (laidOutText_ != shown || laidOutFont_ != font() || laidOutDirection_ != layoutDirection() ||
      laidOut_.lineCount() != 1) {
    // Laid out as QPainter::drawText lays out a line it is given no width for.
    laidOut_.setText(shown);
    laidOut_.setFont(QFont(font(), this));
    QTextOption option;
    option.setTextDirection(layoutDirection());
    laidOut_.setTextOption(option);
    laidOut_.setCacheEnabled(true);
    laidOut_.beginLayout();
    QTextLine line = laidOut_.createLine();
    if (line.isValid()) line.setLineWidth(0x01000000);
    laidOut_.endLayout();
    laidOutText_ = shown;
    laidOutFont_ = font();
    laidOutDirection_ = layoutDirection();
  }
  if (laidOut_.lineCount() != 1) {
    QLabel::paintEvent(event);
    return;
  }

  QStyleOption option;
  option.initFrom(this);
  QPainter painter(this);
  painter.setPen(option.palette.color(foregroundRole()));
  // And placed in the label as drawText places it.
  const QRect area = contentsRect();
  const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
  const QTextLine line = laidOut_.lineAt(0);
  const qreal height = line.ascent() + line.descent();  // unrounded, as drawText takes it
  qreal x = 0, y = 0;
  if (align & Qt::AlignRight)
    x = area.width() - line.horizontalAdvance();
  else if (align & Qt::AlignHCenter)
    x = (area.width() - line.horizontalAdvance()) / 2;
  if (align & Qt::AlignBottom)
    y = area.height() - height;
  else if (align & Qt::AlignVCenter)
    y = (area.height() - height) / 2;
  line.draw(&painter, QPointF(area.left() + x, area.top() + y));
}
