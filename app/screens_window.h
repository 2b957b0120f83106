#pragma once
#include <QWidget>
#include <functional>

#include "ui/child_window_widget.h"
#include "ui/timer.h"

// HomeScreen and StartScreen: a picture filling the frame.
class PictureScreen : public ChildWindow {
  Q_OBJECT
 public:
  PictureScreen(QWidget* parent, const QString& name, bool start);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  bool start_;
};

// The splash window shown while the main window loads.
class StartWindow : public QWidget {
  Q_OBJECT
 public:
  StartWindow();
  Timer Timer1{50};
  Timer Timer2{20};
  // Called by Timer1, once the splash is on the screen, to build the main window behind it.
  std::function<void()> BuildMainWindow;
  // Called by Timer2 to load and show the main window.
  std::function<void()> OpenMainWindow;

 protected:
  void paintEvent(QPaintEvent*) override;
};
