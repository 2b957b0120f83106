#pragma once
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// Pieces the typed-answer engines share when they judge an answer.

// Leading and trailing blanks removed: a stray blank at either end never costs a point,
// one inside the answer does.
QString TrimBlanks(const QString& text);

// Further answers accepted for an expected one: rows of (key, alternatives). Keys and
// alternatives compare exactly.
using AnswerAlternatives = std::vector<std::pair<QString, QStringList>>;

// True when `key` is a key of the table and `typed` one of its alternatives.
bool AcceptsAlternative(const AnswerAlternatives& table, const QString& key, const QString& typed);
