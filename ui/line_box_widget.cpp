/*
 * A LineBox keeps its rows and lays each one out afresh with QTextLayout whenever it measures or
 * paints, wrapping long rows with a hanging indent on their further lines. How many lines a row
 * takes comes from the table that AlignRows hands out through setRowLines, or else from that row's
 * own wrapping. Every line is one fixed pitch of kLineTwips high. LineTable only records its
 * column boxes with their headings, and answers from them for the columns that are visible.
 */
#include "ui/line_box_widget.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

#include "ui/accessible_widget.h"
#include "ui/twips.h"

namespace {
constexpr int kSidePx = 2;      // keeps glyphs off the box's edges
constexpr int kHangingPx = 14;  // a wrapped row's further lines stand in, so each row reads as one

QTextOption wrapOption(Qt::Alignment alignment) {
  QTextOption o(alignment);
  o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  return o;
}

// Lays out one row; calls `line` for each wrapped line.
template <typename F>
void layOut(const QString& text, const QFont& font, int width, Qt::Alignment alignment, F line) {
  QTextLayout layout(text, font);
  layout.setTextOption(wrapOption(alignment));
  layout.beginLayout();
  bool first = true;
  for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
    // The hanging indent is capped at a quarter of the width, so narrow boxes keep room for text:
    // width 40 gives an indent of 10, while width 200 gives 14.
    const int indent = first ? 0 : std::min(kHangingPx, width / 4);
    l.setLineWidth(width - indent);
    l.setPosition(QPointF(indent, 0));
    first = false;
    line(l);
  }
  layout.endLayout();
}
}  // namespace

LineBox::LineBox(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineBox::clear() {
  setRows({});
}

void LineBox::setRows(const QStringList& rows) {
  rows_ = rows;
  // Line counts from an earlier AlignRows belong to the old rows, so they are dropped; until the
  // next AlignRows each row takes only the lines it needs itself.
  rowLines_.clear();
  update();
}

QString LineBox::text() const {
  QString t;
  for (const QString& r : rows_) t += r + QStringLiteral("\r\n");
  return t;
}

void LineBox::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

int LineBox::textWidth() const {
  // Never below 1, so a box that has no width yet still lays out with a positive line width.
  return std::max(1, width() - 2 * kSidePx);
}

int LineBox::wrappedLines(int row) const {
  // Out-of-range and empty rows still count as one line, so an empty row keeps its place in the
  // box.
  if (row < 0 || row >= rows_.size() || rows_[row].isEmpty()) return 1;
  int n = 0;
  layOut(rows_[row], font(), textWidth(), alignment_, [&n](QTextLine&) { ++n; });
  return std::max(1, n);
}

void LineBox::setRowLines(const QVector<int>& lines) {
  rowLines_ = lines;
  update();
}

int LineBox::linesOf(int row) const {
  // An entry below 1 is raised to 1; rows past the end of rowLines_ fall back to their own
  // wrapping.
  return row < rowLines_.size() ? std::max(1, rowLines_[row]) : wrappedLines(row);
}

int LineBox::lineCount() const {
  int n = 0;
  for (int r = 0; r < rows_.size(); ++r) n += linesOf(r);
  return n;
}

QRect LineBox::rowRect(int row) const {
  const int pitch = Px(kLineTwips);
  int line = 0;
  for (int r = 0; r < row && r < rows_.size(); ++r) line += linesOf(r);
  return QRect(0, line * pitch, width(), linesOf(row) * pitch);
}

void LineBox::resizeEvent(QResizeEvent*) {
  update();
}

void LineBox::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  const int pitch = Px(kLineTwips);
  const int ascent = fontMetrics().ascent();
  // Centres the font's height within the pitch: a pitch of 16 and a height of 12 give a lead of 2.
  const int lead = std::max(0, (pitch - fontMetrics().height()) / 2);
  int y = 0;
  for (int r = 0; r < rows_.size(); ++r) {
    const int lines = linesOf(r);
    // Only rows that touch the exposed rectangle are laid out again; the others just advance y.
    if (y + lines * pitch >= event->rect().top() && y <= event->rect().bottom()) {
      int i = 0;
      layOut(rows_[r], font(), textWidth(), alignment_, [&](QTextLine& l) {
        // Lines past the row's allotted count are not drawn. Each line's baseline is placed at the
        // box's own ascent below the lead, so lines in fonts of different ascent still sit level.
        if (i < lines) l.draw(&p, QPointF(kSidePx, y + i * pitch + lead + ascent - l.ascent()));
        ++i;
      });
    }
    y += lines * pitch;
  }
}

int AlignRows(const std::vector<LineBox*>& boxes) {
  int rows = 0;
  for (LineBox* b : boxes) rows = std::max(rows, static_cast<int>(b->rows().size()));
  // Every row starts at one line and takes the most any box needs: if box A needs 2 lines for row
  // 0 and box B needs 3, all boxes give row 0 three.
  QVector<int> lines(rows, 1);
  for (LineBox* b : boxes) {
    for (int r = 0; r < b->rows().size(); ++r) lines[r] = std::max(lines[r], b->wrappedLines(r));
  }
  int total = 0;
  for (int n : lines) total += n;
  for (LineBox* b : boxes) b->setRowLines(lines);
  return total;
}

LineTable::LineTable(QWidget* parent) : QWidget(parent) {}

void LineTable::addColumn(LineBox* box, const QString& heading) {
  columns_.emplace_back(box, heading);
}

std::vector<LineBox*> LineTable::shownColumns() const {
  std::vector<LineBox*> shown;
  for (const auto& [box, heading] : columns_)
    if (box->isVisibleTo(this)) shown.push_back(box);
  // A stable sort keeps the order of addColumn for columns that stand at the same x.
  std::stable_sort(shown.begin(), shown.end(), [](LineBox* a, LineBox* b) { return a->x() < b->x(); });
  return shown;
}

QString LineTable::heading(const LineBox* box) const {
  for (const auto& [b, heading] : columns_)
    if (b == box) return heading;
  return QString();
}

bool LineTable::isColumn(const QWidget* w) const {
  for (const auto& column : columns_)
    if (column.first == w) return true;
  return false;
}

int LineTable::rowCount() const {
  int rows = 0;
  for (LineBox* b : shownColumns()) rows = std::max(rows, static_cast<int>(b->rows().size()));
  return rows;
}

void LineTable::contentsChanged() {
  // A model reset has a screen reader read the whole table again, not just one cell.
  QAccessibleTableModelChangeEvent news(this, QAccessibleTableModelChangeEvent::ModelReset);
  QAccessible::updateAccessibility(&news);
}
