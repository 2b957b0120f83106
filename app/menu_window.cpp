#include "app/menu_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QWindow>

#include "app/screens_window.h"
#include "app/user_commands_window.h"
#include "content/exercise_loader.h"
#include "content/fields.h"
#include "content/program_state.h"
#include "content/text_form.h"
#include "exercises/framework/frame_window.h"
#include "ui/child_window_widget.h"
#include "ui/frame_widget.h"
#include "ui/house_style.h"
#include "ui/look_widget.h"
#include "ui/message.h"
#include "ui/twips.h"
#include "ui/warm_up_widget.h"
#include "ui/zoom.h"
#include "ui/zoom_widget.h"
#include "users/accounts.h"

namespace {
MainMenuWindow* g_menu = nullptr;

constexpr int kMainWidth = 13845;  // twips
constexpr int kMenuBarAt100 = 22;  // pixels, until the menu bar can be measured

ZoomRule::Area AreaOf(const QRect& r) {
  return {r.x(), r.y(), r.width(), r.height()};
}

// The window's client area at 100%: the frame's width, the menu bar and the children.
QSizeF ClientAt100(double menuBarAt100) {
  return QSizeF(PxAt(kMainWidth, 1.0), PxAt(House::kWindowHeight, 1.0) + menuBarAt100);
}

QSettings UserSettings() {
  // The learner's own settings, not the shared records folder.
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quorvane"),
                   QStringLiteral("Quorvane"));
}
const QString kZoomKey = QStringLiteral("View/Zoom");
}  // namespace

double ReadChosenZoom() {
  bool ok = false;
  const double zoom = UserSettings().value(kZoomKey, 1.0).toDouble(&ok);
  const bool fits = zoom == 0 || (zoom >= ZoomRule::kSmallest - 1e-6 && zoom <= ZoomRule::kLargest + 1e-6);
  return ok && fits ? zoom : 1.0;  // a damaged setting is the usual size
}

void WriteChosenZoom(double zoom) {
  UserSettings().setValue(kZoomKey, zoom);
}

double StartZoom(QScreen* screen) {
  if (!screen) return 1.0;
  const QSizeF client = ClientAt100(kMenuBarAt100);
  const double fit =
      ZoomRule::FitZoom(AreaOf(screen->availableGeometry()), client.width(), client.height(), {});
  return ZoomRule::ShownZoom(ReadChosenZoom(), fit);
}

MainMenuWindow* TheMenu() {
  return g_menu;
}

MainMenuWindow::MainMenuWindow() {
  g_menu = this;
  SetFrameServices(this);
  setObjectName("Menu");
  setWindowTitle("Quorvane");
  area_ = new QWidget(this);
  area_->setObjectName("FrameArea");
  FillBackground(area_, Qt::white);
  area_->setMinimumSize(Px(House::kWindowWidth), Px(House::kWindowHeight));
  setCentralWidget(area_);
  // The record may already hold this exercise's earlier points: a new one must reach it at
  // the next store.
  loaded_.Score.OnPoint = [] { State().Login.RecordSaved = false; };
  // Someone who has just logged in owns no exercise yet: a later store of the one loaded
  // before goes to slot 0, which is never shown or saved.
  SetNewLoginHandler([this] { loaded_.Number = 0; });

  // Child windows are built the first time they are needed (see Child): nothing a learner
  // has not opened costs start-up time or memory.

  buildMenus();
  buildViewMenu();
  chosenZoom_ = ReadChosenZoom();

  connect(&Timer1, &Timer::timeout, this, [this] {
    Timer1.setEnabled(false);
    Child("StartScreen")->show();
    Child("StartScreen")->raise();
    // While the learner reads the start screen, the first exercise's fonts and marks get ready.
    RunWhenIdle(this, ExerciseUi::WarmUpSteps(), 100);
  });
  connect(&Timer2, &Timer::timeout, this, [this] {
    Timer2.setEnabled(false);
    LoadExercise();
  });
}

MainMenuWindow::~MainMenuWindow() {
  if (g_menu != this) return;
  SetNewLoginHandler({});
  g_menu = nullptr;
  SetFrameServices(nullptr);
}

