#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "content/catalog.h"
#include "pages/work_record.h"

class QPagedPaintDevice;

// The teacher's view of the class: every learner's user file in the records folder, read
// once, in two tables. A stored 0 is what an exercise opened and left keeps, so it counts
// as "opened" and never pulls an average down; averages are of the scores above 0.

struct LearnerRecord {
  QString name;      // as stored in the file
  QString fileName;  // e.g. "anna.txt"
  WorkRecordSlots scores{};
};
struct UnreadRecord {
  QString fileName;
  QString reason;
};
struct ClassRecords {
  std::vector<LearnerRecord> learners;  // in file-name order
  std::vector<UnreadRecord> unread;     // files that look like user files but cannot be read
};

// Reads every "*.txt" in the folder but the teacher's own; writes nothing.
ClassRecords ReadClassRecords(const QString& folder);

// ---- tables ------------------------------------------------------------------------------

// A cell: the text shown and, for numbers, the value sorted on. A cell without a value
// (nobody scored, say) sorts below every value whichever way the column is sorted.
struct ClassCell {
  QString text;
  std::optional<double> value;
};
struct ClassRow {
  int source = 0;  // index of the learner (learners table) or the catalogue number
  std::vector<ClassCell> cells;
};
struct ClassTable {
  QStringList headers;  // what each column holds, in words a teacher reads right
  std::vector<ClassRow> rows;
};

// One row per learner: for each work-record group and for all 130 together, how many
// exercises were opened and the average percentage of those scored above 0.
ClassTable LearnersTable(const ClassRecords& records, const ExerciseCatalog& catalog);
// One row per catalogue exercise: how many learners opened it and scored above 0, the
// class's average and lowest percentage above 0; hardest (lowest average) first.
ClassTable ExercisesTable(const ClassRecords& records, const ExerciseCatalog& catalog);
constexpr int kExerciseAverageColumn = 5;

// Sorts by a column: numbers by value, texts alphabetically without regard to case; cells
// without a value last; ties keep the order of the first column.
void SortClassTable(ClassTable& table, int column, bool descending);
// Rows whose first cell holds the filter (without regard to case); all when it is empty.
std::vector<int> FilteredRows(const ClassTable& table, const QString& filter);

// ---- export and print ---------------------------------------------------------------------

// One CSV field, quoted when it holds a comma, a quote or a line break.
QString CsvField(const QString& text);
// The table as CSV: UTF-8 with a byte-order mark, CRLF line ends, numbers without "%".
QByteArray ClassTableCsv(const ClassTable& table, const std::vector<int>& rows);

// Prints tables one after another, each starting on a new page and scaled to the page's
// width, every page headed by `heading` and `date`; false when the device fails.
struct PrintedTable {
  QString title;
  const ClassTable* table = nullptr;
};
bool PrintClassTables(QPagedPaintDevice& device, const QString& heading, const QString& date,
                      const std::vector<PrintedTable>& tables);
