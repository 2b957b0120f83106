/*
 * Gives every child window a Timer1 that stops itself on its first tick, so OnTimer1 runs once for
 * each opening, and a caption taken from a title label. It also keeps a process-wide registry of
 * window factories by form name, which static WindowRegistrar objects fill before main runs.
 */
#include "ui/child_window_widget.h"

#include <QLabel>
#include <algorithm>

#include "ui/accessible_widget.h"

namespace {
std::map<QString, WindowFactory>& registry() {
  static std::map<QString, WindowFactory> r;
  return r;
}
}  // namespace

ChildWindow::ChildWindow(QWidget* parent) : QWidget(parent) {
  connect(&Timer1, &Timer::timeout, this, [this] {
    Timer1.setEnabled(false);
    OnTimer1();
  });
}

void ChildWindow::Open(std::int64_t askedAt) {
  // An already running timer is left alone, so opening again does not restart the wait.
  if (!Timer1.isEnabled()) {
    if (askedAt < 0)
      Timer1.setEnabled(true);
    else
      Timer1.EnableFrom(askedAt);
  }
  show();
  raise();
}

void ChildWindow::SetCaptionLabel(QLabel* title, const QString& fallback) {
  captionLabel_ = title;
  fallbackCaption_ = fallback;
}

QString ChildWindow::Caption() const {
  const QString title = captionLabel_ ? captionLabel_->text().simplified() : QString();
  if (!title.isEmpty()) return title;
  return fallbackCaption_.isEmpty() ? objectName() : fallbackCaption_;
}

const std::map<QString, WindowFactory>& RegisteredWindows() {
  return registry();
}

WindowRegistrar::WindowRegistrar(const QString& name, WindowFactory factory) {
  // Registering the same name again replaces the earlier factory.
  registry()[name] = std::move(factory);
}
