#include "ui/child_window_widget.h"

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

void ChildWindow::Open() {
  Timer1.setEnabled(true);
  show();
  raise();
}

const std::map<QString, WindowFactory>& RegisteredWindows() { return registry(); }

WindowRegistrar::WindowRegistrar(const QString& name, WindowFactory factory) {
  registry()[name] = std::move(factory);
}
