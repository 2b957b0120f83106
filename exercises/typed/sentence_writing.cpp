#include "exercises/typed/sentence_writing.h"

#include <utility>

#include "exercises/framework/answer_check.h"

namespace {
QString ClosingMark(const QString& title) { return title == kQuestions ? QStringLiteral("?") : QStringLiteral("."); }

// Wordings accepted for an answer besides its own (box, answer): tenses a reporter may keep
// and the two ways of saying "it is said".
bool FixedPair(const QString& box, const QString& expected) {
  static const std::pair<const char*, const char*> kPairs[] = {
      {"how often she went to the cinema.", "how often she goes to the cinema."},
      {"came from Berlin.", "comes from Berlin."},
      {"could help me tomorrow.", "would be able to help me tomorrow."},
      {"that building was.", "that building is."},
      {"is said that he wears a wig.", "is said he wears a wig."},
      {"'s said that he wears a wig.", "'s said he wears a wig."},
      {"is said this house is haunted.", "is said that this house is haunted."},
      {"'s said this house is haunted.", "'s said that this house is haunted."},
      {"Has Michael got a sister?", "Does Michael have a sister?"},
  };
  for (const auto& [b, e] : kPairs)
    if (box == QLatin1String(b) && expected == QLatin1String(e)) return true;
  return false;
}
}  // namespace

SentenceVerdict CheckSentence(const QString& title, const QString& typed, const QString& column2,
                              const QString& column3) {
  SentenceVerdict v;
  v.box = RestoreCapitals(NormaliseApostrophes(typed), column3);
  v.expected = ShortFormsAtSamePlace(v.box, column3);
  const QString mark = ClosingMark(title);
  if (!v.box.endsWith(mark)) v.box += mark;
  if (v.box.startsWith(QLatin1String("Whom")) && v.expected.startsWith(QLatin1String("Who ")))
    v.expected = QStringLiteral("Whom") + v.expected.mid(3);
  v.right = v.box == v.expected;
  // An empty second answer accepts nothing.
  if (!v.right && title == kNegativeSentences && !column2.isEmpty()) v.right = v.box == column2;
  if (!v.right) v.right = FixedPair(v.box, v.expected);
  return v;
}

QString SentenceOpening(const QString& title, const QString& column2) {
  return title == kNegativeSentences ? QString() : column2;
}

QString FinishedSentence(const QString& title, const QString& column2, const QString& sentence) {
  return JoinSentence(SentenceOpening(title, column2), sentence, QString());
}
