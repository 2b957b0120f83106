#include "ui/frame_widget.h"

#include <QAction>
#include <QApplication>

#include "ui/child_window_widget.h"

namespace {
FrameServices* g_frame = nullptr;
}

void SetFrameServices(FrameServices* frame) {
  g_frame = frame;
}

void HideAllWindows() {
  if (g_frame) g_frame->HideAll();
}

bool OpenWindow(const QString& name, std::int64_t askedAt) {
  ChildWindow* w = FindChildWindow(name);
  if (!w) return false;
  HideAllWindows();
  w->Open(askedAt);
  // The keyboard leaves the menu bar (or a window now hidden) for the window opened, at
  // once rather than when that window sets its focus on its first tick.
  const QWidget* focus = QApplication::focusWidget();
  if (!focus || !w->isAncestorOf(focus)) w->setFocus();
  return true;
}

void ShowHomeScreen() {
  if (ChildWindow* home = FindChildWindow(QStringLiteral("HomeScreen"))) {
    home->show();
    home->lower();
    home->setFocus();  // the keyboard is not left on a hidden window
  }
}

ChildWindow* FindChildWindow(const QString& name) {
  return g_frame ? g_frame->Child(name) : nullptr;
}
QWidget* MainFrameWidget() {
  return g_frame ? g_frame->FrameWidget() : nullptr;
}

void LoadExercise() {
  if (g_frame) g_frame->LoadCurrentExercise();
}

void LoadExerciseLater(const QString& title) {
  if (g_frame) g_frame->LoadExerciseLater(title);
}

void StoreFinishedScore(const LoadedExercise& exercise) {
  if (g_frame) g_frame->StoreFinishedScore(exercise);
}

void SetMenuEnabled(const QString& objectName, bool enabled) {
  if (QAction* a = g_frame ? g_frame->Entry(objectName) : nullptr) a->setEnabled(enabled);
}

bool MenuEnabled(const QString& objectName) {
  QAction* a = g_frame ? g_frame->Entry(objectName) : nullptr;
  return a && a->isEnabled();
}

void SetMenuCaption(const QString& objectName, const QString& caption) {
  if (QAction* a = g_frame ? g_frame->Entry(objectName) : nullptr) a->setText(caption);
}
