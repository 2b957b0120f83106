/*
 * Turns an item row into the text a choice slot shows: the question line and the option captions,
 * with the right one put on a randomly drawn button. It also builds the sentence shown once a gap
 * slot is answered or revealed, placing blanks around the choice by rules about the neighbouring
 * punctuation.
 */
#include "exercises/choice/choice_exercise.h"

#include <utility>

#include "ui/random.h"

namespace {
bool FormalAndInformal(int type, const QString& title) {
  return type == 8 && title == kFormalAndInformal;
}

bool StartsWithNoneOf(const QString& text, QStringView marks) {
  return !marks.contains(text.front());
}
}  // namespace

int SlotsPerHalf(int type) {
  return type == 3 ? 5 : 6;
}

ChoiceSlot DrawChoiceSlot(int type, const QString& title, const ItemRow& row) {
  ChoiceSlot slot;
  const bool gap = type != 3;
  // Type 3 and the Formal and Informal title show row[1] alone; the other gap items show the text
  // before the gap, then kGapMarker, then the text after it.
  if (!gap || FormalAndInformal(type, title))
    slot.question = row[1];
  else
    slot.question = row[1] + kGapMarker + row[2];
  const int right = gap ? 3 : 2;  // the column of the right choice; the wrong ones follow
  slot.options = {row[right], row[right + 1], gap ? row[5] : QString()};
  slot.choiceCount = slot.options[2].isEmpty() ? 2 : 3;
  // With three choices and rightOption 3, options {right, wrong1, wrong2} becomes {wrong2, wrong1,
  // right}; an empty third caption (always so for type 3) leaves two buttons and a draw of 1 or 2.
  slot.rightOption = RandomInt(slot.choiceCount) + 1;
  // The right choice changes places with the button it lands on.
  std::swap(slot.options[0], slot.options[slot.rightOption - 1]);
  return slot;
}

QString CompletedSentence(Completion how, const QString& before, const QString& choice,
                          const QString& after) {
  bool spaceBefore, spaceAfter;
  if (how == Completion::Type13Reveal) {
    spaceBefore = !before.isEmpty() && before != QLatin1String("\"") && before != QLatin1String("'");
    // For example, an after of "." is one character long, so no blank follows it; an after of ",
    // then" starts with a comma, so it gets no blank either.
    spaceAfter = after.size() > 1 && StartsWithNoneOf(after, u"',.\"") && !choice.isEmpty();
  } else {
    spaceBefore =
        !before.isEmpty() && !choice.isEmpty() && !choice.startsWith(u'\'') && !before.endsWith(u'"');
    spaceAfter =
        after.size() > 1 &&
        StartsWithNoneOf(after, how == Completion::Type8 ? QStringView(u"'!?.\"") : QStringView(u"'.,\""));
  }
  return before + (spaceBefore ? QStringLiteral(" ") : QString()) + choice +
         (spaceAfter ? QStringLiteral(" ") : QString()) + after;
}

std::optional<QString> FinishedQuestion(int type, const QString& title, const ItemRow& row, bool revealed) {
  if (type == 3 || FormalAndInformal(type, title)) return std::nullopt;
  const Completion how = type == 8  ? Completion::Type8
                         : revealed ? Completion::Type13Reveal
                                    : Completion::Type13Right;
  return CompletedSentence(how, row[1], row[3], row[2]);
}
