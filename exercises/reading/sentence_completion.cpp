/*
 * Judges the typed middle of a sentence and lists the further answers it may accept. The box text
 * has its apostrophes normalised, is trimmed and gets its capitals restored. The judged copy also
 * gains a full stop when nothing follows the box and has its short forms repaired, then it must
 * match the expected words or one of their listed wordings.
 */
#include "exercises/reading/sentence_completion.h"

#include "exercises/framework/answer_check.h"

namespace {
// Other wordings of an expected answer that mean the same.
const AnswerAlternatives& Alternatives() {
  // Keys are expected answers exactly as column 3 holds them, and each key maps to the other
  // wordings it accepts.
  static const AnswerAlternatives table = {
      {"is better qualified than", {"is more qualified than"}},
      {"if she had sent", {"if he had sent"}},
      {"for shouting at you", {"for having shouted at you"}},
      {"I hadn't bought", {"I had not bought"}},
      {"had never been to", {"had not been to", "hadn't been to"}},
      {"after they had finished", {"after finishing"}},
      {"had difficulty learning", {"had difficulty in learning"}},
      {"objects to having to work", {"objects to working"}},
      {"than anyone I know.", {"than anybody I know."}},
      {"each visitor was given", {"each of the visitors was given"}},
      {"regret not having bought", {"regret not buying"}},
  };
  return table;
}
}  // namespace

CompletionVerdict CheckCompletion(const QString& boxText, const QString& expected, const QString& after) {
  CompletionVerdict v;
  v.box = RestoreCapitals(TrimBlanks(NormaliseApostrophes(boxText)), expected);
  v.typed = v.box;
  // Without a text after the box the answer ends the sentence.
  if (after.isEmpty() && !v.typed.endsWith(u'.')) v.typed += u'.';
  v.typed = ShortFormsIntoTyped(v.typed, expected);
  v.right = AcceptsAlternative(Alternatives(), expected, v.typed) || v.typed == expected;
  return v;
}

bool JudgesEmptyAnswer(const QString& title) {
  // True only for the kAOrThe title.
  return title == kAOrThe;
}

QString TextAfterBox(const QString& column4, const QString& column5) {
  // Column 5 follows column 4, after one blank, only when it has text.
  return column5.isEmpty() ? column4 : column4 + u' ' + column5;
}

QString CompletedSentence(const QString& column2, const QString& words, const QString& column4) {
  return JoinSentence(column2, words, column4);
}

FurtherAnswers CompletionFurtherAnswers(const QString& expected, const QString& after) {
  FurtherAnswers out;
  // Entry 0 is the expected words with their capitals lowered.
  out.append({LowerCapitals(expected), QStringLiteral("capitals made")});
  for (const auto& [key, wordings] : Alternatives())
    if (key == expected)
      for (const QString& w : wordings) out.append({w, QStringLiteral("the list of wordings")});
  // Without a text after the box, the full stop is added to an answer that lacks it.
  if (after.isEmpty()) {
    // n is taken before any full-stop entries are appended, so only entries 1 to n - 1, the listed
    // wordings, get a copy without their full stop; entry 0 gets none.
    const qsizetype n = out.size();
    // An expected answer that ends in a full stop also matches without it, since the stop is added
    // to the typed answer.
    if (expected.endsWith(u'.')) out.append({expected.chopped(1), QStringLiteral("the full stop added")});
    for (qsizetype i = 1; i < n; ++i)
      if (out[i].text.endsWith(u'.')) out.append({out[i].text.chopped(1), out[i].rule});
  }
  return out;
}
