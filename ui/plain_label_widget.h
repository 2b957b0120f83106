#pragma once
#include <QFont>
#include <QLabel>
#include <QTextLayout>

// A label for one line of plain text that keeps its laid-out text: a page shows dozens of
// them, and a plain QLabel shapes its text again on every paint. It paints as QLabel does;
// anything else a QLabel can show (several lines, wrapping, a picture, a frame, markup)
// is left to QLabel.
class PlainLabel : public QLabel {
 public:
  explicit PlainLabel(QWidget* parent = nullptr) : QLabel(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool OneLine() const;

  QTextLayout laidOut_;
  QString laidOutText_;
  QFont laidOutFont_;
  Qt::LayoutDirection laidOutDirection_ = Qt::LeftToRight;
};
