#include "ui/accessible_widget.h"

#include <QAccessibleWidget>
#include <QRect>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <vector>

#include "ui/child_window_widget.h"
#include "ui/line_box_widget.h"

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

QString Speakable(const QString& text) {
  // A gap drawn as "- - - -" or "____" is read as a gap, not as a row of dashes.
  static const QRegularExpression kDrawnGap(QStringLiteral("(?:[-_]\\s*){3,}|(?:-\\s+){2,}"));
  return QString(text).replace(kDrawnGap, QStringLiteral("... ")).simplified();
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
    const QString text = Speakable(label->text());
    if (text.isEmpty() || text == skip || !label->isVisibleTo(area)) continue;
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

namespace {
// Read-only text with a name of its own: the reading texts and the boxes of text lines.
class ReadableTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  ReadableTextAccessible(QWidget* w, std::function<QString()> content)
      : QAccessibleWidget(w, QAccessible::StaticText), content_(std::move(content)) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return content_();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    return s;
  }

  // Nothing is selected and there is no caret: the text is only read.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override { return content_().mid(start, std::max(0, end - start)); }
  int characterCount() const override { return static_cast<int>(content_().size()); }
  QRect characterRect(int) const override { return QRect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = 0;
    *end = std::max(offset, characterCount());
    return QString();
  }

 private:
  std::function<QString()> content_;
};

// A window inside the main frame, named by its title line while it has no name of its own.
class ChildWindowAccessible : public QAccessibleWidget {
 public:
  explicit ChildWindowAccessible(ChildWindow* w)
      : QAccessibleWidget(w, w->isWindow() ? QAccessible::Window : QAccessible::Pane) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return static_cast<const ChildWindow*>(widget())->Caption();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* Interfaces(const QString& className, QObject* object) {
  if (className == QLatin1String("ReadableLabel")) {
    auto* label = static_cast<QLabel*>(object);
    return new ReadableTextAccessible(label, [label] { return label->text(); });
  }
  if (className == QLatin1String("LineBox")) {
    auto* box = static_cast<LineBox*>(object);
    return new ReadableTextAccessible(box, [box] { return box->rows().join(u'\n'); });
  }
  if (className == QLatin1String("ChildWindow"))
    return new ChildWindowAccessible(static_cast<ChildWindow*>(object));
  return nullptr;
}
}  // namespace

void UseAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(&Interfaces);
    return true;
  }();
  Q_UNUSED(installed);
}

ReadableLabel::ReadableLabel(QWidget* parent) : QLabel(parent) {
  UseAccessibleInterfaces();
}
