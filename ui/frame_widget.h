#pragma once
#include <QString>
#include <cstdint>

class ChildWindow;
class QAction;
class QWidget;
struct LoadedExercise;

// The main frame's services to the windows inside it. The frame registers itself when it
// is built; until then (and in tests without one) the calls do nothing.
class FrameServices {
 public:
  virtual ~FrameServices() = default;
  virtual QWidget* FrameWidget() = 0;
  virtual void HideAll() = 0;
  virtual ChildWindow* Child(const QString& name) = 0;  // built on first use
  virtual QAction* Entry(const QString& objectName) const = 0;
  virtual void LoadCurrentExercise() = 0;
  virtual void LoadExerciseLater(const QString& title) = 0;
  virtual void StoreFinishedScore(const LoadedExercise& exercise) = 0;  // into the logged-in learner's record
};
void SetFrameServices(FrameServices* frame);  // null when the frame goes

// Hides every child window and enables "Hangman" and "Wordsearch" again.
void HideAllWindows();
// HideAllWindows, then opens the named window (enables its Timer1 and shows it).
// Returns false when no such window is built into the program. HideAllWindows also hides
// the notes pages (top-level windows of their own); to show one over an exercise, call
// FindChildWindow(name)->Open() instead.
// askedAt (TimerClockNs), where given, is when the learner asked: see ChildWindow::Open.
bool OpenWindow(const QString& name, std::int64_t askedAt = -1);
// Shows the resting screen, as every closed exercise, game or page does, and gives it the focus.
void ShowHomeScreen();
ChildWindow* FindChildWindow(const QString& name);
QWidget* MainFrameWidget();

// Loads the exercise named by CurrentTitle and opens its window.
void LoadExercise();
// Loads the exercise of `title` 20 ms later (the main window's Timer2), as if chosen in the menu.
void LoadExerciseLater(const QString& title);

// A finished exercise's score, handed to the accounts to keep the learner's best.
void StoreFinishedScore(const LoadedExercise& exercise);

// Menu entries by object name (control + "_" + index, e.g. "MenuUser_1").
void SetMenuEnabled(const QString& objectName, bool enabled);
bool MenuEnabled(const QString& objectName);
void SetMenuCaption(const QString& objectName, const QString& caption);
