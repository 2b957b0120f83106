#include "exercises/typed/sentence_gap.h"

#include <QStringList>
#include <algorithm>
#include <utility>

#include "exercises/framework/answer_check.h"

namespace {
// "'d" stands for "had" after a pronoun in the past perfect. The pronoun must be the last
// word before the gap: "the" ends in "he" but "the'd" is no short form.
bool EndsWithPronoun(const QString& before) {
  static const QStringList kPronouns = {"I", "we", "they", "he", "she", "We", "They", "He", "She"};
  const QString last = before.section(u' ', -1);
  return kPronouns.contains(last);
}

QString Expected(const QString& title, const GapItem& item, const QString& typed) {
  QString model = item.answer;
  if (title == kPersonalPronouns && item.row == 13 &&
      (typed == QStringLiteral("We") || typed == QStringLiteral("we")))
    model = QStringLiteral("We");  // this sentence is right with "We" as well
  if (title == kPastPerfect && typed.startsWith(QStringLiteral("'d ")) &&
      model.startsWith(QStringLiteral("had ")) && EndsWithPronoun(item.before))
    return QStringLiteral("'d ") + model.mid(4);
  return LeadingShortForm(typed, model);
}

// Forms a learner may use instead of the course's own: the expected answer with the first
// text put where it holds the second; the expected answers that take other whole forms;
// and words the course writes with a capital that are right in small letters too.
constexpr std::pair<const char*, const char*> kPutForms[] = {
    {"s spilled", "s spilt"},    {"ve dreamed", "ve dreamt"}, {"ve hanged", "ve hung"},
    {"ve learned", "ve learnt"}, {"'ll go", "will go"},
};
const std::pair<QStringList, const char*> kEqual[] = {
    {{"will go", "'ll go"}, "are going"}, {{"is arriving"}, "will arrive"},
    {{"haven't seen"}, "have not seen"},  {{"one another"}, "each other"},
    {{"specialty"}, "speciality"},
};
const QStringList kSmall = {"he", "it", "you", "they", "we", "she", "congratulations", "handwritten"};

bool AcceptedVariant(const QString& typed, const QString& expected) {
  for (const auto& [form, model] : kPutForms)
    if (expected.contains(QLatin1String(model)) &&
        typed == PutForm(expected, QLatin1String(model), QLatin1String(form)))
      return true;
  for (const auto& [forms, model] : kEqual)
    if (expected == QLatin1String(model) && forms.contains(typed)) return true;
  return kSmall.contains(typed) && expected == CapitalInitial(typed);
}
}  // namespace

GapVerdict CheckGapAnswer(const QString& title, const GapItem& item, const QString& typed) {
  GapVerdict v;
  // The capital is made before the blanks go, so " the" keeps its small letter.
  QString text = NormaliseApostrophes(typed);
  if (item.before.isEmpty()) text = CapitalInitial(text);
  text = TrimBlanks(text);
  if (text == QStringLiteral("i")) text = QStringLiteral("I");
  v.shown = text;
  v.expected = Expected(title, item, text);
  v.right = text == v.expected || AcceptedVariant(text, v.expected);
  return v;
}

QString FinishedSentence(const GapItem& item, const QString& expected) {
  return JoinSentence(item.before, expected, item.after);
}

bool EmptyAnswerChecked(const QString& title) {
  return title == kAOrThe;
}

bool ShowsHint(const QString& title) {
  return title != kReflexivePronouns;
}

int GapBoxWidth(const QString& title, int answerTwips) {
  if (title == kPresentSimple) return 1050;
  return std::max(1000, answerTwips);
}

FurtherAnswers GapFurtherAnswers(const QString& title, const GapItem& item) {
  FurtherAnswers out;
  const QString& answer = item.answer;
  const QString listed = QStringLiteral("the list of variants");
  if (item.before.isEmpty()) out.append({SmallInitial(answer), QStringLiteral("a capital made")});
  if (answer == QStringLiteral("I")) out.append({QStringLiteral("i"), QStringLiteral("a capital made")});
  for (const auto& [form, model] : kPutForms)
    if (answer.contains(QLatin1String(model)))
      out.append({PutForm(answer, QLatin1String(model), QLatin1String(form)), listed});
  for (const auto& [forms, model] : kEqual)
    if (answer == QLatin1String(model))
      for (const QString& f : forms) out.append({f, listed});
  for (const QString& small : kSmall)
    if (answer == CapitalInitial(small)) out.append({small, listed});
  if (title == kPersonalPronouns && item.row == 13)
    for (const char* we : {"We", "we"}) out.append({QLatin1String(we), listed});
  return out;
}
