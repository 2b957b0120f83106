#include "exercises/reading/text_label_widget.h"

#include <QLabel>
#include <QScrollBar>

#include "ui/accessible_interfaces_widget.h"
#include "ui/accessible_widget.h"
#include "ui/look_widget.h"
#include "ui/twips.h"

TextLabelPanel::TextLabelPanel(QWidget* parent, const QRect& place, int inset)
    : QScrollArea(parent), inset_(Px(inset)) {
  UseAccessibleInterfaces();
  setProperty("readsItsText", true);
  setObjectName(QStringLiteral("Picture1"));
  setGeometry(TwipRect(place.x(), place.y(), place.width(), place.height()));
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setWidgetResizable(false);
  FillBackground(this, Qt::white);
  FillBackground(viewport(), Qt::white);

  TextLabel = new ReadableLabel;
  TextLabel->setObjectName(QStringLiteral("TextLabel"));
  TextLabel->setFont(Verdana(9.75));
  TextLabel->setTextFormat(Qt::PlainText);  // course text is shown as written
  TextLabel->setWordWrap(true);
  TextLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  TextLabel->setContentsMargins(inset_, inset_, inset_, inset_);
  TextLabel->setAccessibleName(tr("Reading text"));
  FillBackground(TextLabel, Qt::white);
  setWidget(TextLabel);
  // Tab reaches the text, long or short, so that a listener can read it; the arrow and page
  // keys scroll a long one.
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(tr("Reading text"));
  FitLabel();
}

void TextLabelPanel::SetText(const QString& text) {
  const int scrolled = verticalScrollBar()->value();
  TextLabel->setText(text);
  FitLabel();
  verticalScrollBar()->setValue(scrolled);
}

QString TextLabelPanel::Text() const {
  return TextLabel->text();
}

bool TextLabelPanel::Scrolls() const {
  return TextLabel->height() > height();
}

void TextLabelPanel::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  FitLabel();
}

// The label keeps the panel's width (less the scroll bar when the text needs one) and grows
// to the height of its wrapped text.
void TextLabelPanel::FitLabel() {
  int width = this->width();
  int height = TextLabel->heightForWidth(width);
  if (height > this->height()) {
    width -= verticalScrollBar()->sizeHint().width();
    height = TextLabel->heightForWidth(width);
  }
  TextLabel->resize(width, std::max(height, this->height()));
}
