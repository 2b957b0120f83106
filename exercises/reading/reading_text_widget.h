#pragma once
#include <QFrame>
#include <QRect>
#include <QString>

class QTextEdit;
class QScrollBar;

// The panel of a reading text: Picture1 holding the text LabelText and, at its right edge,
// the scroll bar VScroll1. The text can be read and scrolled but not edited; the scroll bar
// works whenever the wrapped text is taller than the panel, however its lines were counted
// in the file and whatever the font size on screen.
class ReadingTextPanel : public QFrame {
  Q_OBJECT
 public:
  // `twips`: the panel's place in its parent; `bordered`: a thin line round the text.
  ReadingTextPanel(QWidget* parent, QRect twips, bool bordered);

  QTextEdit* LabelText;
  QScrollBar* VScroll1;

  void ShowText(const QString& text);    // a new text, shown from its top
  void ChangeText(const QString& text);  // the same text with a gap filled: stays where it was
  QString Text() const;
  // Whether the end of the text is in view.
  bool EndInView() const;
};
