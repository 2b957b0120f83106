#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "content/fields.h"

constexpr int kMaxItems = 160;
constexpr int kMaxExtras = 3;
constexpr int kMaxOptionQuestions = 18;  // OptionTable holds questions 0..18
constexpr int kMaxFlagQuestions = 10;    // AnswerFlags holds questions 0..10
constexpr int kExerciseTypes = 25;

struct ExerciseHeader {
  int ExerciseType = 0;
  int HelpKind = 0;
  QString NotesFile;
  QString Instruction;
  QString TitlePrefix;
  int ItemCount = 0;
};

// The loaded exercise. Rows and columns count from 1 as the files describe them.
struct ExerciseFile {
  ExerciseHeader Header;
  std::array<std::array<QString, 6>, kMaxItems + 1> ItemTable;
  int ExtraCount = 0;
  std::array<QString, kMaxExtras + 1> ExtraList;
  std::array<QString, 4> ColumnHeadings;  // 1..3
  int QuestionCount = 0;
  int ExtraTextLines = 0;
  std::array<std::array<QString, 5>, kMaxOptionQuestions + 1> OptionTable;  // [question][option 1..4]
  std::array<int, kMaxFlagQuestions + 1> AnswerFlags{};

  QString& Item(int row, int column) { return ItemTable[row][column]; }
  const QString& Item(int row, int column) const { return ItemTable[row][column]; }
};

// "Simple or Continuous ?" is stored as "Simple or Continuous.txt".
QString ExerciseBaseName(const QString& title);

// Whether a name read from a course file (the NotesFile of the header) names a file inside
// its folder: not empty, no leading dot, no separator and none of the characters Windows
// refuses in a file name.
bool IsPlainFileName(const QString& name);

// Titles whose texts carry @ for a double quote and + for a pound sign.
bool TitleUsesMarkers(const QString& title);

struct LoadProblem {
  int line = 0;     // 0 when the problem is not tied to a line
  QString message;  // what is wrong, in words for a course author
};

// The line each field of an exercise file began on, laid out as ExerciseFile holds the
// values; 0 for a field the file does not have.
struct ExerciseLines {
  int ExerciseType = 0;
  int HelpKind = 0;
  int NotesFile = 0;
  int Instruction = 0;
  int ItemCount = 0;
  int QuestionCount = 0;
  std::array<std::array<int, 6>, kMaxItems + 1> Item{};
  std::array<int, 4> ColumnHeadings{};
  std::array<std::array<int, 5>, kMaxOptionQuestions + 1> OptionTable{};
  std::array<int, kMaxFlagQuestions + 1> AnswerFlags{};
  LeftOver rest;  // fields after all that the counts call for
};

// How many fields an item of `type` has under `title` (for types 18..22 a line of the text
// has one), and how many each question after the text has; 0 for a type without them.
int FieldsPerItem(int type, const QString& title);
int FieldsPerQuestion(int type);

// Reads the header and the fields before the items (QuestionCount and what follows it);
// throws FieldError.
void ReadExerciseHeader(FieldReader& in, ExerciseFile& ex, ExerciseLines& lines);

// Reads an exercise file for `title` on top of `previous`: the item table and extra list
// start empty, the other extras keep their values unless the type reads them. Nothing is
// returned on a fault; *problem then says what and where. *lines, when given, is filled
// for a file that was read.
std::optional<ExerciseFile> ParseExercise(const QByteArray& bytes, const QString& title,
                                          const ExerciseFile& previous, LoadProblem* problem,
                                          ExerciseLines* lines = nullptr);

// Why the window of the file's type can neither show nor finish it, one reason a line; empty
// when nothing stands in the way. A gapped letter (type 15) has 15 line strips and 12 tiles,
// and ends only when its last gap is filled; every whole text (types 15, 18 to 22 and 25)
// needs a question or gap to end on.
QStringList ShowingProblems(const ExerciseFile& ex);

// at sign -> double quote, plus sign -> pound sign, over the columns the rule names.
void ReplaceMarkers(ExerciseFile& ex);
// The same for one text.
QString WithMarkersReplaced(QString text);

// Where the fields of a counted list began: the count, each entry, and what follows.
struct CountedListLines {
  int count = 0;
  std::vector<int> entries;
  LeftOver rest;
};

// A count n (1..160) followed by n texts: the essay-topic files and the word lists.
std::optional<QStringList> ReadCountedList(const QByteArray& bytes, LoadProblem* problem,
                                           CountedListLines* lines = nullptr);
