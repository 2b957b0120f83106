#pragma once
#include <QString>
#include <array>
#include <optional>

#include "content/course_titles.h"

// The choice exercises, by exercise type: 3 a question with two choices; 8 and 13 a
// sentence with a gap and two or three choices for it. Item columns: type 3 the question,
// the right choice, the wrong choice; types 8 and 13 the sentence before the gap, the
// sentence after it, the right choice, a wrong choice, a second wrong choice or empty.

inline const QString kGapMarker = QStringLiteral(" - - - - ");

using ItemRow = std::array<QString, 6>;  // a row of ItemTable, columns 1..5

// Slots on the first half of a page: 5 for type 3, 6 for types 8 and 13.
int SlotsPerHalf(int type);

// Type 8's instruction starts no further right than this (twips); one too long wraps.
constexpr int kChoiceInstructionMaxLeft = 2460;

struct ChoiceSlot {
  QString question;                // the question line
  std::array<QString, 3> options;  // captions of the option buttons 1..3
  int choiceCount = 2;             // the third button shows only with three choices
  int rightOption = 1;             // 1..3: the button carrying the right choice
};

// Fills a slot from an item, drawing the place of the right choice (Int(Rnd × n) + 1).
ChoiceSlot DrawChoiceSlot(int type, const QString& title, const ItemRow& row);

enum class Completion { Type8, Type13Right, Type13Reveal };

// The gap sentence with the right choice written in: before & S1 & choice & S2 & after,
// each S a blank or nothing by the rules of `how`.
QString CompletedSentence(Completion how, const QString& before, const QString& choice, const QString& after);

// What the question line shows once a slot is answered right or revealed; nothing when it
// stays as it is (type 3, "Formal and Informal").
std::optional<QString> FinishedQuestion(int type, const QString& title, const ItemRow& row, bool revealed);
