#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "content/exercise_file.h"

// Checks the course below programFolder and returns one line per problem,
// "file:line: message" (paths relative to the folder), or "file: message" for a problem of
// the whole file (missing, unreadable, a broken picture). With partial, files that do not
// exist yet are passed over; one that is there but cannot be read never is. Warnings, when
// asked for, are lines of the same form about what the course lets through that a teacher
// would not: see AcceptanceWarnings.
QStringList CheckCourse(const QString& programFolder, bool partial, QStringList* warnings = nullptr);

// What the items of one exercise file accept (quorvane-check --accepts): a heading line
// "file:line: item n" per item, then its answers indented, those a rule adds marked "+"
// with the rule. `item` 0 lists every item. Problems that stop the file being read, and
// its warnings, come as lines "file:line: message".
struct AcceptsListing {
  QStringList lines, problems, warnings;
};
AcceptsListing ListAccepted(const QString& exerciseFile, int item);

// What an exercise file can score at most, as the catalogue's MaxScore must say.
int MaxScoreOf(const ExerciseFile& ex);

// Sets each catalogue row's MaxScore to what its exercise file can score (rows whose file
// is missing or unreadable keep theirs) and rewrites "Exercise List.txt". Returns how many
// rows changed, or -1 with *error set when the catalogue cannot be read or written.
int FixMaxScores(const QString& programFolder, QString* error);

// A course file's bytes as the program reads them best: Windows-1252 with CRLF line ends.
// Bytes that are UTF-8 (with or without a byte-order mark) are converted, other bytes are
// taken as Windows-1252 already; LF and CR line ends become CRLF. Nothing is returned when a
// character has no Windows-1252 form; each line holding one is then in *problems.
std::optional<QByteArray> NormaliseText(const QByteArray& bytes, QList<LoadProblem>* problems);

// NormaliseText over the text files of Exercises, Notes and Word_lists (never Users). A file
// that cannot be converted whole is left as it was.
struct NormaliseReport {
  QStringList changed;   // files rewritten, relative to the folder
  QStringList problems;  // "file:line: message" or "file: message"
};
NormaliseReport NormaliseCourse(const QString& programFolder);
