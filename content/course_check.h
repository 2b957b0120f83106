#pragma once
#include <QString>
#include <QStringList>


// Checks the course below programFolder and returns one line per problem,
// "file:line: message" (paths relative to the folder), or "file: message" for a problem of
// the whole file (missing, unreadable, a broken picture). With partial, files that do not
// exist yet are passed over; one that is there but cannot be read never is.
QStringList CheckCourse(const QString& programFolder, bool partial);

// What an exercise file can score at most, as the catalogue's MaxScore must say.
struct ExerciseFile;
int MaxScoreOf(const ExerciseFile& ex);

// Sets each catalogue row's MaxScore to what its exercise file can score (rows whose file
// is missing or unreadable keep theirs) and rewrites "Exercise List.txt". Returns how many
// rows changed, or -1 with *error set when the catalogue cannot be read or written.
int FixMaxScores(const QString& programFolder, QString* error);
