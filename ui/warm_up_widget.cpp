/*
 * Runs warm-up steps one per event-loop turn, and draws fonts once ahead of their use. RunWhenIdle
 * moves the steps into a shared vector that every scheduled lambda holds, so the list lives until
 * the last step; RunNext runs one step and schedules the next, stopping when the guarded context
 * is gone or the list ends. WarmFont keeps each font in a static list for the program's life.
 */
#include "ui/warm_up_widget.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace {
void RunNext(QPointer<QObject> context, std::shared_ptr<std::vector<std::function<void()>>> steps,
             std::size_t next) {
  if (!context || next >= steps->size()) return;
  (*steps)[next]();
  QTimer::singleShot(0, context, [context, steps, next] { RunNext(context, steps, next + 1); });
}

// Every printable character of Windows-1252, the course's character set.
QString CourseCharacters() {
  QByteArray bytes;
  for (int c = 0x20; c <= 0xFF; ++c)
    if (c < 0x7F || c >= 0xA0) bytes += static_cast<char>(c);
  QString text = QString::fromLatin1(bytes);
  text += QStringLiteral("\u20AC\u2018\u2019\u201C\u201D\u2013\u2014\u2026\u2022");
  return text;
}
}  // namespace

void RunWhenIdle(QObject* context, std::vector<std::function<void()>> steps, int delayMs) {
  auto shared = std::make_shared<std::vector<std::function<void()>>>(std::move(steps));
  QPointer<QObject> guard(context);
  QTimer::singleShot(delayMs, context, [guard, shared] { RunNext(guard, shared, 0); });
}

void WarmFont(const QFont& font) {
  static std::vector<QFont> held;
  held.push_back(font);
  static const QString text = CourseCharacters();
  const QFontMetrics metrics(font);
  // An opaque pixmap, as a window's backing store is: the glyphs are cached for that kind
  // of surface.
  QPixmap pixmap(metrics.horizontalAdvance(text) + 8, metrics.height() + 4);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(4, metrics.ascent() + 2, text);
}
