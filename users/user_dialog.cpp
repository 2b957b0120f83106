/*
 * Builds the shared body of the account dialogs: a fixed-size frameless grey window laid out in
 * twips, fields that AddField registers in order, and an OK button whose enabled state UpdateOk
 * recomputes on every text change. Enter in a field is caught by eventFilter, and OK, Enter and
 * Escape all end in the subclass's Ok or Cancel. Timer1 fires OnTimer1 once for each Open or
 * OpenModal, because its handler switches it off first.
 */
#include "users/user_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "ui/house_style.h"
#include "ui/look_widget.h"
#include "ui/message.h"
#include "ui/twips.h"

namespace {
constexpr int kMarginTwips = 360;
constexpr int kLabelHeightTwips = 300;
constexpr int kBoxHeightTwips = 420;

}  // namespace

UserDialog::UserDialog(QWidget* parent, const QString& name, int widthTwips, int heightTwips,
                       double labelPoints)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), labelPoints_(labelPoints) {
  setObjectName(name);
  setFixedSize(Px(widthTwips), Px(heightTwips));
  FillBackground(this, House::kGrey);
  // Switched off before OnTimer1 runs, so the timer fires once per opening, and OnTimer1 can
  // enable it again if it needs another turn.
  connect(&Timer1, &Timer::timeout, this, [this] {
    Timer1.setEnabled(false);
    OnTimer1();
  });
}

QLineEdit* UserDialog::AddField(const QString& name, const QString& label, bool password, int topTwips) {
  // Fields span the dialog less a margin on each side. The caption sits at topTwips and its white
  // box right below it, 300 twips lower.
  const int width = this->width() - 2 * Px(kMarginTwips);
  auto* caption = new QLabel(label, this);
  caption->setFont(Verdana(labelPoints_));
  caption->setGeometry(Px(kMarginTwips), Px(topTwips), width, Px(kLabelHeightTwips));

  auto* box = new QWidget(this);
  box->setGeometry(Px(kMarginTwips), Px(topTwips + kLabelHeightTwips), width, Px(kBoxHeightTwips));
  box->setAutoFillBackground(true);
  QPalette white = box->palette();
  white.setColor(QPalette::Window, Qt::white);
  box->setPalette(white);

  auto* field = new QLineEdit(box);
  field->setObjectName(name);
  // The field's spoken name is its label without the colon: "Password:" is heard as "Password".
  QString heard = label;
  if (heard.endsWith(u':')) heard.chop(1);
  field->setAccessibleName(heard);
  field->setFrame(false);
  field->setFont(Verdana(12));
  // The field is inset 3 pixels left and right and 1 at top and bottom so that the white box shows
  // around it as a border.
  field->setGeometry(3, 1, box->width() - 6, box->height() - 2);
  if (password) {
    field->setEchoMode(QLineEdit::Password);
    // Each typed character shows as an asterisk whatever the style's own default would be.
    field->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
  }
  // Without the filter, Enter would reach the dialog and press the default button instead of
  // moving between fields.
  field->installEventFilter(this);
  connect(field, &QLineEdit::textChanged, this, &UserDialog::UpdateOk);
  fields_ << field;
  return field;
}

QPushButton* UserDialog::AddButton(const QString& name, const QString& caption, int leftTwips, int topTwips) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(name);
  button->setFont(Verdana(9.75));
  button->setAutoDefault(true);  // Enter presses the button that has the focus
  // Every button has the same size, 1215 by 435 twips; only its place is given.
  button->setGeometry(Px(leftTwips), Px(topTwips), Px(1215), Px(435));
  return button;
}

void UserDialog::AddOkButton(int leftTwips, int topTwips) {
  Command1 = AddButton(QStringLiteral("Command1"), QStringLiteral("OK"), leftTwips, topTwips);
  Command1->setEnabled(false);
  Command1->setDefault(true);  // and "OK" while no other button has it
  connect(Command1, &QPushButton::clicked, this, &UserDialog::RunOk);
}

QPushButton* UserDialog::AddCancelButton(const QString& name, int leftTwips, int topTwips) {
  QPushButton* button = AddButton(name, QStringLiteral("Cancel"), leftTwips, topTwips);
  connect(button, &QPushButton::clicked, this, &UserDialog::Cancel);
  return button;
}

void UserDialog::ClearFields() {
  for (QLineEdit* f : fields_) f->clear();
}

void UserDialog::ClearAndHide() {
  ClearFields();
  // ClearFields already disables OK through textChanged only when some text changed. This makes it
  // disabled even when every field was empty already.
  Command1->setEnabled(false);
  hide();
  // The keyboard goes back to the main window rather than to nowhere.
  if (QWidget* owner = parentWidget()) owner->window()->activateWindow();
}

void UserDialog::UpdateOk() {
  bool all = true;
  // With no fields, all stays true. Command1 may not exist yet when fields are added before
  // AddOkButton, hence the check.
  for (QLineEdit* f : fields_) all = all && !f->text().isEmpty();
  if (Command1) Command1->setEnabled(all);
}

bool UserDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  // watched is only compared by pointer, so a watched object that is not one of the fields gives
  // -1 and its key goes on as usual.
  const qsizetype i = fields_.indexOf(static_cast<QLineEdit*>(watched));
  if ((key != Qt::Key_Return && key != Qt::Key_Enter) || i < 0) return QDialog::eventFilter(watched, event);
  if (fields_[i]->text().isEmpty()) {
    Beep();
  } else if (i + 1 < fields_.size()) {
    fields_[i + 1]->setFocus();
  } else {
    RunOk();  // also when "OK" is disabled because an earlier field is empty
  }
  // Returning true keeps Enter from the dialog in every case handled above, so the default button
  // is never pressed by it.
  return true;
}

void UserDialog::Open() {
  Timer1.setEnabled(true);
  show();
  raise();
  activateWindow();
}

void UserDialog::OpenModal() {
  Timer1.setEnabled(true);
  // exec blocks until the dialog is hidden, so the caller resumes only after Ok or Cancel has
  // hidden it.
  exec();
}

void UserDialog::RunOk() {
  Ok();
  if (isVisible()) activateWindow();
}

// Escape and the window's close both come here, so hiding is left to the subclass's Cancel rather
// than QDialog's own reject.
void UserDialog::reject() {
  Cancel();
}

void UserDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter p(this);
  p.setPen(QPen(QColor(0x00, 0x00, 0xFF), 2));
  // The 2-pixel pen centres on the line it draws, so the rectangle is pulled in by 1 pixel to keep
  // the whole line inside the window.
  p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void UserDialog::showEvent(QShowEvent* event) {
  // Centred over the owner's window only when that window is shown. Otherwise the dialog keeps the
  // place the system gives it.
  if (QWidget* owner = parentWidget(); owner && owner->window()->isVisible())
    move(owner->window()->geometry().center() - rect().center());
  QDialog::showEvent(event);
}
