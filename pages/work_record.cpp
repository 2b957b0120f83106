#include "pages/work_record.h"

#include <cmath>
#include <optional>

namespace {

QString TitleOf(const ExerciseCatalog& catalog, int number) {
  // Row n shows beside slot n; a short catalogue still names the slot.
  if (number >= 1 && number <= static_cast<int>(catalog.rows.size()))
    return catalog.rows[number - 1].CatalogTitle;
  return QStringLiteral("Exercise %1").arg(number);
}

std::optional<int> MaxOf(const ExerciseCatalog& catalog, int number) {
  if (number >= 1 && number <= static_cast<int>(catalog.rows.size()))
    return catalog.rows[number - 1].MaxScore;
  return std::nullopt;
}

bool GroupHasScores(const WorkRecordGroup& g, const WorkRecordSlots& record) {
  for (int n = g.first; n <= g.last; ++n)
    if (record[n] >= 0) return true;
  return false;
}

// Tab columns that end a number in the same cell whatever its length.
int ScoreColumn(int value) {
  return value < 10 ? 40 : value < 100 ? 39 : 38;
}
int MaximumColumn(int value) {
  return value < 10 ? 58 : value < 100 ? 57 : 56;
}

PrintLine Fields(std::vector<PrintField> fields, bool bold = false) {
  return PrintLine{std::move(fields), bold};
}
const PrintLine kEmptyLine{};

PrintLine ColumnHeadings(bool bold) {
  return Fields({{7, QStringLiteral("Topic")},
                 {30, QStringLiteral("Best  Score")},
                 {43, QStringLiteral("Maximum possible")}},
                bold);
}

class PrintLayout {
 public:
  explicit PrintLayout(const PrintMetrics& m) : m_(m) { pages_.emplace_back(); }

  void add(const PrintLine& line) {
    // A line that would run off the page starts a new one, so nothing is lost on paper
    // shorter than the record's usual page; every page keeps at least one line of its own.
    if (pos_ + m_.lineTwips > m_.pageBottomTwips && pages_.back().size() > repeated_) newPage();
    put(line);
  }
  // The record's own page break, at the places the layout checks.
  void check() {
    if (pages_.back().size() > repeated_ &&
        (pos_ >= kPrintBreakTwips || pos_ + m_.lineTwips > m_.pageBottomTwips))
      newPage();
  }
  std::vector<PrintPage> take() { return std::move(pages_); }

 private:
  void put(const PrintLine& line) {
    pages_.back().push_back(line);
    pos_ += m_.lineTwips;
  }
  void newPage() {
    pages_.emplace_back();
    pos_ = kPrintTopTwips;
    put(ColumnHeadings(false));
    put(kEmptyLine);
    repeated_ = pages_.back().size();
  }

  PrintMetrics m_;
  std::vector<PrintPage> pages_;
  int pos_ = kPrintTopTwips;
  size_t repeated_ = 0;
};

}  // namespace

const std::array<WorkRecordGroup, 8>& WorkRecordGroups() {
  static const std::array<WorkRecordGroup, 8> groups = {{
      {"Grammar:", 1, 32},
      {"Vocabulary:", 33, 49},
      {"Idioms:", 50, 64},
      {"Reading:", 65, 77},
      {"Use of English:", 78, 101},
      {"Writing:", 102, 117},
      {"Word Games:", 118, 123},
      {"Quizzes:", 124, 130},
  }};
  return groups;
}

QString ScoreText(int value) {
  return QStringLiteral("%1").arg(value, 3, 10, QLatin1Char(' '));
}

std::vector<WorkRecordLine> WorkRecordTable(const ExerciseCatalog& catalog, const WorkRecordSlots& record) {
  std::vector<WorkRecordLine> lines;
  for (const WorkRecordGroup& g : WorkRecordGroups()) {
    if (!GroupHasScores(g, record)) continue;
    lines.push_back({WorkRecordLine::Heading, 0, QString::fromLatin1(g.heading), {}, {}});
    for (int n = g.first; n <= g.last; ++n) {
      if (record[n] < 0) continue;
      const std::optional<int> max = MaxOf(catalog, n);
      lines.push_back({WorkRecordLine::Entry, n, TitleOf(catalog, n), ScoreText(record[n]),
                       max ? ScoreText(*max) : QString()});
    }
    lines.push_back({});
  }
  return lines;
}

WorkRecordScroll WorkRecordScrollFor(int topicHeightTwips) {
  WorkRecordScroll s;
  if (topicHeightTwips <= kWorkRecordViewportTwips) return s;
  s.shown = true;
  s.maximum = topicHeightTwips - 7350;
  s.largeChange = static_cast<int>(std::lround(s.maximum / 5.0));
  return s;
}

std::vector<PrintPage> LayOutWorkRecordPrint(const PrintInput& input, const PrintMetrics& metrics) {
  PrintLayout out(metrics);
  out.add(Fields({{7, QStringLiteral("Quorvane Work Record")}}, true));
  out.add(kEmptyLine);
  out.add(kEmptyLine);
  out.add(Fields({{8, QStringLiteral("Date: ") + input.date}}));
  out.add(kEmptyLine);
  out.add(Fields({{8, QStringLiteral("Name: ") + input.userName}}));
  out.add(kEmptyLine);
  out.add(ColumnHeadings(true));
  out.add(kEmptyLine);

  const WorkRecordSlots& record = *input.record;
  const auto& groups = WorkRecordGroups();
  for (size_t gi = 0; gi < groups.size(); ++gi) {
    const WorkRecordGroup& g = groups[gi];
    const bool printed = GroupHasScores(g, record);
    // Grammar and Vocabulary fit on the first page; from Idioms on every number is a
    // place where the page may end.
    const bool checkEachNumber = gi >= 2;
    if (printed) out.add(Fields({{8, QString::fromLatin1(g.heading)}}));
    for (int n = g.first; n <= g.last; ++n) {
      if (record[n] >= 0) {
        const QString title = TitleOf(*input.catalog, n);
        std::vector<PrintField> f = {{ScoreColumn(record[n]), QString::number(record[n]), true}};
        if (const std::optional<int> max = MaxOf(*input.catalog, n))
          f.push_back({MaximumColumn(*max), QString::number(*max), true});
        // A title reaching into the score's column keeps a line of its own, as a tab
        // stop already passed moves on to the next line; the scores follow below it.
        const double titleCells = metrics.cells ? metrics.cells(title) : title.size();
        if (7 + titleCells > f[0].column - 1) {
          out.add(Fields({{8, title}}));
        } else {
          f.insert(f.begin(), {8, title});
        }
        out.add(Fields(std::move(f)));
      }
      if (checkEachNumber) out.check();
    }
    if (printed) out.add(kEmptyLine);
    if (gi == 1) out.check();
  }
  return out.take();
}
