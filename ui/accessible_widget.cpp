#include "ui/accessible_widget.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QRect>
#include <QRegularExpression>
#include <QScrollArea>
#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace {
AnnouncementWatcher& Watcher() {
  static AnnouncementWatcher watcher;
  return watcher;
}

void Told(QObject* control, QAccessible::Event event) {
  if (Watcher()) Watcher()(control, event);
}
}  // namespace

void WatchAnnouncements(AnnouncementWatcher watcher) {
  Watcher() = std::move(watcher);
}

void Announce(QObject* control, QAccessible::Event event) {
  if (!control) return;
  Told(control, event);
  QAccessibleEvent news(control, event);
  QAccessible::updateAccessibility(&news);
}

void Rename(QWidget* control, const QString& name) {
  if (!control || control->accessibleName() == name) return;
  control->setAccessibleName(name);  // sends NameChanged
  Told(control, QAccessible::NameChanged);
}

void Describe(QWidget* control, const QString& description) {
  if (!control || control->accessibleDescription() == description) return;
  control->setAccessibleDescription(description);  // sends DescriptionChanged
  Told(control, QAccessible::DescriptionChanged);
}

void SetLabelText(QLabel* label, const QString& text) {
  if (!label || label->text() == text) return;
  label->setText(text);  // sends NameChanged while the label has no name of its own
  if (label->accessibleName().isEmpty()) Told(label, QAccessible::NameChanged);
}

namespace {
// What Say shows: no room, no focus, read as a notification.
class NoticeLabel : public QLabel {
  Q_OBJECT
 public:
  explicit NoticeLabel(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("SpokenNotice"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
  }
};
}  // namespace

void Say(QWidget* window, const QString& text) {
  if (!window || text.isEmpty()) return;
  auto* notice = window->findChild<NoticeLabel*>(QStringLiteral("SpokenNotice"), Qt::FindDirectChildrenOnly);
  if (!notice) notice = new NoticeLabel(window);
  // Hidden and shown again, so that the same words twice are heard twice.
  notice->hide();
  notice->setAccessibleName(text);
  notice->show();
  Told(notice, QAccessible::ObjectShow);
}

QString WithGapsSpoken(const QString& text) {
  // "3....(....)" is gap 3 still open, "3....(went)" gap 3 filled.
  static const QRegularExpression kNumberedGap(QStringLiteral("(\\d+)\\.{2,}\\(([^)]*)\\)"));
  if (!text.contains(QLatin1String(".."))) return text;  // most lines: no regular expression run
  QString out;
  qsizetype from = 0;
  for (auto it = kNumberedGap.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += text.mid(from, m.capturedStart() - from);
    const QString inside = m.captured(2).trimmed();
    const bool open = inside.isEmpty() || inside.count(u'.') == inside.size();
    out += QStringLiteral("gap ") + m.captured(1) + (open ? QString() : QStringLiteral(": ") + inside);
    from = m.capturedEnd();
  }
  return out + text.mid(from);
}

QString Speakable(const QString& text) {
  // A gap drawn as "- - - -" or "____" is read as a gap, not as a row of dashes.
  static const QRegularExpression kDrawnGap(QStringLiteral("(?:[-_]\\s*){3,}|(?:-\\s+){2,}"));
  QString spoken = WithGapsSpoken(text);
  if (spoken.count(u'-') + spoken.count(u'_') >= 2) spoken.replace(kDrawnGap, QStringLiteral("... "));
  return spoken.simplified();
}

namespace {
struct Piece {
  QRect place;
  QString text;
};

bool EndsSentence(const QString& text) {
  return !text.isEmpty() && QStringLiteral(".?!:;").contains(text.back());
}
}  // namespace

QString ShownText(const QWidget* area, const QWidget* gap, const QString& skip) {
  const QString kGap = QStringLiteral("...");
  std::vector<Piece> pieces;
  for (const QLabel* label : area->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(area)) continue;
    const QString text = Speakable(label->text());
    if (text.isEmpty() || text == skip) continue;
    pieces.push_back({QRect(label->mapTo(area, QPoint(0, 0)), label->size()), text});
  }
  if (gap && gap->isVisibleTo(area))
    pieces.push_back({QRect(gap->mapTo(area, QPoint(0, 0)), gap->size()), kGap});
  // Rows by their middle; pieces whose middles lie within half a line of each other share one.
  std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
    return a.place.center().y() < b.place.center().y();
  });
  std::vector<std::vector<Piece>> rows;
  for (const Piece& p : pieces) {
    if (rows.empty() || p.place.center().y() - rows.back().front().place.center().y() > p.place.height() / 2)
      rows.emplace_back();
    rows.back().push_back(p);
  }
  struct Word {
    QString text;
    bool startsRow;
  };
  std::vector<Word> words;
  for (auto& row : rows) {
    std::stable_sort(row.begin(), row.end(),
                     [](const Piece& a, const Piece& b) { return a.place.x() < b.place.x(); });
    // The gap is told only where words follow it on its line: a box after its prompt is
    // no gap in it.
    if (row.back().text == kGap) row.pop_back();
    for (std::size_t i = 0; i < row.size(); ++i) words.push_back({row[i].text, i == 0});
  }
  QString line;
  for (const Word& w : words) {
    if (!line.isEmpty())
      line += w.startsRow && !EndsSentence(line) ? QStringLiteral(". ") : QStringLiteral(" ");
    line += w.text;
  }
  return line;
}

ReadableLabel::ReadableLabel(QWidget* parent) : QLabel(parent) {}

#include "accessible_widget.moc"
