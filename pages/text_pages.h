#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The fixed pages of Exercise26: which page a title opens, the listening page, the
// About page and what the keys do while a page scrolls.

enum class TextPage { Listening, About, WorkRecord };
// "Listening" and "About Quorvane" have pages of their own; any other title (the
// caption of the "User" entry) is the work record.
TextPage PageForTitle(const QString& title);

// One row of the listening page, from the top. A row has a caption on the left and may
// have a note (on the same row or below it) and a link on the right; the link shows the
// address without its scheme and opens it over https.
struct ListeningRow {
  enum Kind { Intro, Heading, Entry } kind = Entry;
  QString caption;
  QString note;
  bool noteBelow = false;
  QString link;
  bool linkBelow = false;  // the link stands on the note's row
};
const std::vector<ListeningRow>& ListeningRows();
QString LinkAddress(const QString& linkCaption);  // "https://" + caption

constexpr int kListeningScrollMaximum = 7155;

// The About page.
struct LegendEntry {
  QString picture;  // file in the Graphics folder
  QString text;
};
struct AboutText {
  QString welcome;
  QStringList introLines;
  QString legendHeading;
  std::vector<LegendEntry> legend;
  QString keyboardNote;  // how to see a correct answer without the mouse
  QString version;
  QStringList project;
};
const AboutText& AboutPage();

// Keys while the listening page's scroll bar is shown.
std::optional<int> ListeningScrollKey(int key, int value, int maximum);
// Keys while the work record's scroll bar is shown.
std::optional<int> WorkRecordScrollKey(int key, int value, int maximum, int largeChange);
