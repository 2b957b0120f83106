#pragma once
#include <QString>
#include <QStringList>

#include "content/exercise_file.h"

// The two games read their words from Word_lists/<topic>.txt.
enum class WordGame { Hangman, WordSearch };

constexpr int kLongestGameWord = 20;  // characters of a word-search entry, first blank not counted
constexpr int kPuzzleWordCount = 20;  // words hidden in one word search

// Both games show letters as capitals: a..z and the accented small letters of
// Windows-1252 become their capitals; every other character stays as it is.
QChar GameCapital(QChar c);
QString GameCapitals(const QString& text);

// The entry as it goes into the word-search grid: its first blank dropped.
QString GridForm(const QString& entry);

// Whether `game` can use the entry: Hangman needs a letter to guess and takes any length
// (its word line shrinks to fit); the word search needs 2 to 20 cells to mark.
bool UsableWord(const QString& entry, WordGame game);

// Reads the topic's word list into *into (ItemTable column 1, ItemCount), keeping only the
// entries the game can use. On a fault nothing changes, false is returned and *message says
// what is wrong in words for the learner.
bool LoadWordList(const QString& topic, WordGame game, ExerciseFile* into, QString* message);
