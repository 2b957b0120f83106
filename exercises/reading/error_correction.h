#pragma once
#include <QString>
#include <QStringList>

// Error-correction texts: each line is corrected in its box (or left as it is) and judged
// against the model line with every blank left out, so spacing never costs a point while
// a changed capital does.

QString WithoutBlanks(const QString& text);

// Right when the line equals the model without blanks, or is one of the known second
// wordings of a model line.
bool ErrorLineRight(const QString& typed, const QString& model);

// The second wordings known for a model line, without blanks.
QStringList ErrorLineSecondWordings(const QString& model);
