#include "app/menu_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "app/screens_window.h"
#include "content/exercise_loader.h"
#include "content/fields.h"
#include "content/text_form.h"
#include "content/program_state.h"
#include "ui/child_window_widget.h"
#include "ui/frame_widget.h"
#include "ui/house_style.h"
#include "ui/look_widget.h"
#include "ui/message.h"
#include "ui/twips.h"
#include "users/accounts.h"
#include "users/user_commands_window.h"

namespace {
MainMenuWindow* g_menu = nullptr;
}  // namespace

MainMenuWindow* TheMenu() { return g_menu; }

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

  // Child windows are built the first time they are needed (see Child): nothing a learner
  // has not opened costs start-up time or memory.

  buildMenus();

  connect(&Timer1, &Timer::timeout, this, [this] {
    Timer1.setEnabled(false);
    Child("StartScreen")->show();
    Child("StartScreen")->raise();
  });
  connect(&Timer2, &Timer::timeout, this, [this] {
    Timer2.setEnabled(false);
    LoadExercise();
  });
}

MainMenuWindow::~MainMenuWindow() {
  if (g_menu != this) return;
  g_menu = nullptr;
  SetFrameServices(nullptr);
}

void MainMenuWindow::LoadMainWindow() {
  // The frame's 11445 twips counted its caption and borders; here the client area holds
  // just the menu bar and the children, so no empty band shows under them.
  resize(Px(13845), menuBar()->sizeHint().height() + Px(House::kWindowHeight));
  QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
  const int left = (screen.width() * 15 - 14085) / 2;
  const int top = (screen.height() * 15 - 11445) / 2 - 120;
  MainLeft = left;
  MainTop = top;
  move(left / 15, top / 15);
  placeChildren();
  Child("HomeScreen")->show();
  show();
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
  if (s.LoggedIn() && !s.Login.RecordSaved) StoreBestScore();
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
  ExerciseFile& ex = s.Exercise;
  ex.Header.ItemCount = static_cast<int>(topics.size());
  for (int r = 1; r <= topics.size(); ++r) ex.Item(r, 1) = topics[r - 1];
  ReplaceMarkers(ex);
  if (!problem.isEmpty()) {
    Beep();
    ShowMessage(QStringLiteral("The topic list \"%1\" could not be read completely:") .arg(file) + kNewLine + problem);
  }
  if (!topics.isEmpty()) OpenWindow("HelpPage3");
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

ChildWindow* MainMenuWindow::Child(const QString& name) {
  if (ChildWindow* w = children_.value(name, nullptr)) return w;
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
  return w;
}

bool MainMenuWindow::IsBuilt(const QString& name) const { return children_.contains(name); }
QAction* MainMenuWindow::Entry(const QString& objectName) const { return entries_.value(objectName, nullptr); }
QMenu* MainMenuWindow::TopMenu(int number) const { return topMenus_.value(number, nullptr); }

void MainMenuWindow::placeChildren() {
  const bool maximised = isMaximized();
  childPlace_ = maximised ? QPoint((MainLeft + 120) / 15, MainTop / 15) : QPoint(0, 0);
  for (ChildWindow* w : children_)
    if (!w->isWindow()) w->move(childPlace_);
}

void MainMenuWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) placeChildren();
}

void MainMenuWindow::closeEvent(QCloseEvent* event) {
  ProgramState& s = State();
  if (s.LoggedIn() && !s.Login.RecordSaved) StoreBestScore();
  event->accept();
  QApplication::closeAllWindows();
  QCoreApplication::quit();
}

// ---- the frame's services -------------------------------------------------------------

void MainMenuWindow::LoadCurrentExercise() {
  ProgramState& s = State();
  ExerciseLoad load = LoadExerciseFile(s.CurrentTitle);
  if (!load.exercise) {
    Beep();
    ShowMessage(load.message);
    return;
  }
  const QString window = QStringLiteral("Exercise%1").arg(load.exercise->Header.ExerciseType);
  if (!Child(window)) {
    Beep();
    ShowMessage(QStringLiteral("\"%1\" is an exercise of type %2, which this version of Quorvane "
                               "cannot show yet.").arg(s.CurrentTitle).arg(load.exercise->Header.ExerciseType));
    return;
  }
  CommitExerciseLoad(std::move(load));
  OpenWindow(window);
}

void MainMenuWindow::LoadCurrentExerciseLater() { Timer2.setEnabled(true); }
