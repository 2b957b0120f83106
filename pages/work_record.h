#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "content/catalog.h"
#include "content/program_state.h"

using WorkRecordSlots = std::array<std::int16_t, kWorkRecordSlots>;

// The eight groups of the catalogue, by number.
struct WorkRecordGroup {
  const char* heading;
  int first, last;
};
const std::array<WorkRecordGroup, 8>& WorkRecordGroups();

// One line of the table on screen: a group heading, an exercise done (score 0 or more),
// or the blank line after a group.
struct WorkRecordLine {
  enum Kind { Heading, Entry, Blank } kind = Blank;
  int number = 0;  // catalogue number of an entry
  QString topic, score, maximum;
};
std::vector<WorkRecordLine> WorkRecordTable(const ExerciseCatalog& catalog, const WorkRecordSlots& record);

// A number padded to three places, so that 5, 55 and 100 end in the same column.
QString ScoreText(int value);

// The table's scroll bar, from the topic box's height in twips once the table is built.
struct WorkRecordScroll {
  bool shown = false;
  int maximum = 0;
  int largeChange = 0;
};
constexpr int kWorkRecordStartTwips = 375;  // each box's height before the first line
constexpr int kWorkRecordTrimTwips = 600;   // taken off once the table is built
constexpr int kWorkRecordViewportTwips = 7500;
WorkRecordScroll WorkRecordScrollFor(int topicHeightTwips);

// ---- the printed record -----------------------------------------------------------------

// A field printed at a tab column (character cells from the left margin, the first cell
// being column 1). Numbers are printed so that they end where their digits would end,
// each digit a cell, whatever the widths of the font's digits.
struct PrintField {
  int column = 1;
  QString text;
  bool number = false;
};
struct PrintLine {
  std::vector<PrintField> fields;  // none: an empty line
  bool bold = false;
};
using PrintPage = std::vector<PrintLine>;

struct PrintMetrics {
  int lineTwips = 240;          // the font's line height
  int pageBottomTwips = 16838;  // the printable height of the page
  // Width of a text in cells of the printer font; without it each character is a cell.
  std::function<double(const QString&)> cells;
};
constexpr int kPrintTopTwips = 900;
constexpr int kPrintBreakTwips = 15835;

struct PrintInput {
  const ExerciseCatalog* catalog = nullptr;
  const WorkRecordSlots* record = nullptr;
  QString userName;
  QString date;  // today in the short date form
};
std::vector<PrintPage> LayOutWorkRecordPrint(const PrintInput& input, const PrintMetrics& metrics);
