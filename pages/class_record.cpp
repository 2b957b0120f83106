/*
 * Turns a folder of learner record files into two sortable tables, one row per learner and one row
 * per exercise, and writes them out as CSV or prints them. ReadClassRecords parses each file into
 * a LearnerRecord or an entry in the unread list. LearnersTable and ExercisesTable then build
 * cells that carry both the text shown and an optional number. SortClassTable orders rows by that
 * number when it is present and by collated text otherwise. ClassTableCsv writes the rows given as
 * indices, such as those FilteredRows returns, and PrintClassTables scales each table to the page
 * width.
 */
#include "pages/class_record.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "content/fields.h"
#include "content/program_state.h"
#include "pages/record_chart.h"
#include "users/password_hash.h"
#include "users/user_file.h"

namespace {
const QString kTeacherFile = QStringLiteral("teacher.txt");

QString Count(int n) {
  return QString::number(n);
}
QString PercentText(const std::optional<double>& v) {
  // Rounds half away from zero, so 66.5 prints as 67%; no value gives an empty cell.
  return v ? QString::number(std::lround(*v)) + u'%' : QString();
}
// A cell keeps the text shown and the number used for sorting and CSV. Number and Percent fill
// both, while name and title cells leave the number empty.
ClassCell Number(int n) {
  return {Count(n), n};
}
ClassCell Percent(const std::optional<double>& v) {
  return {PercentText(v), v};
}

// Created once. Numeric mode sorts "Learner 2" before "Learner 10", and letter case is ignored.
const QCollator& NameOrder() {
  static const QCollator collator = [] {
    QCollator c{QLocale(QLocale::English)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    c.setNumericMode(true);
    return c;
  }();
  return collator;
}
}  // namespace

ClassRecords ReadClassRecords(const QString& folder) {
  ClassRecords out;
  // Links, pipes and folders named like a record are listed as unread, never read through.
  const QFileInfoList files = QDir(folder).entryInfoList(
      {QStringLiteral("*.txt")}, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
      QDir::Name);
  // Only entries matching *.txt are considered, hidden and system ones included, in name order.
  for (const QFileInfo& f : files) {
    const QString name = f.fileName();
    // The teacher's file shares the folder and the extension, so it is skipped by name in any
    // letter case.
    if (name.compare(kTeacherFile, Qt::CaseInsensitive) == 0) continue;
    QByteArray bytes;
    if (const QString error = ReadUserFileBytes(f.filePath(), &bytes); !error.isEmpty()) {
      out.unread.push_back({name, QStringLiteral("cannot be opened: %1").arg(error)});
      continue;
    }
    QString problem;
    const std::optional<UserFile> file = ParseUserFile(bytes, &problem);
    if (!file) {
      out.unread.push_back({name, problem});
      continue;
    }
    LearnerRecord learner;
    learner.name = TrimSpaces(file->Name);
    learner.fileName = name;
    learner.scores = file->Scores;
    // Slot 0 is set to -1, the value that the score checks here treat as not opened.
    learner.scores[0] = -1;
    out.learners.push_back(std::move(learner));
  }
  return out;
}

// Headers come in one pair per work-record group plus an "All" pair. Each learner's SectionsOf
// result must supply cells in the same order and number, because sorting indexes cells by header
// position.
ClassTable LearnersTable(const ClassRecords& records, const ExerciseCatalog& catalog) {
  ClassTable t;
  t.headers << QStringLiteral("Learner");
  for (const WorkRecordGroup& g : WorkRecordGroups()) {
    // The group heading loses its last character to become the section name used in the headers.
    const QString section = QString::fromLatin1(g.heading).chopped(1);
    t.headers << QStringLiteral("%1: opened (of %2)").arg(section).arg(g.last - g.first + 1)
              << QStringLiteral("%1: average % of scores above 0").arg(section);
  }
  t.headers << QStringLiteral("All: opened (of %1)").arg(kWorkRecordSlots - 1)
            << QStringLiteral("All: average % of scores above 0");
  for (size_t i = 0; i < records.learners.size(); ++i) {
    const LearnerRecord& l = records.learners[i];
    ClassRow row;
    // source keeps the learner's index in records.learners, so a row can be traced back after
    // sorting and filtering.
    row.source = static_cast<int>(i);
    row.cells.push_back({l.name, std::nullopt});
    for (const SectionProgress& s : SectionsOf(l.scores, catalog)) {
      row.cells.push_back(Number(s.opened));
      row.cells.push_back(Percent(s.average));
    }
    t.rows.push_back(std::move(row));
  }
  // Starts in name order, A to Z.
  SortClassTable(t, 0, false);
  return t;
}

// One row per exercise number of every group, in group order, before sorting.
ClassTable ExercisesTable(const ClassRecords& records, const ExerciseCatalog& catalog) {
  ClassTable t;
  t.headers << QStringLiteral("No.") << QStringLiteral("Exercise") << QStringLiteral("Section")
            << QStringLiteral("Opened by (learners)") << QStringLiteral("Scored above 0 by (learners)")
            << QStringLiteral("Class average % of scores above 0") << QStringLiteral("Lowest % above 0");
  for (const WorkRecordGroup& g : WorkRecordGroups()) {
    const QString section = QString::fromLatin1(g.heading).chopped(1);
    for (int n = g.first; n <= g.last; ++n) {
      const CatalogRow* row = catalog.Row(n);
      int opened = 0, scored = 0;
      double sum = 0;
      std::optional<double> lowest;
      for (const LearnerRecord& l : records.learners) {
        const int score = l.scores[n];
        // A negative score means not opened; zero counts as opened but not scored.
        if (score < 0) continue;
        ++opened;
        const std::optional<double> pct =
            score > 0 && row ? ScorePercent(score, row->MaxScore) : std::nullopt;
        if (!pct) continue;
        ++scored;
        sum += *pct;
        lowest = lowest ? std::min(*lowest, *pct) : *pct;
      }
      // Example: two learners at 50% and 80% give an average of 65 and a lowest of 50; when nobody
      // scored, both cells are blank.
      const std::optional<double> average = scored > 0 ? std::optional<double>(sum / scored) : std::nullopt;
      ClassRow r;
      r.source = n;
      r.cells = {Number(n),
                 {row ? row->CatalogTitle : QStringLiteral("Exercise %1").arg(n), std::nullopt},
                 {section, std::nullopt},
                 Number(opened),
                 Number(scored),
                 Percent(average),
                 Percent(lowest)};
      t.rows.push_back(std::move(r));
    }
  }
  // Lowest average first; exercises that nobody scored sort to the bottom.
  SortClassTable(t, kExerciseAverageColumn, false);
  return t;
}

void SortClassTable(ClassTable& table, int column, bool descending) {
  // A bad column or a table with no headers leaves the rows as they were.
  if (table.headers.isEmpty() || column < 0 || column >= table.headers.size()) return;
  const QCollator& names = NameOrder();
  // Ties fall back on the first column, so a sort never shuffles equal rows at random.
  std::stable_sort(table.rows.begin(), table.rows.end(), [&](const ClassRow& a, const ClassRow& b) {
    return names.compare(a.cells[0].text, b.cells[0].text) < 0;
  });
  std::stable_sort(table.rows.begin(), table.rows.end(), [&](const ClassRow& a, const ClassRow& b) {
    const ClassCell& x = a.cells[column];
    const ClassCell& y = b.cells[column];
    // A number before a blank, whichever way; a column of texts has no numbers at all.
    if (x.value.has_value() != y.value.has_value()) return x.value.has_value();
    // Descending reverses only this comparison and the text one below; blank cells still go last.
    if (x.value && y.value) return descending ? *x.value > *y.value : *x.value < *y.value;
    // Among text cells, empty text goes after filled text in either direction.
    if (x.text.isEmpty() != y.text.isEmpty()) return y.text.isEmpty();
    const int c = names.compare(x.text, y.text);
    return descending ? c > 0 : c < 0;
  });
}

// Returns indices into table.rows, matching column 0's text anywhere and ignoring case; a blank or
// all-space filter keeps every row.
std::vector<int> FilteredRows(const ClassTable& table, const QString& filter) {
  std::vector<int> out;
  const QString wanted = filter.trimmed();
  for (size_t i = 0; i < table.rows.size(); ++i)
    if (wanted.isEmpty() || table.rows[i].cells[0].text.contains(wanted, Qt::CaseInsensitive))
      out.push_back(static_cast<int>(i));
  return out;
}

// Quotes only when needed: He said "hi" becomes "He said ""hi""", and plain text is left alone.
QString CsvField(const QString& text) {
  const bool quote =
      text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r');
  if (!quote) return text;
  QString doubled = text;
  doubled.replace(u'"', QStringLiteral("\"\""));
  return u'"' + doubled + u'"';
}

// Each line ends in CRLF. Numeric cells are written as rounded whole numbers without their percent
// sign, and other cells as their text.
QByteArray ClassTableCsv(const ClassTable& table, const std::vector<int>& rows) {
  QString text;
  auto line = [&](const QStringList& fields) {
    QStringList quoted;
    for (const QString& f : fields) quoted << CsvField(f);
    text += quoted.join(u',') + QStringLiteral("\r\n");
  };
  line(table.headers);
  for (int r : rows) {
    QStringList fields;
    for (const ClassCell& c : table.rows[r].cells)
      fields << (c.value ? QString::number(std::lround(*c.value)) : c.text);
    line(fields);
  }
  // Prefixed with the UTF-8 byte order mark, so readers that look for it detect the encoding.
  return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

// ---- print ---------------------------------------------------------------------------------

namespace {
// Verdana 9 point, used both to measure and to draw, so the measured widths match the drawn text.
QFont TableFont(bool bold = false) {
  QFont f(QStringLiteral("Verdana"));
  f.setPointSizeF(9);
  f.setBold(bold);
  return f;
}

// Column widths that fit every cell on one line and every header word.
std::vector<double> ColumnWidths(const ClassTable& t, const QFontMetricsF& cell, const QFontMetricsF& head) {
  std::vector<double> widths;
  // Padding of one and a half average characters is added to each column.
  const double pad = cell.averageCharWidth() * 1.5;
  for (int c = 0; c < t.headers.size(); ++c) {
    double w = 0;
    for (const QString& word : t.headers[c].split(u' ', Qt::SkipEmptyParts))
      w = std::max(w, head.horizontalAdvance(word));
    // Cells are measured unwrapped, while header words are measured one at a time because headers
    // wrap between words.
    for (const ClassRow& r : t.rows) w = std::max(w, cell.horizontalAdvance(r.cells[c].text));
    widths.push_back(w + pad);
  }
  // Numbers are short: a header of many words gets room for about three of them a line.
  for (int c = 0; c < t.headers.size(); ++c)
    widths[c] = std::max(
        widths[c], std::min(head.horizontalAdvance(t.headers[c]) / 4 + pad, cell.averageCharWidth() * 14));
  return widths;
}
}  // namespace

// Each table starts on a new page, and every page repeats the heading, the date, the table title
// and the column headers. Returns false as soon as the painter cannot start or a page cannot be
// added; otherwise it returns the result of ending the painter.
bool PrintClassTables(QPagedPaintDevice& device, const QString& heading, const QString& date,
                      const std::vector<PrintedTable>& tables) {
  QPainter p;
  if (!p.begin(&device)) return false;
  bool firstPage = true;
  for (const PrintedTable& printed : tables) {
    const ClassTable& t = *printed.table;
    // Metrics are taken against the device, so the widths are in its units.
    const QFontMetricsF cellMetrics(TableFont(), &device), headMetrics(TableFont(true), &device);
    const std::vector<double> widths = ColumnWidths(t, cellMetrics, headMetrics);
    double total = 0;
    for (double w : widths) total += w;
    // One table across the page's width: a wide table is drawn smaller.
    const double scale = std::min(1.0, device.width() / std::max(total, 1.0));
    const double pageWidth = device.width() / scale, pageHeight = device.height() / scale;
    const double line = cellMetrics.lineSpacing();
    const double rowHeight = line * 1.3;
    double headerHeight = 0;
    // Header height is the tallest header wrapped into its column width less 4 units, plus half a
    // line.
    for (int c = 0; c < t.headers.size(); ++c)
      headerHeight =
          std::max(headerHeight,
                   headMetrics.boundingRect(QRectF(0, 0, widths[c] - 4, 1e6), Qt::TextWordWrap, t.headers[c])
                       .height());
    headerHeight += line * 0.5;

    double y = 0;
    // Called for the first page of each table and whenever a row would overflow; only the first
    // call in the whole document skips newPage.
    auto startPage = [&] {
      if (!firstPage && !device.newPage()) return false;
      firstPage = false;
      // The transform is reset before scaling, so the scale is applied once per page and never
      // compounded.
      p.resetTransform();
      p.scale(scale, scale);
      y = 0;
      p.setFont(TableFont(true));
      p.setPen(Qt::black);
      // Heading and date share one strip, the heading at the left and the date at the right.
      p.drawText(QRectF(0, y, pageWidth, line * 1.4), Qt::AlignLeft | Qt::AlignVCenter, heading);
      p.setFont(TableFont());
      p.drawText(QRectF(0, y, pageWidth, line * 1.4), Qt::AlignRight | Qt::AlignVCenter,
                 QStringLiteral("Date: ") + date);
      y += line * 1.6;
      p.setFont(TableFont(true));
      p.drawText(QRectF(0, y, pageWidth, line * 1.4), Qt::AlignLeft | Qt::AlignVCenter, printed.title);
      y += line * 1.8;
      double x = 0;
      for (int c = 0; c < t.headers.size(); ++c) {
        p.drawText(QRectF(x + 2, y, widths[c] - 4, headerHeight),
                   Qt::TextWordWrap | Qt::AlignBottom | Qt::AlignLeft, t.headers[c]);
        x += widths[c];
      }
      y += headerHeight;
      // A pen width of 0 draws a cosmetic line that stays thin whatever the scale.
      p.setPen(QPen(Qt::black, 0));
      p.drawLine(QPointF(0, y), QPointF(total, y));
      p.setFont(TableFont());
      return true;
    };
    if (!startPage()) return false;
    for (const ClassRow& r : t.rows) {
      // A row that would cross the bottom edge moves to a new page first.
      if (y + rowHeight > pageHeight && !startPage()) return false;
      double x = 0;
      for (int c = 0; c < t.headers.size(); ++c) {
        const ClassCell& cell = r.cells[c];
        // Number cells are right-aligned and text cells left-aligned.
        const Qt::Alignment align = (cell.value ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        const double pad = cellMetrics.averageCharWidth() * 0.6;
        p.drawText(QRectF(x + pad, y, widths[c] - 2 * pad, rowHeight), align, cell.text);
        x += widths[c];
      }
      y += rowHeight;
      // Light grey separator under each row; the pen goes back to black for the next row's text.
      p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 0));
      p.drawLine(QPointF(0, y), QPointF(total, y));
      p.setPen(Qt::black);
    }
  }
  return p.end();
}
