// While a save waits for another save of the same record, the program shows why it does
// not answer: a busy pointer and a line along the bottom of the main window, spoken too.
#include <QApplication>
#include <QLabel>
#include <QPointer>

#include "ui/accessible_widget.h"
#include "ui/frame_widget.h"
#include "ui/house_style.h"
#include "users/record_lock.h"

namespace {
const QString kWaitLine = QStringLiteral("Saving: waiting for another save of this record to finish...");

QPointer<QLabel> line;
bool busyPointer = false;

void ShowWait(bool waiting) {
  QWidget* frame = MainFrameWidget();
  if (!waiting) {
    if (line) line->hide();
    if (busyPointer) QApplication::restoreOverrideCursor();
    busyPointer = false;
    return;
  }
  if (!frame) return;
  if (!line || !line->isVisible()) {
    if (!line || line->parentWidget() != frame) {
      delete line.data();
      line = new QLabel(kWaitLine, frame);
      line->setObjectName(QStringLiteral("SaveWaitLine"));
      line->setFont(Verdana(9.75, true));
      line->setAlignment(Qt::AlignCenter);
      line->setStyleSheet(
          QStringLiteral("QLabel { background: #FFFFC0; color: black; border-top: 2px solid %1; }")
              .arg(House::kNavy.name()));
    }
    const int height = line->fontMetrics().height() * 2;
    line->setGeometry(0, frame->height() - height, frame->width(), height);
    line->show();
    line->raise();
    if (!busyPointer) QApplication::setOverrideCursor(Qt::WaitCursor);
    busyPointer = true;
    Say(frame, kWaitLine);
  }
  // Drawn, with the pointer, while the save waits; no key, click or timer runs meanwhile.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
}

[[maybe_unused]] const bool kInstalled = [] {
  SetLockWaitObserver(ShowWait);
  return true;
}();
}  // namespace
