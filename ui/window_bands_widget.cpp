#include "ui/window_bands_widget.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>

#include "ui/child_window_widget.h"
#include "ui/house_style.h"
#include "ui/look_widget.h"
#include "ui/plain_label_widget.h"
#include "ui/twips.h"

namespace {
// A band looks the same with the keyboard or without: taking or losing it (Background does,
// in some windows) repaints nothing, where a plain widget would repaint all it shows.
class FlatBand : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  void focusInEvent(QFocusEvent* /*event*/) override {}
  void focusOutEvent(QFocusEvent* /*event*/) override {}
};

QFrame* Band(QWidget* parent, const char* name, const QColor& colour, QRect geometry) {
  auto* band = new FlatBand(parent);
  band->setObjectName(name);
  band->setGeometry(geometry);
  FillBackground(band, colour);
  return band;
}
}  // namespace

WindowBands BuildWindowBands(QWidget* window, int titleHeight, int instructionHeight,
                             const QString& titleName) {
  const int width = House::kWindowWidth, height = House::kWindowHeight;
  window->setFixedSize(Px(width), Px(height));
  FillBackground(window, Qt::white);

  WindowBands b;
  b.TitleBox = Band(window, "TitleBox", House::kNavy, TwipRect(0, 0, width, titleHeight));
  b.Title = new PlainLabel(b.TitleBox);
  b.Title->setObjectName(titleName);
  b.Title->setGeometry(TwipRect(120, 0, width - 240, titleHeight));
  b.Title->setFont(Verdana(9.75));
  b.Title->setAlignment(Qt::AlignCenter);
  b.Title->setTextFormat(Qt::PlainText);  // titles are shown as written, never as markup
  QPalette pal = b.Title->palette();
  pal.setColor(QPalette::WindowText, Qt::white);
  b.Title->setPalette(pal);

  // The window is known by its title line.
  if (auto* child = qobject_cast<ChildWindow*>(window)) child->SetCaptionLabel(b.Title);
  b.InstructionBox =
      Band(window, "InstructionBox", Qt::white, TwipRect(0, titleHeight, width, instructionHeight));
  const int top = titleHeight + instructionHeight;
  b.Background = Band(window, "Background", House::kGrey, TwipRect(0, top, width, height - top));
  return b;
}
