#pragma once
// The controls the exercise windows share with their frame: the bands' colours, labels,
// flat buttons, answer boxes with a hairline, the marks that report a click, the light cyan
// result panel, a step through a question's options, and the warm-up of fonts and marks.
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

#include "ui/house_style.h"
#include "ui/plain_label_widget.h"

class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Building blocks the engines' windows share with the frame; places in pixels (TwipRect).
namespace ExerciseUi {
inline const QColor& kNavy = House::kNavy;  // title band, Help box
inline const QColor& kGrey = House::kGrey;  // Background
inline const QColor& kCyan = House::kCyan;  // result panels
QFrame* Box(QWidget* parent, const QString& name, const QColor& colour, QRect geometry);
PlainLabel* Line(QWidget* parent, const QString& name, QRect geometry, double points, Qt::Alignment align,
                 const QColor& colour = Qt::black);
QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, QRect geometry);
// A borderless answer box with a hairline underneath (greyed while disabled).
QLineEdit* AnswerLine(QWidget* parent, const QString& name, QRect geometry);
// The thin grey upright rule after a slot's number.
QFrame* Rule(QWidget* parent, const QString& name, QRect geometry);
QString Numbered(const char* control, int i);  // "QuestionBox_3": control arrays by index
// What a first exercise window would otherwise wait for, as steps to run while the program
// is idle: the frame's fonts with their glyphs, and the marks' pictures.
std::vector<std::function<void()>> WarmUpSteps();
// An arrow key on one of a question's options: the next enabled one on show (step +1) or
// the one before (-1), round the end, is selected and takes the focus; null if none.
QRadioButton* StepOption(const std::vector<QRadioButton*>& options, QRadioButton* from, int step);
// A mark's picture from the Graphics folder, read once per folder; empty when missing.
QPixmap MarkPixmap(const QString& picture);
}  // namespace ExerciseUi

// A label that reports a click (the marks and the Help link). Given a focus policy it is
// pressed with Space or Enter as a button is, and shows a frame while it has the focus.
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickLabel(QWidget* parent);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

// A light cyan result panel: two centred lines over one button (centred) or two (left and
// right). Right is null with one button.
struct ResultPanel {
  QFrame* Box = nullptr;
  QLabel* Upper = nullptr;
  QLabel* Lower = nullptr;
  QPushButton* Left = nullptr;
  QPushButton* Right = nullptr;
};
