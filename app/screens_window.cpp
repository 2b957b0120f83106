/*
 * Paints the full-window pictures and the splash, and runs start-up from the splash. PictureScreen
 * draws the welcome or the resting picture, laid out at 100% and scaled by the current zoom. In
 * StartWindow, Timer1's handler builds the main window and only then enables Timer2, whose handler
 * opens it and then hides and destroys the splash. A callback left unset makes its step do
 * nothing.
 */
#include "app/screens_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "app/pictures.h"
#include "ui/house_style.h"
#include "ui/look_widget.h"
#include "ui/twips.h"

PictureScreen::PictureScreen(QWidget* parent, const QString& name, bool start)
    : ChildWindow(parent), start_(start) {
  setObjectName(name);
  setGeometry(0, 0, Px(House::kWindowWidth), Px(10545));
  FillBackground(this, House::kCyan);
  if (!start_) {
    // Where the keyboard rests when no exercise, game or page is open.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Quorvane"));
  }
  // The words are drawn, so they are told to a screen reader here.
  setAccessibleDescription(start_ ? StartPictureWords() : HomePictureWords());
}

void PictureScreen::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.scale(Zoom(), Zoom());
  // Dividing the real size by the zoom undoes the painter's scale: for example, 1200 x 900 at zoom
  // 1.5 gives 800 x 600.
  const QSize at100 = (QSizeF(size()) / Zoom()).toSize();
  if (start_)
    DrawStartPicture(p, at100);
  else
    DrawHomePicture(p, at100);
}

StartWindow::StartWindow()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("Start");
  setFixedSize(Px(6360), Px(4590));
  setCursor(Qt::WaitCursor);
  if (QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
  connect(&Timer1, &Timer::timeout, this, [this] {
    // Disabled first, so each timer's step runs once.
    Timer1.setEnabled(false);
    setCursor(Qt::WaitCursor);
    if (BuildMainWindow) BuildMainWindow();
    Timer2.setEnabled(true);
  });
  connect(&Timer2, &Timer::timeout, this, [this] {
    Timer2.setEnabled(false);
    setCursor(Qt::WaitCursor);
    if (OpenMainWindow) OpenMainWindow();
    hide();
    destroy();  // the splash is never shown again: its picture on the screen goes
  });
}

void StartWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), House::kCyan);
  auto frame = [&](int inset, int width, const QColor& c) {
    p.setPen(QPen(c, width));
    p.setBrush(Qt::NoBrush);
    // The pen is centred on the line, so the rectangle is pulled in by half the pen width on each
    // side to keep the whole stroke inside the inset.
    p.drawRect(rect().adjusted(inset + width / 2, inset + width / 2, -inset - (width + 1) / 2,
                               -inset - (width + 1) / 2));
  };
  // Bands at insets 0, 6 and 11, each paler than the one outside it.
  frame(0, 4, QColor(0x00, 0x00, 0xFF));
  frame(6, 3, QColor(0x80, 0x80, 0xFF));
  frame(11, 3, QColor(0xC0, 0xC0, 0xFF));
  const QFont f = UiFont(24, true, QStringLiteral("MS Sans Serif"));
  p.setFont(f);
  p.setPen(QColor(0xFF, 0x00, 0x00));
  p.drawText(QRect(0, Px(720), width(), Px(600)), Qt::AlignHCenter | Qt::AlignTop, "QUORVANE");
  const QSize pic(Px(900), Px(1500));
  p.translate((width() - pic.width()) / 2, (height() - pic.height()) / 2 + Px(300));
  p.scale(Zoom(), Zoom());
  // The painter already carries the zoom, so the box is given at its 100% size.
  DrawSplashPicture(p, QSize(PxAt(900, 1.0), PxAt(1500, 1.0)));
}
