#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>

#include "ui/timer.h"

// A window shown inside the main frame. It is created once and then only shown and hidden;
// every opening enables Timer1 just before showing, and the window's work starts from
// that tick (OnTimer1), after it is on screen.
class QLabel;
struct LoadedExercise;

class ChildWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ChildWindow(QWidget* parent = nullptr);
  Timer Timer1{20};

  // Enables Timer1 and shows the window. Given askedAt (TimerClockNs), when the learner
  // asked for it, the time spent since (reading the file, building the window) counts
  // towards Timer1's wait.
  void Open(std::int64_t askedAt = -1);

  // What a screen reader calls the window: the text of its title line as it stands, or
  // `fallback` (else the form name) while the line is empty.
  void SetCaptionLabel(QLabel* title, const QString& fallback = QString());
  QString Caption() const;

  // The exercise the window shows, handed over by its opener before Open (an exercise
  // window runs it, a notes page shows its notes); null until then.
  void HandExercise(LoadedExercise* exercise) { exercise_ = exercise; }
  LoadedExercise* HandedExercise() const { return exercise_; }

 protected:
  virtual void OnTimer1() {}

 private:
  QPointer<QLabel> captionLabel_;
  QString fallbackCaption_;
  LoadedExercise* exercise_ = nullptr;
};

using WindowFactory = std::function<ChildWindow*(QWidget* parent)>;

// Windows register themselves by their form name ("Exercise1", "HelpPage3", "Hangman", ...);
// the main window creates every registered one once.
const std::map<QString, WindowFactory>& RegisteredWindows();

struct WindowRegistrar {
  WindowRegistrar(const QString& name, WindowFactory factory);
};

#define QUORVANE_REGISTER_WINDOW(Class, Name)                          \
  static const WindowRegistrar registrar_##Class(QStringLiteral(Name), \
                                                 [](QWidget* p) -> ChildWindow* { return new Class(p); })
