/*
 * Judges a typed whole sentence against column 3 and lists what else the check lets through.
 * CheckSentence first repairs the box against column 3 and rewrites the expected text to the box's
 * short forms. It then adds the title's closing mark and compares. On a miss it tries the hidden
 * second answer of "Negative Sentences", then the fixed wordings table. SentenceFurtherAnswers
 * lists the same repairs and table rows for one answer. FinishedSentence joins the shown opening
 * to a sentence.
 */
#include "exercises/typed/sentence_writing.h"

#include "exercises/framework/answer_check.h"

namespace {
QString ClosingMark(const QString& title) {
  // "Questions" items end in "?" and every other title in ".".
  return title == kQuestions ? QStringLiteral("?") : QStringLiteral(".");
}

// Wordings accepted for an answer besides its own: tenses a reporter may keep and the two
// ways of saying "it is said".
const AnswerAlternatives& FixedWordings() {
  static const AnswerAlternatives table = {
      {"how often she goes to the cinema.", {"how often she went to the cinema."}},
      {"comes from Berlin.", {"came from Berlin."}},
      {"would be able to help me tomorrow.", {"could help me tomorrow."}},
      {"that building is.", {"that building was."}},
      {"is said he wears a wig.", {"is said that he wears a wig."}},
      {"'s said he wears a wig.", {"'s said that he wears a wig."}},
      {"is said that this house is haunted.", {"is said this house is haunted."}},
      {"'s said that this house is haunted.", {"'s said this house is haunted."}},
      {"Does Michael have a sister?", {"Has Michael got a sister?"}},
  };
  return table;
}
}  // namespace

SentenceVerdict CheckSentence(const QString& title, const QString& typed, const QString& column2,
                              const QString& column3) {
  SentenceVerdict v;
  v.box = RestoreCapitals(NormaliseApostrophes(typed), column3);
  v.expected = ShortFormsAtSamePlace(v.box, column3);
  const QString mark = ClosingMark(title);
  // The mark is added after the expected text is built, so leaving it out is never wrong. "He
  // isn't here" becomes "He isn't here." before the comparison.
  if (!v.box.endsWith(mark)) v.box += mark;
  // When the box starts with "Whom", the expected "Who did you see?" becomes "Whom did you see?".
  // mid(3) keeps the blank after "Who".
  if (v.box.startsWith(QLatin1String("Whom")) && v.expected.startsWith(QLatin1String("Who ")))
    v.expected = QStringLiteral("Whom") + v.expected.mid(3);
  v.right = v.box == v.expected;
  // An empty second answer accepts nothing.
  if (!v.right && title == kNegativeSentences && !column2.isEmpty()) v.right = v.box == column2;
  // The wordings table is tried last, only after the exact and second-answer comparisons fail.
  if (!v.right) v.right = AcceptsAlternative(FixedWordings(), v.expected, v.box);
  return v;
}

QString SentenceOpening(const QString& title, const QString& column2) {
  // "Negative Sentences" shows no opening, because there column 2 is the hidden second answer.
  return title == kNegativeSentences ? QString() : column2;
}

QString FinishedSentence(const QString& title, const QString& column2, const QString& sentence) {
  return JoinSentence(SentenceOpening(title, column2), sentence, QString());
}

FurtherAnswers SentenceFurtherAnswers(const QString& title, const QString& column3) {
  FurtherAnswers out;
  const QString mark = ClosingMark(title);
  if (column3.endsWith(mark))
    out.append({column3.chopped(mark.size()), QStringLiteral("the closing mark added")});
  out.append({LowerCapitals(column3), QStringLiteral("capitals made")});
  if (column3.startsWith(QLatin1String("Who ")))
    out.append({QStringLiteral("Whom") + column3.mid(3), QStringLiteral("Whom for Who")});
  // The keys are column 3 and its short-form swaps, so a wording listed under either form is
  // found.
  QStringList keys = ShortFormSwaps(column3);
  keys.prepend(column3);
  for (const auto& [key, wordings] : FixedWordings())
    if (keys.contains(key))
      for (const QString& w : wordings) out.append({w, QStringLiteral("the list of wordings")});
  return out;
}
