/*
 * Gives Qt accessible interfaces to this program's own widget classes through a factory that picks
 * by class name and is installed once during static initialisation. Text widgets get a read-only
 * text interface whose every query calls a stored function, so what is read always follows the
 * widget as it now stands. A LineTable becomes a table whose cells are made on first request, kept
 * in a map keyed by row and column, registered with Qt's accessibility registry and deleted with
 * the table. A cell holds only its table and its coordinates and asks the table for its text,
 * place and validity on each call.
 */
#include "ui/accessible_interfaces_widget.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QScrollArea>
#include <functional>
#include <utility>
#include <vector>

#include "ui/accessible_widget.h"
#include "ui/child_window_widget.h"
#include "ui/line_box_widget.h"

namespace {
// Read-only text with a name of its own: the reading texts and the boxes of text lines.
class ReadableTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  // The content function is called on every query and nothing is cached.
  ReadableTextAccessible(QWidget* w, std::function<QString()> content)
      : QAccessibleWidget(w, QAccessible::StaticText), content_(std::move(content)) {}

  // Only the text interface is added here; every other interface type is answered by
  // QAccessibleWidget.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  // Value is always the content. For a focusable widget named "Question" whose content is "gap 3",
  // Name reads "Question: gap 3"; a widget without focus keeps the plain name.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return content_();
    // Orca reads a focused label's name, not its text or description: a text that takes
    // the focus says its words after its name.
    if (t == QAccessible::Name && widget()->focusPolicy() != Qt::NoFocus)
      return QAccessibleWidget::text(t) + QStringLiteral(": ") + content_();
    return QAccessibleWidget::text(t);
  }
  // Read-only and multi-line are added on top of whatever the widget state already is.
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
  // A negative length is clamped to 0, so an end before the start gives an empty string; on
  // "abcdefg", start 2 and end 5 give "cde".
  QString text(int start, int end) const override { return content_().mid(start, std::max(0, end - start)); }
  int characterCount() const override { return static_cast<int>(content_().size()); }
  QRect characterRect(int) const override { return QRect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  // No attributes are reported; the run is given as starting at offset 0.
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
  // The role is chosen once, from whether the widget is a top-level window at the moment the
  // interface is made.
  explicit ChildWindowAccessible(ChildWindow* w)
      : QAccessibleWidget(w, w->isWindow() ? QAccessible::Window : QAccessible::Pane) {}
  // An explicit accessible name wins; only an empty one is replaced by the window's caption.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return static_cast<const ChildWindow*>(widget())->Caption();
    return QAccessibleWidget::text(t);
  }
};

// Side-by-side line boxes read as one table. Cells (and column headings, row -1) are made
// when first asked for and kept with the table, which removes them when it goes.
class LineTableAccessible;