void MainMenuWindow::LoadMainWindow() {
  // The frame's 11445 twips counted its caption and borders; here the client area holds
  // just the menu bar and the children, so no empty band shows under them. The zoom is the
  // learner's, or less where the screen's work area is too small for it: no part of the
  // window may be out of reach.
  FitInto(workArea(), false);
  Child("HomeScreen")->show();
  show();
  if (QWindow* w = windowHandle()) connect(w, &QWindow::screenChanged, this, &MainMenuWindow::followScreen);
  followScreen(screen());
}

QRect MainMenuWindow::workArea() const {
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

void MainMenuWindow::followScreen(QScreen* s) {
  QObject::disconnect(screenWatch_);
  if (!s) return;
  screenWatch_ =
      connect(s, &QScreen::availableGeometryChanged, this, [this](const QRect& r) { FitInto(r, true); });
  FitInto(s->availableGeometry(), true);
}

double MainMenuWindow::LargestZoomFor(const QRect& available) const {
  ZoomRule::Decoration room;
  if (isVisible()) {  // what the window manager put around it, when it is more than usual
    room.width = std::max(room.width, frameGeometry().width() - width());
    room.height = std::max(room.height, frameGeometry().height() - height());
  }
  const QSizeF client = ClientAt100(menuBarHeight() / Zoom());
  // The menu bar's spacing does not shrink with the zoom; the frame widens for it rather
  // than hide its last menus.
  const double width = std::max(client.width(), menuBar()->sizeHint().width() / Zoom());
  return ZoomRule::FitZoom(AreaOf(available), width, client.height(), room);
}

void MainMenuWindow::FitInto(const QRect& available, bool keepPlace) {
  setZoomLevel(ZoomRule::ShownZoom(chosenZoom_, LargestZoomFor(available)));
  // The menu bar does not grow exactly with its font: measured again, it may ask a little less.
  const double again = ZoomRule::ShownZoom(chosenZoom_, LargestZoomFor(available));
  if (again < Zoom()) setZoomLevel(again);
  if (isMaximized() || isFullScreen()) return;

  const QSize room = frameGeometry().size() - size();
  const int frameWidth = width() + std::max(room.width(), ZoomRule::Decoration{}.width);
  const int frameHeight = height() + std::max(room.height(), ZoomRule::Decoration{}.height);
  ZoomRule::Area place = ZoomRule::PlaceFrame(AreaOf(available), frameWidth, frameHeight);
  if (keepPlace) place = ZoomRule::KeepInside(AreaOf(available), {x(), y(), frameWidth, frameHeight});
  MainLeft = Twips(place.left);
  MainTop = Twips(place.top);
  const QPoint shift = QPoint(place.left, place.top) - pos();
  move(place.left, place.top);
  for (ChildWindow* w : children_)
    if (w->isWindow() && w->isVisible()) w->move(w->pos() + shift);
  placeChildren();
}

int MainMenuWindow::menuBarHeight() const {
  return menuBar()->sizeHint().height();
}

void MainMenuWindow::setZoomLevel(double zoom) {
  // A notes page open over the frame keeps its place over it, scaled with it.
  const double ratio = zoom / Zoom();
  QList<QPair<ChildWindow*, QPoint>> pages;
  for (ChildWindow* w : children_)
    if (w->isWindow() && w->isVisible()) pages.append({w, w->pos() - area_->mapToGlobal(QPoint(0, 0))});

  ApplyZoom(zoom);
  if (layout()) layout()->activate();
  if (!isMaximized() && !isFullScreen())
    resize(std::max(Px(kMainWidth), menuBar()->sizeHint().width()),
           menuBarHeight() + Px(House::kWindowHeight));
  placeChildren();
  for (const auto& [page, offset] : pages) page->move(area_->mapToGlobal(QPoint(0, 0)) + offset * ratio);
}

void MainMenuWindow::buildViewMenu() {
  QMenu* view = menuBar()->addMenu(QStringLiteral("View"));
  view->setObjectName(QStringLiteral("MenuView"));
  view->menuAction()->setObjectName(QStringLiteral("MenuView"));
  auto add = [this, view](const QString& caption, const QString& name, QList<QKeySequence> keys,
                          void (MainMenuWindow::*slot)()) {
    QAction* a = view->addAction(caption);
    a->setObjectName(name);
    a->setShortcuts(keys);
    a->setShortcutContext(Qt::ApplicationShortcut);  // the notes pages are windows of their own
    connect(a, &QAction::triggered, this, slot);
    entries_[name] = a;
  };
  add(QStringLiteral("Zoom In"), QStringLiteral("MenuView_0"),
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
      &MainMenuWindow::ZoomIn);
  add(QStringLiteral("Zoom Out"), QStringLiteral("MenuView_1"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
      &MainMenuWindow::ZoomOut);
  add(QStringLiteral("Zoom to Fit"), QStringLiteral("MenuView_2"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
      &MainMenuWindow::ZoomToFit);
  add(QStringLiteral("Actual Size"), QStringLiteral("MenuView_3"), {}, &MainMenuWindow::ActualSize);

  // F10 opens the menu bar, as on every desktop, so the keyboard reaches it at any zoom.
  auto* f10 = new QAction(this);
  f10->setObjectName(QStringLiteral("OpenMenuBar"));
  f10->setShortcut(QKeySequence(Qt::Key_F10));
  f10->setShortcutContext(Qt::WindowShortcut);
  connect(f10, &QAction::triggered, this, [this] {
    const QList<QAction*> tops = menuBar()->actions();
    if (tops.isEmpty()) return;
    menuBar()->setFocus(Qt::ShortcutFocusReason);
    menuBar()->setActiveAction(tops.first());
  });
  addAction(f10);
}

void MainMenuWindow::ZoomIn() {
  chosenZoom_ = ZoomRule::StepIn(Zoom(), LargestZoomFor(workArea()));
  WriteChosenZoom(chosenZoom_);
  FitInto(workArea(), true);
}

void MainMenuWindow::ZoomOut() {
  chosenZoom_ = ZoomRule::StepOut(Zoom());
  WriteChosenZoom(chosenZoom_);
  FitInto(workArea(), true);
}

void MainMenuWindow::ZoomToFit() {
  chosenZoom_ = 0;
  WriteChosenZoom(chosenZoom_);
  FitInto(workArea(), true);
}

void MainMenuWindow::ActualSize() {
  chosenZoom_ = 1.0;
  WriteChosenZoom(chosenZoom_);
  FitInto(workArea(), true);
}

void MainMenuWindow::buildMenus() {
  for (const MenuEntry& top : MenuTree()) {
    const int n = top.index;
    if (top.children.empty()) {
      QAction* a = menuBar()->addAction(top.caption);
      a->setObjectName(top.objectName());
      entries_[top.objectName()] = a;
      connect(a, &QAction::triggered, this, [this, n] { TopLevelOpened(n); });
      continue;
    }
    QMenu* m = menuBar()->addMenu(top.caption);
    m->setObjectName(top.objectName());
    m->installEventFilter(this);
    m->menuAction()->setObjectName(top.objectName());
    entries_[top.objectName()] = m->menuAction();
    topMenus_[n] = m;
    connect(m, &QMenu::aboutToShow, this, [this, n] { TopLevelOpened(n); });
    for (const MenuEntry& child : top.children) addEntries(m, child);
  }
}

void MainMenuWindow::addEntries(QMenu* menu, const MenuEntry& entry) {
  QAction* a;
  if (!entry.children.empty()) {
    QMenu* sub = menu->addMenu(entry.caption);
    sub->setObjectName(entry.objectName());
    sub->installEventFilter(this);
    a = sub->menuAction();
    for (const MenuEntry& child : entry.children) addEntries(sub, child);
  } else {
    a = menu->addAction(entry.caption);
    const MenuEntry* e = &entry;
    connect(a, &QAction::triggered, this, [this, e] { ChooseEntry(*e); });
  }
  a->setObjectName(entry.objectName());
  a->setEnabled(entry.enabledAtStart);
  entries_[entry.objectName()] = a;
}

void MainMenuWindow::TopLevelOpened(int number) {
  ProgramState& s = State();
  if (s.LoggedIn() && !s.Login.RecordSaved) StoreBestScore(loaded_.Number, loaded_.Score);
  if (QAction* a = Entry(QStringLiteral("MenuLevel1_%1").arg(number))) {
    s.CurrentTitle = a->text();
  }
  if (number == 6 || number == 8) OpenWindow("Exercise26");
}

void MainMenuWindow::ChooseEntry(const MenuEntry& entry) {
  switch (entry.action) {
    case MenuAction::Exercise:
      State().CurrentTitle = entry.caption;
      LoadExercise();
      break;
    case MenuAction::EssayTopic:
      OpenEssayTopics(entry.caption);
      break;
    case MenuAction::Game:
      OpenGame(entry.index);
      break;
    case MenuAction::User:
      RunUserCommand(entry.index);
      break;
    case MenuAction::TopLevel:
      TopLevelOpened(entry.index);
      break;
    case MenuAction::Branch:
      break;
  }
}

void MainMenuWindow::OpenEssayTopics(const QString& caption) {
  ProgramState& s = State();
  s.CurrentTitle = caption;
  const QString file = caption + QStringLiteral(".txt");
  QByteArray bytes;
  if (!ReadFileBytes(s.NotesFolder + file, &bytes)) {
    Beep();
    ShowMessage(QStringLiteral("The topic list \"%1\" is missing from the Notes folder.").arg(file));
    return;
  }
  // Read what is there; a short file still shows the topics it has.
  FieldReader in(bytes);
  QStringList topics;
  QString problem;
  try {
    const int n = in.readInt(1, kMaxItems);
    for (int i = 0; i < n; ++i) topics << in.readText();
  } catch (const FieldError& e) {
    problem = QStringLiteral("line %1: %2").arg(e.line).arg(e.message) + Utf8Hint(bytes);
  }
  topics_.Title = caption;
  ExerciseFile& ex = topics_.File;
  ex.Header.ItemCount = static_cast<int>(topics.size());
  for (int r = 1; r <= topics.size(); ++r) ex.Item(r, 1) = topics[r - 1];
  ReplaceMarkers(ex);
  if (!problem.isEmpty()) {
    Beep();
    ShowMessage(QStringLiteral("The topic list \"%1\" could not be read completely:").arg(file) + kNewLine +
                problem);
  }
  if (topics.isEmpty()) return;
  if (ChildWindow* page = Child(QStringLiteral("HelpPage3"))) page->HandExercise(&topics_);
  OpenWindow("HelpPage3");
}

void MainMenuWindow::OpenGame(int number) {
  const QString name = number == 2 ? "Hangman" : "WordSearch";
  if (!OpenWindow(name)) return;
  SetMenuEnabled("MenuPractice_2", number != 2);
  SetMenuEnabled("MenuPractice_3", number != 3);
}

void MainMenuWindow::HideAll() {
  // The notes pages go too: left open, they would show the last exercise's notes over
  // whatever comes next.
  for (ChildWindow* w : children_) w->hide();
  SetMenuEnabled("MenuPractice_2", true);
  SetMenuEnabled("MenuPractice_3", true);
}

namespace {
// How many windows besides the two screens stay built. Building one again takes a few
// milliseconds and is done in the first wait of an opening; keeping every one would hold
// them all in memory. The last two cover going back and forth between an exercise and
// its notes.
constexpr int kKeptWindows = 2;

bool AlwaysKept(const QString& name) {
  return name == QLatin1String("HomeScreen") || name == QLatin1String("StartScreen");
}
}  // namespace

// Windows not among the kKeptWindows used last are deleted once hidden (later, as one of
// them may still be running the handler that led here) and built again when asked for.
void MainMenuWindow::keepRecent(const QString& used) {
  if (AlwaysKept(used)) return;
  recent_.removeOne(used);
  recent_.prepend(used);
  for (int i = recent_.size() - 1; i >= kKeptWindows; --i) {
    ChildWindow* w = children_.value(recent_[i], nullptr);
    if (w && w->isVisible()) continue;
    children_.remove(recent_[i]);
    recent_.removeAt(i);
    if (!w) continue;
    w->setObjectName(QString());  // a search by name finds only the window built anew
    w->deleteLater();
  }
}

ChildWindow* MainMenuWindow::Child(const QString& name) {
  if (ChildWindow* w = children_.value(name, nullptr)) {
    keepRecent(name);
    return w;
  }
  ChildWindow* w = nullptr;
  if (name == QLatin1String("HomeScreen") || name == QLatin1String("StartScreen")) {
    w = new PictureScreen(area_, name, name == QLatin1String("StartScreen"));
  } else {
    const auto& factories = RegisteredWindows();
    const auto it = factories.find(name);
    if (it == factories.end()) return nullptr;
    w = it->second(area_);
    w->setObjectName(name);
  }
  w->hide();
  if (!w->isWindow()) w->move(childPlace_);
  children_[name] = w;
  keepRecent(name);
  return w;
}

bool MainMenuWindow::IsBuilt(const QString& name) const {
  return children_.contains(name);
}
QAction* MainMenuWindow::Entry(const QString& objectName) const {
  return entries_.value(objectName, nullptr);
}
QMenu* MainMenuWindow::TopMenu(int number) const {
  return topMenus_.value(number, nullptr);
}

void MainMenuWindow::placeChildren() {
  const bool maximised = isMaximized();
  childPlace_ = maximised ? QPoint(Px(MainLeft + 120), Px(MainTop)) : QPoint(0, 0);
  for (ChildWindow* w : children_)
    if (!w->isWindow()) w->move(childPlace_);
}

void MainMenuWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) placeChildren();
}

void MainMenuWindow::closeEvent(QCloseEvent* event) {
  ProgramState& s = State();
  if (s.LoggedIn() && !s.Login.RecordSaved) StoreBestScore(loaded_.Number, loaded_.Score);
  event->accept();
  QApplication::closeAllWindows();
  QCoreApplication::quit();
}

// ---- the frame's services -------------------------------------------------------------

void MainMenuWindow::StoreFinishedScore(const LoadedExercise& exercise) {
  if (State().LoggedIn()) StoreBestScore(exercise.Number, exercise.Score);
}

// The learner's wait starts with the click (or Enter) in the menu, before the menu has
// closed: closing it, reading the file and building the window are all part of that wait.
bool MainMenuWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool enter =
      event->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                                            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
  if (enter || event->type() == QEvent::MouseButtonRelease) menuReleasedAt_ = TimerClockNs();
  return QMainWindow::eventFilter(watched, event);
}

