#pragma once
#include <QMainWindow>
#include <QMap>

#include "content/course_plan.h"
#include "content/run_state.h"
#include "ui/frame_widget.h"
#include "ui/timer.h"

class ChildWindow;
class PictureScreen;
class QAction;
class QMenu;
class QScreen;

// The main frame: the menu tree and the one area in which every child window is shown.
class MainMenuWindow : public QMainWindow, public FrameServices {
  Q_OBJECT
 public:
  MainMenuWindow();
  ~MainMenuWindow() override;

  Timer Timer1{20};  // shows StartScreen
  Timer Timer2{20};  // loads CurrentTitle

  // The main window's load: size, place and HomeScreen.
  void LoadMainWindow();

  // What the windows inside get through ui/frame_widget.h.
  QWidget* FrameWidget() override { return this; }
  void HideAll() override;
  // The named child window, built the first time it is asked for; null when the program
  // has no such window.
  ChildWindow* Child(const QString& name) override;
  bool IsBuilt(const QString& name) const;
  QAction* Entry(const QString& objectName) const override;
  void LoadCurrentExercise() override;
  void LoadExerciseLater(const QString& title) override;
  void StoreFinishedScore(const LoadedExercise& exercise) override;

  // The exercise the menu loaded last, which its window runs: its score stays here after the
  // window is closed, for the record to take when a menu is opened or the program ends.
  LoadedExercise& Loaded() { return loaded_; }
  // The essay-topic list chosen last, shown as notes; it leaves the loaded exercise alone.
  const LoadedExercise& Topics() const { return topics_; }

  QMenu* TopMenu(int number) const;

  // Zoom: the View menu and its keys. The learner's choice is kept in his or her own
  // settings; 0 stands for "whatever fits".
  void ZoomIn();
  void ZoomOut();
  void ZoomToFit();
  void ActualSize();
  double ChosenZoom() const { return chosenZoom_; }
  // Shows the window at the chosen zoom or the largest that fits the work area `available`
  // (pixels), and places it inside. keepPlace: stay where it is as far as it fits.
  void FitInto(const QRect& available, bool keepPlace);
  // The largest zoom at which the window fits `available`.
  double LargestZoomFor(const QRect& available) const;
  QWidget* Area() const { return area_; }

  // Menu handlers, public so that tests can drive them without a real menu click.
  void TopLevelOpened(int number);
  void ChooseEntry(const MenuEntry& entry);
  void OpenEssayTopics(const QString& caption);
  void OpenGame(int number);

  int MainLeft = 0;  // twips, as placed at load
  int MainTop = 0;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenus();
  void addEntries(QMenu* menu, const MenuEntry& entry);
  void placeChildren();
  void buildViewMenu();
  void setZoomLevel(double zoom);
  QRect workArea() const;
  int menuBarHeight() const;
  void followScreen(QScreen* screen);

  QWidget* area_;
  LoadedExercise loaded_;
  LoadedExercise topics_;  // an essay-topic list, shown as notes
  void keepRecent(const QString& used);

  QMap<QString, ChildWindow*> children_;  // the windows built so far
  QStringList recent_;                    // built windows by last use, latest first
  QPoint childPlace_;
  QMap<QString, QAction*> entries_;
  QMap<int, QMenu*> topMenus_;
  double chosenZoom_ = 1.0;
  std::int64_t menuReleasedAt_ = -1;  // TimerClockNs of the last click or Enter in a menu
  QMetaObject::Connection screenWatch_;
};

// The learner's zoom as last chosen (1 when never chosen; 0 for "whatever fits").
double ReadChosenZoom();
void WriteChosenZoom(double zoom);
// The zoom to start at on `screen`, before the main window is built, so that the splash and
// every window are built at it.
double StartZoom(QScreen* screen);

MainMenuWindow* TheMenu();
