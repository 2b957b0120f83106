/*
 * Judges the two boxes of an item separately. Each box is trimmed and compared exactly with its
 * column. Only for "Irregular Past Tenses" may a box also match a listed other form: the past
 * simple table for the first box, the participle table for the second. TwoAnswersFurtherAnswers
 * reads the same tables to list what each box accepts, and other titles get empty lists. ShowsHas
 * and SecondBoxLeft tie the layout to that same title.
 */
#include "exercises/typed/two_answers.h"

#include "exercises/framework/answer_check.h"

namespace {
// British and American forms, and the regular forms several of these verbs also have.
const AnswerAlternatives& PastSimpleForms() {
  static const AnswerAlternatives table = {
      {"burnt", {"burned"}},  {"dreamt", {"dreamed"}}, {"forbad", {"forbade"}}, {"hung", {"hanged"}},
      {"spelled", {"spelt"}}, {"wove", {"weaved"}},    {"leant", {"leaned"}},   {"learnt", {"learned"}},
      {"smelt", {"smelled"}}, {"spilt", {"spilled"}},  {"spoilt", {"spoiled"}},
  };
  return table;
}

const AnswerAlternatives& ParticipleForms() {
  // The participle table differs from the past simple one. It has "mown", "sawn", "sewn", "sown"
  // and "shaven", and it has no "forbad" or "wove".
  static const AnswerAlternatives table = {
      {"mowed", {"mown"}},    {"sawn", {"sawed"}},     {"sewn", {"sewed"}},     {"sown", {"sowed"}},
      {"shaved", {"shaven"}}, {"burnt", {"burned"}},   {"dreamt", {"dreamed"}}, {"hung", {"hanged"}},
      {"spelled", {"spelt"}}, {"leant", {"leaned"}},   {"learnt", {"learned"}}, {"smelt", {"smelled"}},
      {"spilt", {"spilled"}}, {"spoilt", {"spoiled"}},
  };
  return table;
}

bool Right(const QString& title, const AnswerAlternatives& forms, const QString& expected,
           const QString& typed) {
  const QString answer = TrimBlanks(typed);
  // Only blanks around the answer are forgiven; capitals must match.
  if (answer == expected) return true;
  return title == kIrregularPastTenses && AcceptsAlternative(forms, expected, answer);
}
}  // namespace

TwoAnswerVerdict CheckTwoAnswers(const QString& title, const QString& column2, const QString& column3,
                                 const QString& typed1, const QString& typed2) {
  return {Right(title, PastSimpleForms(), column2, typed1), Right(title, ParticipleForms(), column3, typed2)};
}

bool ShowsHas(const QString& title) {
  return title == kIrregularPastTenses;
}

int SecondBoxLeft(const QString& title) {
  // With "has" between the boxes, the second box starts 420 twips further right (4860 against
  // 4440).
  return ShowsHas(title) ? 4860 : 4440;
}

TwoFurtherAnswers TwoAnswersFurtherAnswers(const QString& title, const QString& column2,
                                           const QString& column3) {
  TwoFurtherAnswers out;
  // Other titles accept nothing beyond their columns, so both lists stay empty.
  if (title != kIrregularPastTenses) return out;
  const QString rule = QStringLiteral("the table of other past forms");
  for (const auto& [key, forms] : PastSimpleForms())
    if (key == column2)
      for (const QString& f : forms) out.first.append({f, rule});
  for (const auto& [key, forms] : ParticipleForms())
    if (key == column3)
      for (const QString& f : forms) out.second.append({f, rule});
  return out;
}
