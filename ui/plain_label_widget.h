#pragma once
#include <QFont>
#include <QLabel>
#include <QTextLayout>

class QPainter;

// One line of plain text, laid out once and drawn in a rectangle as often as asked, exactly
// where QPainter::drawText(rect, alignment, text) would draw it. drawText shapes its text
// again on every call, and a page paints dozens of such lines at once.
class KeptLine {
 public:
  // False, drawing nothing, for text that is not one plain line (a line break, a tab):
  // the caller draws that the usual way.
  bool Draw(QPainter& painter, const QRect& area, Qt::Alignment alignment, const QString& text,
            const QWidget& widget);

 private:
  QTextLayout laidOut_;
  QString text_;
  QFont font_;
  Qt::LayoutDirection direction_ = Qt::LeftToRight;
};

// A label that keeps its one line of plain text laid out. It paints as QLabel does;
// anything else a QLabel can show (several lines, wrapping, a picture, a frame, markup)
// is left to QLabel.
class PlainLabel : public QLabel {
 public:
  explicit PlainLabel(QWidget* parent = nullptr) : QLabel(parent) {}

  // Lays out and draws `text` off screen as the label would show it, so that showing it
  // later, in a hurry, finds it laid out and its glyphs drawn (at the same fractions of a
  // pixel). The label's own text is left as it is.
  void DrawAhead(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool OneLine() const;

  KeptLine line_;
};