void MainMenuWindow::LoadCurrentExercise() {
  // Only a release that led straight here counts; "Another one?" starts its wait now.
  const std::int64_t now = TimerClockNs();
  const std::int64_t askedAt =
      menuReleasedAt_ >= 0 && now - menuReleasedAt_ < 20 * kTimerNsPerMs ? menuReleasedAt_ : now;
  menuReleasedAt_ = -1;
  const ProgramState& s = State();
  ExerciseLoad load = LoadExerciseFile(s.CurrentTitle, loaded_.File);
  if (!load.exercise) {
    Beep();
    ShowMessage(load.message);
    return;
  }
  const QString window = QStringLiteral("Exercise%1").arg(load.exercise->Header.ExerciseType);
  if (!Child(window)) {
    Beep();
    ShowMessage(QStringLiteral("\"%1\" is an exercise of type %2, which this version of Quorvane "
                               "cannot show yet.")
                    .arg(s.CurrentTitle)
                    .arg(load.exercise->Header.ExerciseType));
    return;
  }
  CommitExerciseLoad(std::move(load), loaded_);
  Child(window)->HandExercise(&loaded_);
  OpenWindow(window, askedAt);
}

void MainMenuWindow::LoadExerciseLater(const QString& title) {
  State().CurrentTitle = title;
  Timer2.setEnabled(true);
}
