#pragma once
#include <QString>

// How the letter bridge exercises judge two letters. Item columns: 1 the start of the
// first word, 2 the two letters, 3 the end of the second word, 4 and 5 the whole words.

// Enter lowers capital letters in the box before the check ("PE" -> "pe"); digits,
// blanks and marks stay as typed.
QString LowerForEnter(const QString& box);

// Whether the letters are right. A few items can be bridged by other letters too; then
// `column4` and `column5` become the words the learner made, for the finished slot to show.
bool LetterBridgeRight(const QString& column2, QString& column4, QString& column5, const QString& typed);
