#pragma once
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <vector>

// A read-only box of text lines, one row per appended line, 240 twips a line. A row too
// long for the box wraps onto further lines; side-by-side boxes give each row the same
// number of lines (AlignRows) so that their rows stay level. It never takes the focus.
class LineBox : public QWidget {
  Q_OBJECT
 public:
  explicit LineBox(QWidget* parent = nullptr);

  static constexpr int kLineTwips = 240;

  void clear();
  void setRows(const QStringList& rows);
  const QStringList& rows() const { return rows_; }
  // The text as the boxes of the design hold it: every row followed by a line end.
  QString text() const;

  void setAlignment(Qt::Alignment alignment);
  Qt::Alignment alignment() const { return alignment_; }

  // Lines row r needs at the box's present width (at least 1).
  int wrappedLines(int row) const;
  // Lines given to each row; rows without an entry get what they need.
  void setRowLines(const QVector<int>& lines);
  int lineCount() const;  // lines of all rows together
  // Where row r stands in the box: its first line and all its lines.
  QRect rowRect(int row) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  int linesOf(int row) const;
  int textWidth() const;

  QStringList rows_;
  QVector<int> rowLines_;
  Qt::Alignment alignment_ = Qt::AlignLeft;
};

// Gives every row of the boxes the lines its tallest cell needs; returns the number of
// lines they all take. Pass only the boxes on show.
int AlignRows(const std::vector<LineBox*>& boxes);

// Side-by-side LineBoxes (its children) that a screen reader reads as one table: row by
// row, each cell with its column's heading, while they look and scroll as the boxes do.
// Other children (a list over the table) stay children of their own.
class LineTable : public QWidget {
  Q_OBJECT
 public:
  explicit LineTable(QWidget* parent = nullptr);

  void addColumn(LineBox* box, const QString& heading = {});
  // The columns on show, left to right, and what each is headed.
  std::vector<LineBox*> shownColumns() const;
  QString heading(const LineBox* box) const;
  bool isColumn(const QWidget* w) const;
  int rowCount() const;  // rows of the longest column on show
  // After the columns are filled: a screen reader is told the table is new.
  void contentsChanged();

 private:
  std::vector<std::pair<LineBox*, QString>> columns_;
};
