#include "exercises/framework/exercise_controls_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

#include "content/program_state.h"
#include "exercises/framework/exercise_run.h"
#include "ui/look_widget.h"
#include "ui/twips.h"
#include "ui/warm_up_widget.h"

namespace ExerciseUi {
QFrame* Box(QWidget* parent, const QString& name, const QColor& colour, QRect geometry) {
  auto* box = new QFrame(parent);
  box->setObjectName(name);
  box->setGeometry(geometry);
  FillBackground(box, colour);
  return box;
}

PlainLabel* Line(QWidget* parent, const QString& name, QRect geometry, double points, Qt::Alignment align,
                 const QColor& colour) {
  auto* label = new PlainLabel(parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setFont(Verdana(points));
  label->setAlignment(align);
  label->setTextFormat(Qt::PlainText);  // course text is shown as written, never as markup
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, colour);
  label->setPalette(pal);
  return label;
}

namespace {

// A plain flat button that paints itself: a page holds up to twenty "OK" buttons, and the
// style's shaded bevel made them the dearest part of drawing a page.
class PlainButton : public QPushButton {
 public:
  PlainButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    static const QColor kFace{0xE1, 0xE1, 0xE1}, kFaceHover{0xE5, 0xF1, 0xFB}, kFaceDown{0xCC, 0xE4, 0xF7},
        kFaceOff{0xEE, 0xEE, 0xEE}, kEdge{0xAD, 0xAD, 0xAD}, kEdgeLit{0x00, 0x78, 0xD7},
        kEdgeOff{0xC8, 0xC8, 0xC8}, kTextOff{0x83, 0x83, 0x83};
    const bool on = isEnabled();
    const bool down = on && isDown();
    const bool hover = on && underMouse();
    QPainter p(this);
    p.fillRect(rect(), !on ? kFaceOff : down ? kFaceDown : hover ? kFaceHover : kFace);
    p.setPen(!on ? kEdgeOff : hover || hasFocus() || down ? kEdgeLit : kEdge);
    const QRect edge = rect().adjusted(0, 0, -1, -1);
    p.drawRect(edge);
    if (hasFocus()) p.drawRect(edge.adjusted(1, 1, -1, -1));  // the keyboard is here
    p.setPen(on ? palette().color(QPalette::ButtonText) : kTextOff);
    const QString caption = text();
    if (caption.contains(QLatin1Char('&')) || !caption_.Draw(p, rect(), Qt::AlignCenter, caption, *this)) {
      const bool underline = style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this);
      p.drawText(rect(), Qt::AlignCenter | (underline ? Qt::TextShowMnemonic : Qt::TextHideMnemonic),
                 caption);
    }
  }

 private:
  KeptLine caption_;
};
}  // namespace

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, QRect geometry) {
  auto* b = new PlainButton(caption, parent);
  b->setObjectName(name);
  b->setGeometry(geometry);
  b->setFont(Verdana(9.75));
  b->setAutoDefault(true);  // Enter on a focused button presses it, as learners expect
  return b;
}

namespace {
const QColor kHairline{0x8C, 0x98, 0xBC}, kHairlineOff{0xD0, 0xD0, 0xD0};

// Draws its own hairline: a style sheet on each of up to forty boxes a page would be
// parsed for every box and slow down every paint.
class UnderlinedLineEdit : public QLineEdit {
 public:
  explicit UnderlinedLineEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setTextMargins(0, 0, 0, 1);  // the text stands clear of the hairline
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0x40, 0x40, 0x40));
    setPalette(pal);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLineEdit::paintEvent(event);
    QPainter p(this);
    p.setPen(isEnabled() ? kHairline : kHairlineOff);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
  }
};
}  // namespace

QLineEdit* AnswerLine(QWidget* parent, const QString& name, QRect geometry) {
  auto* box = new UnderlinedLineEdit(parent);
  box->setObjectName(name);
  box->setGeometry(geometry);
  box->setFont(Verdana(9.75));
  return box;
}

QFrame* Rule(QWidget* parent, const QString& name, QRect geometry) {
  auto* rule = new QFrame(parent);
  rule->setObjectName(name);
  rule->setFrameShape(QFrame::VLine);
  rule->setGeometry(geometry);
  QPalette pal = rule->palette();
  pal.setColor(QPalette::WindowText, QColor(0xA0, 0xA0, 0xA0));
  rule->setPalette(pal);
  return rule;
}

QString Numbered(const char* control, int i) {
  return QStringLiteral("%1_%2").arg(QLatin1String(control)).arg(i);
}

QRadioButton* StepOption(const std::vector<QRadioButton*>& options, QRadioButton* from, int step) {
  std::vector<QRadioButton*> shown;
  for (QRadioButton* option : options)
    if (option && option->isVisible() && option->isEnabled()) shown.push_back(option);
  const auto at = std::find(shown.begin(), shown.end(), from);
  if (at == shown.end()) return nullptr;
  const int n = static_cast<int>(shown.size());
  QRadioButton* next = shown[(static_cast<int>(at - shown.begin()) + step + n) % n];
  next->setChecked(true);
  next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
  return next;
}

// Marks are small and few; each file is read once per folder.
QPixmap MarkPixmap(const QString& picture) {
  static QHash<QString, QPixmap> cache;
  const QString path = State().GraphicsFolder + picture;
  auto it = cache.find(path);
  if (it != cache.end()) return *it;
  QPixmap pixmap(path);
  if (!pixmap.isNull()) cache.insert(path, pixmap);
  return pixmap;  // a missing picture leaves the mark empty
}

}  // namespace ExerciseUi

std::vector<std::function<void()>> ExerciseUi::WarmUpSteps() {
  std::vector<std::function<void()>> steps;
  // The sizes the frame and the engines write in, plain and bold: one font a step.
  for (const double points : {9.75, 11.25, 12.0, 9.0, 8.25})
    for (const bool bold : {false, true})
      steps.push_back([points, bold] { WarmFont(Verdana(points, bold)); });
  steps.push_back([] {
    for (const QString& picture :
         {kNewMark, MarkPicture(SlotRight), MarkPicture(SlotWrong), MarkPicture(SlotDone)})
      MarkPixmap(picture);
  });
  return steps;
}

namespace {
// A label reads as "label" while it shows text and as "image" once it shows a picture; a
// mark, whether its picture has loaded or not, is always the picture of a result.
QAccessibleInterface* MarkInterface(const QString& className, QObject* object) {
  if (className != QLatin1String("ClickLabel") || !object->property("mark").toBool()) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}
}  // namespace

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
  static const bool kInstalled = [] {
    QAccessible::installFactory(&MarkInterface);
    return true;
  }();
  Q_UNUSED(kInstalled);
  setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (event->modifiers() == Qt::NoModifier &&
      (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
    emit clicked();
    return;
  }
  QLabel::keyPressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter p(this);
  p.setPen(QPen(QColor(0x1E, 0x64, 0xC8), 2));
  p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}
