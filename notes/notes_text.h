#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "content/exercise_file.h"

// The text of the five notes pages, built from the loaded exercise or a notes file.
// Box n is LabelText n: 0..2 the body columns, 3 the list box.

constexpr int kNotesViewportTwips = 8040;
constexpr int kNotesLineTwips = 240;
constexpr int kNotesEmptyBoxTwips = 15;  // a box's height before its first line

struct NotesText {
  QString title;
  std::array<QStringList, 4> boxes;
};

// The left edge and width of HelpPage1's columns, and whether the third is shown. The
// page keeps them between openings; each opener changes what its exercise type needs.
struct NotesColumns {
  int left0 = 0, width0 = 2445;
  int left1 = 2400, width1 = 4845;
  bool show2 = false;
  bool operator==(const NotesColumns&) const = default;
};
NotesColumns HelpPage1Columns(NotesColumns kept, int exerciseType, bool showThirdColumn);
// The irregular-verb exercises show the participles in a third column.
bool HelpPage1ShowsThirdColumn(int exerciseType, const QString& title);

// Three-column word table with the title's annotations, and the ExtraList as the list box.
NotesText HelpPage1Text(const QString& title, const ExerciseFile& ex);
// Phrase list (titles beginning "Common") or essay topics.
bool IsPhraseList(const QString& title);
NotesText HelpPage3Text(const QString& title, const ExerciseFile& ex);
// Two-column glossary with the ExtraList on top (HelpPage4 and HelpPage5).
NotesText GlossaryText(const QString& title, const ExerciseFile& ex);

// The notes file of HelpPage2. "Simple Past Irregular" is a table of 150 rows of three
// fields (the first two shown side by side); any other file is one line per field.
struct NotesFileText {
  bool pastTable = false;
  QStringList column0, column1;
  QString problem;  // for ShowMessage; empty when the whole file was read
};
NotesFileText ReadNotesFile(const QString& notesFolder, const QString& notesFile);
constexpr int kPastTableRows = 150;

// Scrolling. The maximum leaves one line of room under the last line, so that it clears
// the viewport's bottom edge (and HelpPage1's list box) instead of being cut in half; a
// page shorter than the viewport gets 0 and stays at the top.
int NotesScrollMaximum(int bodyHeightTwips, int belowBodyTwips = 0);
int BoxHeightTwips(int lines);

// What a key does to the scroll value: the new value, or nothing when the key is not a
// scrolling key. Enter is handled by the page (it closes).
std::optional<int> NotesScrollKey(int key, int value, int maximum, int largeChange);
