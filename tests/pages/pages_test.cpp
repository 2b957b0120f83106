/*
 * Checks the page logic that needs no window: which page a title opens, the listening links, the
 * scroll keys of both pages, the work-record table with its scroll bar, and the printed layout.
 * The helpers build a catalogue where each exercise is worth 20, and a score record indexed by
 * exercise number, so each test sets only the cells it cares about. Print lines are compared as
 * "column:text" strings, which pins both the wording and the column where each field starts.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QUrl>

#include "pages/text_pages.h"
#include "pages/work_record.h"

namespace {

// Row i holds exercise i + 1, so rows[32] is exercise 33; titles are "Title n" and every maximum
// is 20 until a test overrides one.
ExerciseCatalog Catalog() {
  ExerciseCatalog c;
  for (int n = 1; n <= kCatalogRows; ++n) c.rows.push_back({n, QStringLiteral("Title %1").arg(n), 20});
  return c;
}

// Slot n holds the score of exercise n. Every slot starts at `others`, where the default -1 means
// not done and 0 means done with no marks, and the listed pairs then overwrite their slots.
WorkRecordSlots Record(std::initializer_list<std::pair<int, int>> scores, int others = -1) {
  WorkRecordSlots r;
  r.fill(static_cast<std::int16_t>(others));
  for (auto [n, s] : scores) r[n] = static_cast<std::int16_t>(s);
  return r;
}

// Only the two exact, case-sensitive titles pick their pages; any other title, a user name
// included, opens the work record.
TEST(TextPages, TitleChoosesThePage) {
  EXPECT_EQ(PageForTitle("Listening"), TextPage::Listening);
  EXPECT_EQ(PageForTitle("About Quorvane"), TextPage::About);
  for (const char* other : {"User", "ann", "listening", "About"})
    EXPECT_EQ(PageForTitle(other), TextPage::WorkRecord);
}

TEST(TextPages, TwentyDistinctSecureLinks) {
  QSet<QString> seen;
  for (const ListeningRow& row : ListeningRows()) {
    // Rows without a link are skipped, so the count below counts only linked rows.
    if (row.link.isEmpty()) continue;
    SCOPED_TRACE(row.link.toStdString());
    EXPECT_FALSE(row.link.contains("://"));  // shown without the scheme
    // LinkAddress turns the scheme-less text shown on the page into the address that is opened,
    // which must parse as an https URL with a host.
    const QUrl url(LinkAddress(row.link));
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), "https");
    EXPECT_FALSE(url.host().isEmpty());
    seen << row.link;
  }
  // A QSet, so a repeated link would bring the count under 20.
  EXPECT_EQ(seen.size(), 20);
}

TEST(TextPages, ScrollKeys) {
  // Listening page: a fixed range; Page Down reaches the end from anywhere.
  EXPECT_EQ(ListeningScrollKey(Qt::Key_PageDown, 0, kListeningScrollMaximum), kListeningScrollMaximum);
  // Page Up steps back 2000 from the bottom: 7155 becomes 5155.
  EXPECT_EQ(ListeningScrollKey(Qt::Key_PageUp, 7155, 7155), 5155);
  // From 1500 the same step would go below zero, so it stops at 0.
  EXPECT_EQ(ListeningScrollKey(Qt::Key_PageUp, 1500, 7155), 0);
  EXPECT_EQ(ListeningScrollKey(Qt::Key_Home, 3000, 7155), 0);
  EXPECT_EQ(ListeningScrollKey(Qt::Key_End, 0, 7155), 7155);
  // A key the page does not handle gives an empty result rather than a position.
  EXPECT_FALSE(ListeningScrollKey(Qt::Key_Down, 0, 7155));
  // Work record: steps of the large change.
  EXPECT_EQ(WorkRecordScrollKey(Qt::Key_PageDown, 0, 1000, 200), 200);
  EXPECT_EQ(WorkRecordScrollKey(Qt::Key_PageDown, 900, 1000, 200), 1000);
  EXPECT_EQ(WorkRecordScrollKey(Qt::Key_PageDown, 1000, 1000, 200), 1000);
  // Page Up subtracts it, 300 - 200 = 100, and from 200 it lands exactly on 0.
  EXPECT_EQ(WorkRecordScrollKey(Qt::Key_PageUp, 300, 1000, 200), 100);
  EXPECT_EQ(WorkRecordScrollKey(Qt::Key_PageUp, 200, 1000, 200), 0);
  EXPECT_FALSE(WorkRecordScrollKey(Qt::Key_Up, 500, 1000, 200));
}

// Only groups holding a done exercise appear, each as its heading, its entries and a blank line,
// and a score of 0 counts as done. Scores and maxima are padded to three characters so they line
// up on the right, as in " 55".
TEST(WorkRecordTable, GroupsOnlyWithScoresAndNumbersAligned) {
  ExerciseCatalog catalog = Catalog();
  // rows[32] is exercise 33; these maxima give one-, two- and three-digit numbers to align.
  catalog.rows[32].MaxScore = 5;
  catalog.rows[39].MaxScore = 55;
  catalog.rows[99].MaxScore = 100;
  const std::vector<WorkRecordLine> table =
      WorkRecordTable(catalog, Record({{5, 0}, {33, 5}, {40, 55}, {100, 100}}));

  std::vector<std::array<QString, 3>> got;
  for (const WorkRecordLine& l : table) got.push_back({l.topic, l.score, l.maximum});
  const std::vector<std::array<QString, 3>> expected = {
      {"Grammar:", "", ""},
      {"Title 5", "  0", " 20"},
      {"", "", ""},
      {"Vocabulary:", "", ""},
      {"Title 33", "  5", "  5"},
      {"Title 40", " 55", " 55"},
      {"", "", ""},
      {"Use of English:", "", ""},
      {"Title 100", "100", "100"},
      {"", "", ""},
  };
  EXPECT_EQ(got, expected);
}

TEST(WorkRecordTable, NothingDoneGivesNoLines) {
  EXPECT_TRUE(WorkRecordTable(Catalog(), Record({})).empty());
  // Slot 0 belongs to no exercise and a negative score counts as not done, so neither produces a
  // line.
  EXPECT_TRUE(WorkRecordTable(Catalog(), Record({{0, 7}, {12, -3}})).empty());  // slot 0 is never shown
}

TEST(WorkRecordTable, ScrollBarOnlyForATallTable) {
  // A table 7500 high needs no bar; ten more rows of 240 do.
  EXPECT_FALSE(WorkRecordScrollFor(7500).shown);
  const WorkRecordScroll s = WorkRecordScrollFor(7500 + 240 * 10);
  EXPECT_TRUE(s.shown);
  // The large change is a fifth of the maximum: 2550 / 5 = 510.
  EXPECT_EQ(s.maximum, 2550);
  EXPECT_EQ(s.largeChange, 510);
  EXPECT_EQ(WorkRecordScrollFor(7503).largeChange, 31);  // 153 / 5, rounded
}

// PrintInput keeps pointers, so the catalogue and record passed in must outlive its use.
PrintInput Input(const ExerciseCatalog& catalog, const WorkRecordSlots& record) {
  PrintInput in;
  in.catalog = &catalog;
  in.record = &record;
  in.userName = "Ann Smith";
  in.date = "03/04/2024";
  return in;
}

// Flattens a line to "column:text" pairs so a whole line compares in one check.
QStringList Texts(const PrintLine& line) {
  QStringList t;
  for (const PrintField& f : line.fields) t << QStringLiteral("%1:%2").arg(f.column).arg(f.text);
  return t;
}

TEST(WorkRecordPrint, FirstPageHeadingDateNameAndColumns) {
  const ExerciseCatalog catalog = Catalog();
  const WorkRecordSlots record = Record({{3, 5}, {4, 55}, {6, 100}});
  const std::vector<PrintPage> pages = LayOutWorkRecordPrint(Input(catalog, record), PrintMetrics{});
  ASSERT_EQ(pages.size(), 1u);
  const PrintPage& p = pages[0];
  // Nine heading lines, then the Grammar heading, three entries and the closing blank line.
  ASSERT_EQ(p.size(), 9u + 5u);
  EXPECT_TRUE(p[0].bold);
  EXPECT_EQ(Texts(p[0]), QStringList{"7:Quorvane Work Record"});
  EXPECT_EQ(Texts(p[3]), QStringList{"8:Date: 03/04/2024"});
  EXPECT_EQ(Texts(p[5]), QStringList{"8:Name: Ann Smith"});
  // The column heading is bold on the first page; later pages repeat it plain.
  EXPECT_TRUE(p[7].bold);
  EXPECT_EQ(Texts(p[7]), (QStringList{"7:Topic", "30:Best  Score", "43:Maximum possible"}));
  EXPECT_EQ(Texts(p[9]), QStringList{"8:Grammar:"});
  // Scores end in one column however many digits they have.
  EXPECT_EQ(Texts(p[10]), (QStringList{"8:Title 3", "40:5", "57:20"}));
  EXPECT_EQ(Texts(p[11]), (QStringList{"8:Title 4", "39:55", "57:20"}));
  // A score's start column is its end column minus its length: "5" at 40, "55" at 39 and "100" at
  // 38 all end in the same place.
  EXPECT_EQ(Texts(p[12]), (QStringList{"8:Title 6", "38:100", "57:20"}));
  EXPECT_TRUE(p[13].fields.empty());
}

TEST(WorkRecordPrint, LongRecordRepeatsTheColumnHeadingOnEveryNewPage) {
  ExerciseCatalog catalog = Catalog();
  catalog.rows[0].MaxScore = 5;
  catalog.rows[1].MaxScore = 100;
  const WorkRecordSlots record = Record({}, 0);  // every exercise done
  const std::vector<PrintPage> pages = LayOutWorkRecordPrint(Input(catalog, record), PrintMetrics{});
  // With every exercise done and the default metrics, the record needs three pages.
  ASSERT_EQ(pages.size(), 3u);
  for (size_t i = 1; i < pages.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(pages[i][0].bold);
    EXPECT_EQ(Texts(pages[i][0]), (QStringList{"7:Topic", "30:Best  Score", "43:Maximum possible"}));
    // Each later page opens with the plain column heading and a blank line, so its first entry is
    // at index 2.
    EXPECT_TRUE(pages[i][1].fields.empty());
  }
  // Grammar and Vocabulary print whole on page 1; the break comes within Idioms.
  EXPECT_EQ(Texts(pages[0][10]), (QStringList{"8:Title 1", "40:0", "58:5"}));
  EXPECT_EQ(Texts(pages[0][11]), (QStringList{"8:Title 2", "40:0", "56:100"}));
  // The Idioms heading sits second from the end of page 1, and page 2 goes on with Title 51, so
  // that group is split across the break.
  EXPECT_EQ(Texts(pages[0][pages[0].size() - 2]), QStringList{"8:Idioms:"});
  EXPECT_EQ(Texts(pages[1][2]), (QStringList{"8:Title 51", "40:0", "57:20"}));

  // Entries are the three-field lines that start at column 8. The repeated column heading starts
  // at 7, and a continuation line without a title has two fields, so neither is counted. Headings
  // are single fields ending in ':'.
  int entries = 0, headings = 0;
  for (const PrintPage& p : pages)
    for (const PrintLine& l : p)
      if (l.fields.size() == 3 && l.fields[0].column == 8)
        ++entries;
      else if (l.fields.size() == 1 && l.fields[0].text.endsWith(':'))
        ++headings;
  EXPECT_EQ(entries, kCatalogRows);
  EXPECT_EQ(headings, 8);
}

TEST(WorkRecordPrint, TitleReachingTheScoresTakesALineOfItsOwn) {
  ExerciseCatalog catalog = Catalog();
  // Exercise 53's title is made long enough to reach the score column.
  catalog.rows[52].CatalogTitle = "Phrasal Verbs (Other Phrasal Verbs)";
  const WorkRecordSlots record = Record({{53, 7}, {54, 12}});
  const PrintPage page = LayOutWorkRecordPrint(Input(catalog, record), PrintMetrics{}).at(0);
  ASSERT_EQ(page.size(), 9u + 5u);
  EXPECT_EQ(Texts(page[10]), QStringList{"8:Phrasal Verbs (Other Phrasal Verbs)"});
  // The split entry's second line carries only the score and the maximum.
  EXPECT_EQ(Texts(page[11]), (QStringList{"40:7", "57:20"}));
  EXPECT_EQ(Texts(page[12]), (QStringList{"8:Title 54", "39:12", "57:20"}));

  // The printer font's own widths decide: in a wide font the short title splits too.
  PrintMetrics wide;
  // Each character takes four cells here. "Title 54" is 8 × 4 = 32 cells from column 8, so it ends
  // at 40, past the score's start at 39, and it too moves to a line of its own.
  wide.cells = [](const QString& t) { return t.size() * 4.0; };
  const PrintPage widePage = LayOutWorkRecordPrint(Input(catalog, record), wide).at(0);
  EXPECT_EQ(Texts(widePage[12]), QStringList{"8:Title 54"});
  EXPECT_EQ(Texts(widePage[13]), (QStringList{"39:12", "57:20"}));
}

TEST(WorkRecordPrint, ShortPaperLosesNoLine) {
  const ExerciseCatalog catalog = Catalog();
  const WorkRecordSlots record = Record({}, 0);
  PrintMetrics letter;
  // A shorter page: lines of 250 that must end by 14600.
  letter.lineTwips = 250;
  letter.pageBottomTwips = 14600;
  const std::vector<PrintPage> pages = LayOutWorkRecordPrint(Input(catalog, record), letter);
  int entries = 0;
  for (const PrintPage& p : pages) {
    // Each page's lines, stacked from the top margin, must end above the page bottom, and the
    // entry count across all pages must still equal the catalogue size.
    EXPECT_LE(kPrintTopTwips + static_cast<int>(p.size()) * letter.lineTwips, letter.pageBottomTwips);
    for (const PrintLine& l : p) entries += l.fields.size() == 3 && l.fields[0].column == 8 ? 1 : 0;
  }
  EXPECT_EQ(entries, kCatalogRows);
}

}  // namespace
