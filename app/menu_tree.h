#pragma once
#include <QString>
#include <QStringList>
#include <vector>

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
