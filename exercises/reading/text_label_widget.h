#pragma once
#include <QScrollArea>
#include <QString>

class QLabel;

// The reading text of the cloze windows: a plain label, Verdana 9.75 pt, on a white panel.
// A text taller than its place scrolls instead of being cut off. The panel takes the keyboard
// focus and reads as the text (gaps as "gap 3").
class TextLabelPanel : public QScrollArea {
  Q_OBJECT
 public:
  // `place` in twips inside `parent`; `inset` twips of white around the label.
  TextLabelPanel(QWidget* parent, const QRect& place, int inset);

  QLabel* TextLabel;

  void SetText(const QString& text);  // keeps the scroll position
  QString Text() const;
  bool Scrolls() const;  // the text is taller than its place

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitLabel();
  int inset_;
};
