/*
 * Judges a letter bridge: blanks around the letters are trimmed, the stored letters are right, and
 * a few items also take other letters that make two other real words, which replace the whole
 * words to show.
 */
#include "exercises/typed/letter_bridge.h"

#include "exercises/framework/answer_check.h"

namespace {
struct OtherBridge {
  const char* letters;
  const char* firstWord;  // the item's own first word
  const char* madeFirst;
  const char* madeSecond;
};

// Letters that make two other real words of the same item.
constexpr OtherBridge kOtherBridges[] = {
    {"te", "recipe", "recite", "test"},
    {"ar", "desk", "dear", "arid"},
    {"st", "breath", "breast", "sting"},
    {"se", "excite", "excise", "sent"},
};
}  // namespace

QString LowerForEnter(const QString& box) {
  return LowerCapitals(box);
}

bool LetterBridgeRight(const QString& column2, QString& column4, QString& column5, const QString& typed) {
  const QString letters = TrimBlanks(typed);
  // Case counts here; only Enter lowers capitals before the check.
  if (letters == column2) return true;
  for (const OtherBridge& other : kOtherBridges) {
    // Other letters count only for their own item, known by its first word in column 4: "ar" on
    // the "desk" item makes "dear" and "arid".
    if (letters == QLatin1String(other.letters) && column4 == QLatin1String(other.firstWord)) {
      column4 = QString::fromLatin1(other.madeFirst);
      column5 = QString::fromLatin1(other.madeSecond);
      return true;
    }
  }
  return false;
}
