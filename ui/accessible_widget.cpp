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

namespace {
// What Say shows: no room, no focus, read as a notification.
class NoticeLabel : public QLabel {
  Q_OBJECT
 public:
  explicit NoticeLabel(QWidget* parent) : QLabel(parent) {
    UseAccessibleInterfaces();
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

QWidget* SpokenNotice(const QWidget* window) {
  return window ? window->findChild<NoticeLabel*>(QStringLiteral("SpokenNotice"), Qt::FindDirectChildrenOnly)
                : nullptr;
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
    // Orca reads a focused label's name, not its text or description: a text that takes
    // the focus says its words after its name.
    if (t == QAccessible::Name && widget()->focusPolicy() != Qt::NoFocus)
      return QAccessibleWidget::text(t) + QStringLiteral(": ") + content_();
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

// Side-by-side line boxes read as one table. Cells (and column headings, row -1) are made
// when first asked for and kept with the table, which removes them when it goes.
class LineTableAccessible;

class LineCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  LineCellAccessible(LineTableAccessible* table, int row, int column)
      : table_(table), row_(row), column_(column) {}

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

 private:
  LineTableAccessible* table_;
  int row_, column_;
};

class LineTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit LineTableAccessible(LineTable* w) : QAccessibleWidget(w, QAccessible::Table) {}
  ~LineTableAccessible() override {
    // At the very end the registry may be gone already, and takes its entries with it.
    if (!QCoreApplication::instance()) return;
    for (const auto& [place, cell] : cells_)
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
  }

  LineTable* lines() const { return static_cast<LineTable*>(widget()); }
  std::vector<LineBox*> columns() const { return lines()->shownColumns(); }
  // Children other than the columns: a list standing over the table.
  QList<QWidget*> others() const {
    QList<QWidget*> list;
    for (QWidget* w : lines()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!lines()->isColumn(w) && w->isVisibleTo(lines())) list << w;
    return list;
  }
  QString cellText(int row, int column) const {
    const std::vector<LineBox*> c = columns();
    if (column < 0 || column >= static_cast<int>(c.size())) return QString();
    if (row < 0) return lines()->heading(c[column]);
    return row < c[column]->rows().size() ? Speakable(c[column]->rows()[row]) : QString();
  }
  QRect cellRect(int row, int column) const {
    const std::vector<LineBox*> c = columns();
    if (column < 0 || column >= static_cast<int>(c.size()) || row < 0) return QRect();
    const QRect r = c[column]->rowRect(row);
    return QRect(c[column]->mapToGlobal(r.topLeft()), r.size());
  }
  bool cellValid(int row, int column) const {
    return column >= 0 && column < columnCount() &&
           row >= (lines()->heading(columns()[column]).isEmpty() ? 0 : -1) && row < rowCount();
  }
  QAccessibleInterface* cell(int row, int column) const {
    if (!cellValid(row, column)) return nullptr;
    auto& made = cells_[{row, column}];
    if (!made) {
      made = new LineCellAccessible(const_cast<LineTableAccessible*>(this), row, column);
      QAccessible::uniqueId(made);  // registered, so that the registry knows it
    }
    return made;
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  int childCount() const override { return rowCount() * columnCount() + static_cast<int>(others().size()); }
  QAccessibleInterface* child(int index) const override {
    const int cells = rowCount() * columnCount();
    if (index < 0) return nullptr;
    if (index < cells) return cell(index / columnCount(), index % columnCount());
    const QList<QWidget*> rest = others();
    return index - cells < rest.size() ? QAccessible::queryAccessibleInterface(rest[index - cells]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (const auto* c = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        c && c->rowIndex() >= 0)
      return c->rowIndex() * columnCount() + c->columnIndex();
    const int at = static_cast<int>(others().indexOf(qobject_cast<QWidget*>(child->object())));
    return at < 0 ? -1 : rowCount() * columnCount() + at;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i)
      if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) return c;
    return nullptr;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    return row < 0 ? nullptr : cell(row, column);
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override { return cellText(-1, column); }
  QString rowDescription(int) const override { return QString(); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return static_cast<int>(columns().size()); }
  int rowCount() const override { return lines()->rowCount(); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}  // cells read the boxes as they are

 private:
  mutable std::map<std::pair<int, int>, LineCellAccessible*> cells_;
};

bool LineCellAccessible::isValid() const {
  return table_->cellValid(row_, column_);
}
QWindow* LineCellAccessible::window() const {
  return table_->window();
}
QAccessibleInterface* LineCellAccessible::parent() const {
  return table_;
}
QString LineCellAccessible::text(QAccessible::Text t) const {
  return t == QAccessible::Name || t == QAccessible::Value ? table_->cellText(row_, column_) : QString();
}
QRect LineCellAccessible::rect() const {
  return table_->cellRect(row_, column_);
}
QList<QAccessibleInterface*> LineCellAccessible::columnHeaderCells() const {
  if (row_ < 0) return {};
  QAccessibleInterface* heading = table_->cell(-1, column_);
  return heading ? QList<QAccessibleInterface*>{heading} : QList<QAccessibleInterface*>{};
}
QAccessibleInterface* LineCellAccessible::table() const {
  return table_;
}

QAccessibleInterface* Interfaces(const QString& className, QObject* object) {
  if (className == QLatin1String("ReadableLabel")) {
    auto* label = static_cast<QLabel*>(object);
    return new ReadableTextAccessible(label, [label] { return WithGapsSpoken(label->text()); });
  }
  if (className == QLatin1String("QScrollArea") && object->property("readsItsText").toBool()) {
    auto* area = static_cast<QScrollArea*>(object);
    return new ReadableTextAccessible(area, [area] {
      const auto* label = qobject_cast<const QLabel*>(area->widget());
      return label ? WithGapsSpoken(label->text()) : QString();
    });
  }
  if (className == QLatin1String("QFrame") && object->property("readsItsText").toBool()) {
    auto* frame = static_cast<QWidget*>(object);
    return new ReadableTextAccessible(frame, [frame] { return ShownText(frame); });
  }
  if (className == QLatin1String("LineBox")) {
    auto* box = static_cast<LineBox*>(object);
    return new ReadableTextAccessible(box, [box] { return box->rows().join(u'\n'); });
  }
  if (className == QLatin1String("LineTable"))
    return new LineTableAccessible(static_cast<LineTable*>(object));
  if (className == QLatin1String("NoticeLabel"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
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

#include "accessible_widget.moc"
