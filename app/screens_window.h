#pragma once
#include <QLabel>

#include "ui/child_window_widget.h"
#include "ui/timer.h"

// HomeScreen and StartScreen: a picture filling the frame.
class PictureScreen : public ChildWindow {
  Q_OBJECT
 public:
  PictureScreen(QWidget* parent, const QString& name, bool start);
  QLabel* Background;
};

// The splash window shown while the main window loads.
class StartWindow : public QWidget {
  Q_OBJECT
 public:
  StartWindow();
  Timer Timer1{50};
  Timer Timer2{20};
  // Called by Timer2 to load and show the main window.
  std::function<void()> OpenMainWindow;

 protected:
  void paintEvent(QPaintEvent*) override;
};
