// What a listener hears of an exercise window: the marks' and the slots' names, rewritten
// as the slots change, and the news of every check, drop and reveal.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "exercises/framework/exercise_run.h"
#include "exercises/framework/frame_window.h"
#include "exercises/framework/slot_core.h"
#include "ui/accessible_widget.h"
#include "ui/zoom_widget.h"

using namespace ExerciseUi;

QWidget* ExerciseFrame::SlotArea(int slot) const {
  std::vector<QWidget*> controls;
  for (const auto& [boxSlot, box] : wired_)
    if (boxSlot == slot) controls.push_back(box);
  if (slot >= 0 && slot < static_cast<int>(ComOK.size()) && ComOK[slot]) controls.push_back(ComOK[slot]);
  if (slot >= 0 && slot < static_cast<int>(IconBox.size()) && IconBox[slot])
    controls.push_back(IconBox[slot]);
  if (controls.empty()) return nullptr;
  QWidget* area = controls.front()->parentWidget();
  for (QWidget* c : controls)
    while (area && area != this && !area->isAncestorOf(c)) area = area->parentWidget();
  return area;
}

QString ExerciseFrame::SlotPrompt(int slot) const {
  const QWidget* area = SlotArea(slot);
  if (!area || area == this) return QString();
  const QWidget* box = slot < static_cast<int>(Text1.size()) ? Text1[slot] : nullptr;
  return ShownText(area, box, QString::number(slot + 1));
}

QString ExerciseFrame::SlotLabel(int slot) const {
  return QStringLiteral("question %1").arg(slot + 1);
}

QString ExerciseFrame::WithPrompt(const QString& head, const QString& prompt) {
  return prompt.isEmpty() ? head : head + QStringLiteral(": ") + prompt;
}

QString ExerciseFrame::BoxName(int slot, const QLineEdit* /*box*/, const QString& prompt) const {
  return WithPrompt(QStringLiteral("Answer %1").arg(slot + 1), prompt);
}

void ExerciseFrame::NameSlot(int slot) {
  if (slot < 0 || slot >= static_cast<int>(IconBox.size())) return;
  const QString prompt = SlotPrompt(slot);
  for (const auto& [boxSlot, box] : wired_)
    if (boxSlot == slot) Rename(box, BoxName(slot, box, prompt));
  if (ComOK[slot]) Rename(ComOK[slot], QStringLiteral("OK, ") + SlotLabel(slot));
  const QString question = WithPrompt(SlotLabel(slot), prompt);
  if (QWidget* area = SlotArea(slot); area && area != this)
    for (QRadioButton* option : area->findChildren<QRadioButton*>())
      Rename(option, QString(option->text()).replace(QStringLiteral("&&"), QStringLiteral("&")) +
                         QStringLiteral(", ") + question);
}

void ExerciseFrame::NameSlots() {
  for (int i = 0; i < static_cast<int>(IconBox.size()); ++i) NameSlot(i);
}

// A finished slot may change what stands around the others (a gap written into the text).
void ExerciseFrame::NameSlotsInPlay() {
  for (int i = 0; i < Slots().PageCount; ++i) NameSlot(i);
}

void ExerciseFrame::Counted(int slot, const QString& verdict) {
  NameSlotsInPlay();
  const QString score = Label5->text();
  WriteScoreLine();
  if (news_.empty()) focusBeforeNews_ = QApplication::focusWidget();
  news_.push_back(SlotLabel(slot) + QStringLiteral(", ") + verdict);
  if (Label5->text() != score && !Label5->text().isEmpty())
    scoreNews_ = QStringLiteral("Score ") + Label5->text();
  // Told once the marking cycle is over: a page marked at once is heard as one message,
  // and it comes after the focus has moved on, which would otherwise cut it short.
  TimerNews.setEnabled(true);
}

void ExerciseFrame::TellNews() {
  QStringList parts = news_;
  if (!scoreNews_.isEmpty()) parts << scoreNews_;
  // Where the focus went, as the listener would have heard it had the news not followed.
  QWidget* focus = QApplication::focusWidget();
  if (focus && focus != focusBeforeNews_ && isAncestorOf(focus)) {
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(focus)) {
      const QString name = iface->text(QAccessible::Name), about = iface->text(QAccessible::Description);
      if (!name.isEmpty()) parts << QStringLiteral("Now at ") + name;
      if (!about.isEmpty()) parts << about;
    }
  }
  news_.clear();
  scoreNews_.clear();
  focusBeforeNews_ = nullptr;
  if (isVisible()) Say(this, parts.join(QStringLiteral(". ")));
}
