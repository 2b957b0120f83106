#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The course plan in one place: the menu tree, the catalogue titles of its exercises, the
// essay topics, the games' word-list topics, the type each catalogue number must have and
// the series of whole texts that "Another one?" walks through.
// The menu, the games and the course checker all read it.

// What choosing an entry does.
enum class MenuAction {
  Branch,      // opens a submenu, does nothing when clicked
  TopLevel,    // one of the ten top-level entries
  Exercise,    // loads the exercise named by its caption
  EssayTopic,  // lists the topics of a notes file
  Game,        // Hangman or Wordsearch
  User,        // the four user commands
};

struct MenuEntry {
  QString control;  // control name of the design, e.g. "MenuPresent"
  int index = 0;    // number within that control name
  QString caption;
  MenuAction action = MenuAction::Branch;
  bool enabledAtStart = true;
  std::vector<MenuEntry> children;

  QString objectName() const { return control + u'_' + QString::number(index); }
};

// The ten top-level entries with everything under them, in menu order.
const std::vector<MenuEntry>& MenuTree();

// Captions of the exercise entries in menu order (the catalogue's order).
QStringList ExerciseCaptions();
// The catalogue title of an exercise caption ("Up and Down" -> "Phrasal Verbs (Up and Down)").
QString CatalogTitleFor(const QString& caption);
// Captions of the seven essay-topic entries.
QStringList EssayTopicCaptions();

// The twenty word-list topics of the games, in list order.
QStringList WordListTopics();

// The type each catalogue number's file must have, and whether a title-specific rule
// forces it (otherwise another type may serve if the title's rules still run).
struct PlannedExercise {
  int type;
  bool forced;
};
PlannedExercise PlannedType(int catalogNumber);

// One step of a series: in the window of `type`, "Yes" after `title` opens `next`. A null
// title stands for every title of that window.
struct SeriesStep {
  int type;
  const char* title;
  const char* next;
};
const std::vector<SeriesStep>& TextSeries();

// The texts that end a series: "All done" instead of "Another one?".
struct SeriesEnd {
  int type;
  const char* title;
};
const std::vector<SeriesEnd>& SeriesEnds();
