// The floor an opening is measured against: an empty Qt main window of the same size whose
// menu entry does nothing. F10 opens its menu as in Quorvane.
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  QMenu* top = window.menuBar()->addMenu(QStringLiteral("Grammar"));
  QMenu* branch = top->addMenu(QStringLiteral("Verbs"));
  for (const char* caption : {"Present Simple", "Present Continuous", "Simple or Continuous ?"})
    branch->addAction(QString::fromLatin1(caption));
  auto* f10 = new QAction(&window);
  f10->setShortcut(QKeySequence(Qt::Key_F10));
  QObject::connect(f10, &QAction::triggered, &window, [&window] {
    window.menuBar()->setFocus(Qt::ShortcutFocusReason);
    window.menuBar()->setActiveAction(window.menuBar()->actions().first());
  });
  window.addAction(f10);
  window.setCentralWidget(new QWidget);
  window.resize(923, 726);
  window.show();
  return app.exec();
}