// A cell has no QObject of its own, so object() is null; the table reaches it only through its
// cells_ map.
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
  // Row -1 is the column heading.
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
  // Not owned: the table owns its cells and deletes them.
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
  // Recomputed on every call, so column indices follow the columns shown right now.
  std::vector<LineBox*> columns() const { return lines()->shownColumns(); }
  // Children other than the columns: a list standing over the table.
  QList<QWidget*> others() const {
    QList<QWidget*> list;
    for (QWidget* w : lines()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!lines()->isColumn(w) && w->isVisibleTo(lines())) list << w;
    return list;
  }
  // A column out of range gives an empty string, row -1 the heading, and a row past the end of a
  // shorter box an empty string; every other row is passed through Speakable.
  QString cellText(int row, int column) const {
    const std::vector<LineBox*> c = columns();
    if (column < 0 || column >= static_cast<int>(c.size())) return QString();
    if (row < 0) return lines()->heading(c[column]);
    return row < c[column]->rows().size() ? Speakable(c[column]->rows()[row]) : QString();
  }
  // The box's row rectangle is mapped to global screen coordinates. A heading row gets an empty
  // rectangle.
  QRect cellRect(int row, int column) const {
    const std::vector<LineBox*> c = columns();
    if (column < 0 || column >= static_cast<int>(c.size()) || row < 0) return QRect();
    const QRect r = c[column]->rowRect(row);
    return QRect(c[column]->mapToGlobal(r.topLeft()), r.size());
  }
  // Row -1 is valid only where the column has a heading. A column with no heading and a rowCount
  // of 4 allows rows 0 to 3.
  bool cellValid(int row, int column) const {
    return column >= 0 && column < columnCount() &&
           row >= (lines()->heading(columns()[column]).isEmpty() ? 0 : -1) && row < rowCount();
  }
  // The map entry is made only after cellValid passes, so invalid coordinates add nothing; the
  // same coordinates always return the same object.
  QAccessibleInterface* cell(int row, int column) const {
    if (!cellValid(row, column)) return nullptr;
    auto& made = cells_[{row, column}];
    if (!made) {
      made = new LineCellAccessible(const_cast<LineTableAccessible*>(this), row, column);
      // The id given here is what the destructor uses to delete the cell from the registry.
      QAccessible::uniqueId(made);  // registered, so that the registry knows it
    }
    return made;
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  // Heading cells are not counted as children. With 3 rows, 2 columns and 1 other widget the count
  // is 7.
  int childCount() const override { return rowCount() * columnCount() + static_cast<int>(others().size()); }
  QAccessibleInterface* child(int index) const override {
    const int cells = rowCount() * columnCount();
    if (index < 0) return nullptr;
    // Cells run row by row: with 2 columns, index 5 is row 2, column 1.
    if (index < cells) return cell(index / columnCount(), index % columnCount());
    const QList<QWidget*> rest = others();
    return index - cells < rest.size() ? QAccessible::queryAccessibleInterface(rest[index - cells]) : nullptr;
  }
  // This is the inverse of child(). Cells are placed by row * columnCount + column; other widgets
  // are found by their QObject after all the cells.
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (const auto* c = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        c && c->rowIndex() >= 0)
      return c->rowIndex() * columnCount() + c->columnIndex();
    const int at = static_cast<int>(others().indexOf(qobject_cast<QWidget*>(child->object())));
    return at < 0 ? -1 : rowCount() * columnCount() + at;
  }
  // Takes the first child whose screen rectangle holds the point, so cells are checked before the
  // other widgets.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i)
      if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) return c;
    return nullptr;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // Headings cannot be reached through cellAt; they come only through columnHeaderCells.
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
  // Mutable because cell() is const. The key is (row, column), including the -1 heading rows.
  mutable std::map<std::pair<int, int>, LineCellAccessible*> cells_;
};

// A cell becomes invalid once its rows or columns are gone, but the object stays until the table
// deletes it.
bool LineCellAccessible::isValid() const {
  return table_->cellValid(row_, column_);
}
QWindow* LineCellAccessible::window() const {
  return table_->window();
}
QAccessibleInterface* LineCellAccessible::parent() const {
  return table_;
}
// Name and Value both give the cell's text; every other text kind is empty.
QString LineCellAccessible::text(QAccessible::Text t) const {
  return t == QAccessible::Name || t == QAccessible::Value ? table_->cellText(row_, column_) : QString();
}
QRect LineCellAccessible::rect() const {
  return table_->cellRect(row_, column_);
}
// table_->cell(-1, column_) is null where the column has no heading, and the list is then empty. A
// heading cell has no headers of its own.
QList<QAccessibleInterface*> LineCellAccessible::columnHeaderCells() const {
  if (row_ < 0) return {};
  QAccessibleInterface* heading = table_->cell(-1, column_);
  return heading ? QList<QAccessibleInterface*>{heading} : QList<QAccessibleInterface*>{};
}
QAccessibleInterface* LineCellAccessible::table() const {
  return table_;
}

// Returning null leaves the object to Qt's default interfaces. The "readsItsText" property is read
// only when the interface is made.
QAccessibleInterface* Interfaces(const QString& className, QObject* object) {
  if (className == QLatin1String("ReadableLabel")) {
    auto* label = static_cast<QLabel*>(object);
    return new ReadableTextAccessible(label, [label] { return WithGapsSpoken(label->text()); });
  }
  if (className == QLatin1String("QScrollArea") && object->property("readsItsText").toBool()) {
    auto* area = static_cast<QScrollArea*>(object);
    // If the area's widget is not a QLabel, the text is empty.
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
    // The box's rows are joined raw here, whereas table cells pass each row through Speakable.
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
  // The local static runs installFactory only on the first call; every later call does nothing.
  static const bool installed = [] {
    QAccessible::installFactory(&Interfaces);
    return true;
  }();
  Q_UNUSED(installed);
}

namespace {
// In place before the first window is built, so that every widget of ours is read right.
const bool kInterfacesInstalled = (UseAccessibleInterfaces(), true);
}  // namespace
