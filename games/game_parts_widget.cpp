/*
 * Builds the pieces both game windows share: fonts, twip-placed geometry, plain colour boxes,
 * labels that show course text as plain text, teal buttons, the title-and-background frame, and
 * the topic combo box. The builder functions create each widget as a child of the given parent and
 * set its object name, so each window needs only one call per piece. TopicList starts with no
 * current topic, refuses typed letters, and calls OnFocus, when one is set, each time it gains
 * focus.
 */
#include "games/game_parts_widget.h"

#include <QKeyEvent>

#include "content/course_plan.h"
#include "ui/look_widget.h"
#include "ui/plain_label_widget.h"
#include "ui/twips.h"
#include "ui/window_bands_widget.h"

QFont GameFont(const QString& family, qreal points, bool bold) {
  // UiFont takes its arguments in a different order: points and weight come first, then the
  // family.
  return UiFont(points, bold, family);
}

void PlaceTwips(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(TwipRect(left, top, width, height));
}

QWidget* ColourBox(QWidget* parent, const QString& name, const QColor& colour) {
  auto* box = new QWidget(parent);
  box->setObjectName(name);
  FillBackground(box, colour);
  return box;
}

QLabel* GameLabel(QWidget* parent, const QString& name, const QString& caption, const QFont& font,
                  Qt::Alignment align) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setFont(font);
  label->setAlignment(align);
  label->setTextFormat(Qt::PlainText);  // course text is shown as written, never as markup
  return label;
}

QPushButton* TealButton(QWidget* parent, const QString& name, const QString& caption, const QString& tooltip,
                        const QString& description, qreal points) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setFont(GameFont(QStringLiteral("Verdana"), points));
  b->setToolTip(tooltip);
  b->setAccessibleDescription(description);  // else a reader would say the French tooltip
  b->setAutoDefault(true);
  // One style sheet covers normal, hover, pressed and disabled, and a focused button gets a
  // thicker border in the house navy colour.
  b->setStyleSheet(
      QStringLiteral(
          "QPushButton { background: #00C0C0; color: black; border: 1px solid #007C7C; border-radius: 3px; }"
          "QPushButton:hover { background: #20D4D4; }"
          "QPushButton:pressed { background: #00A4A4; }"
          "QPushButton:disabled { background: #9CD8D8; color: #5E8A8A; border-color: #8ABABA; }"
          "QPushButton:focus { border: 2px solid %1; }")
          .arg(House::kNavy.name()));
  return b;
}

GameFrame BuildGameFrame(QWidget* window, const QString& titleLabelName) {
  const WindowBands bands = BuildWindowBands(window, 420, 780, titleLabelName);
  bands.Background->setFocusPolicy(Qt::ClickFocus);  // rests the focus; Tab goes to the controls
  bands.Background->setAccessibleName(QStringLiteral("Game"));
  return {bands.Title, bands.Background};
}

TopicList::TopicList(QWidget* parent) : QComboBox(parent) {
  setObjectName(QStringLiteral("Combo1"));
  setAccessibleName(QStringLiteral("Topic"));
  setFont(GameFont(QStringLiteral("Verdana"), 9.75));
  setPlaceholderText(kChooseTopic);
  addItems(WordListTopics());
  setMaxVisibleItems(20);
  // Adding items to an empty combo box makes the first one current, so the index must be reset to
  // -1 afterwards for the placeholder to show and for Text() to return kChooseTopic.
  setCurrentIndex(-1);
}

void TopicList::keyPressEvent(QKeyEvent* e) {
  // Typing would pick a topic by its first letter; only choosing from the list may.
  if (!e->text().isEmpty() && e->text().at(0).isPrint()) {
    // Accepting the event stops the key from reaching the base class, so no topic gets picked by
    // its first letter. Keys with no text, or with a non-printable first character, such as the
    // arrows, Enter or Escape, still go on to QComboBox.
    e->accept();
    return;
  }
  QComboBox::keyPressEvent(e);
}

void TopicList::focusInEvent(QFocusEvent* e) {
  // The base handler runs first, so the combo box already has focus when the callback runs; with
  // no callback set, nothing more happens.
  QComboBox::focusInEvent(e);
  if (OnFocus) OnFocus();
}
