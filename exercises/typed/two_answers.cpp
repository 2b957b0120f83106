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
  return ShowsHas(title) ? 4860 : 4440;
}
