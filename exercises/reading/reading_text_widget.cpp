#include "exercises/reading/reading_text_widget.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

#include "ui/look_widget.h"

ReadingTextPanel::ReadingTextPanel(QWidget* parent, QRect twips, bool bordered) : QFrame(parent) {
  setObjectName("Picture1");
  setGeometry(TwipRect(twips.x(), twips.y(), twips.width(), twips.height()));
  FillBackground(this, Qt::white);

  LabelText = new QTextEdit(this);
  LabelText->setObjectName("LabelText");
  LabelText->setAccessibleName("Reading text");
  LabelText->setReadOnly(true);
  LabelText->setAcceptRichText(false);  // course text is shown as written, never as markup
  LabelText->setFont(Verdana(9.75));
  LabelText->setFrameShape(bordered ? QFrame::Box : QFrame::NoFrame);
  LabelText->setLineWidth(1);
  LabelText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  LabelText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  LabelText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  LabelText->setGeometry(TwipRect(120, 120, twips.width() - 120, twips.height() - 120));
  FillBackground(LabelText->viewport(), Qt::white, Qt::black);

  VScroll1 = LabelText->verticalScrollBar();
  VScroll1->setObjectName("VScroll1");
  VScroll1->setAccessibleName("Scroll the text");
  VScroll1->setEnabled(false);
  // Scrolling leaves the focus where it is: the text scrolls itself (a wheel, a drag of the bar
  // or the keys on the panel), so there is no need to take the keyboard from the learner's
  // answer box to the panel, and a listener is not moved away from the question.
  // Usable exactly while there is something to scroll to.
  connect(VScroll1, &QScrollBar::rangeChanged, this, [this](int, int max) { VScroll1->setEnabled(max > 0); });
}

void ReadingTextPanel::ShowText(const QString& text) {
  LabelText->setPlainText(text);
  VScroll1->setValue(0);
}

void ReadingTextPanel::ChangeText(const QString& text) {
  const int value = VScroll1->value();
  LabelText->setPlainText(text);
  VScroll1->setValue(value);
}

QString ReadingTextPanel::Text() const {
  return LabelText->toPlainText();
}

bool ReadingTextPanel::EndInView() const {
  QTextCursor end(LabelText->document());
  end.movePosition(QTextCursor::End);
  const QRect last = LabelText->cursorRect(end);
  return LabelText->viewport()->rect().contains(last);
}
