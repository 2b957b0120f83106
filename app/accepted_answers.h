#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

#include "content/exercise_file.h"

// What each item of an exercise accepts: the answers its file stores and those the engine's
// own rules add (tables of further answers, short and long forms, capitals and marks the
// check puts right), found by putting them through the engine's real check.

struct AcceptedForm {
  QString text;      // as a learner would type it
  QString rule;      // the rule that adds it; empty for an answer the file stores
  QString box;       // "box 1" or "box 2" in a two-answer item, otherwise empty
  QString sentence;  // the finished sentence, where the answer fills a gap in one
};

struct ItemAcceptance {
  QString label;              // "item 3", "line 5", "question 2" or "gap 2"
  int row = 0;                // the number in the label
  int line = 0;               // the file line the item stands on
  QString context;            // what the learner sees: a prompt, or a sentence with "..." for the gap
  QList<AcceptedForm> forms;  // the stored answers first
};

// One entry per item, text line with a gap, or question, in file order.
QList<ItemAcceptance> AcceptedAnswers(const QString& title, const ExerciseFile& ex, const ExerciseLines& at);

// A form the course does not accept even where an engine's rule would: for one title (or
// every title when empty), and only where the instruction or the item holds `condition`
// (always when empty).
struct RefusedForm {
  QString title, form, reason, condition;
  int line = 0;
};

// The course's own word on what no rule may make right, from two files of Notes:
// - "Refused forms.txt": one form a line, as title, form, reason and an optional condition;
// - "Written short forms.txt": the short forms with 'll, 'd, 've, 're or 'm that written
//   English uses (I'll, they've, who'd), one a line; a rule that joins any other word to one
//   of these endings ("the parcel'll come") makes a spoken form the course refuses.
// A course without a file has no such list.
inline const QString kRefusedFormsFile = QStringLiteral("Notes/Refused forms.txt");
inline const QString kWrittenShortFormsFile = QStringLiteral("Notes/Written short forms.txt");
struct CourseRefusals {
  QList<RefusedForm> forms;
  QStringList writtenShortForms;  // in small letters
  bool shortFormsListed = false;
};
// Reads the two files below the program folder (ending in "/"); faults of a file, as
// "file:line: message" or "file: message", go into *problems.
CourseRefusals ReadCourseRefusals(const QString& programFolder, QStringList* problems);

// What an author should look at, each on the item's line: the prompt typed back unchanged
// being accepted, an accepted answer of a transformation without its key word, a refused
// form or an unwritten short form that a rule accepts, and a gap that ends its sentence (the
// text after it begins with ".", "?" or "!").
QList<LoadProblem> AcceptanceWarnings(const QString& title, const ExerciseFile& ex, const ExerciseLines& at,
                                      const CourseRefusals& refused);
