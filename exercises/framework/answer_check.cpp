/*
 * Judges typed answers: blank trimming, accepted alternatives, apostrophe folding, case changes
 * within the Windows-1252 letters, sentence joining and rewriting between short and long auxiliary
 * forms. The fixed-row rewriters act at one place only, either the start or a form's first place
 * in each text. ShortFormSwaps instead goes word by word and lists every single swap.
 */
#include "exercises/framework/answer_check.h"

#include <array>

QString TrimBlanks(const QString& text) {
  // Only the plain blank is stripped, not tabs or other white space; an all-blank text becomes
  // empty.
  qsizetype begin = 0, end = text.size();
  while (begin < end && text[begin] == u' ') ++begin;
  while (end > begin && text[end - 1] == u' ') --end;
  return text.mid(begin, end - begin);
}

bool AcceptsAlternative(const AnswerAlternatives& table, const QString& key, const QString& typed) {
  // Every row is searched, so a key listed twice accepts the alternatives of either row.
  for (const auto& [k, alternatives] : table)
    if (k == key && alternatives.contains(typed)) return true;
  return false;
}

QString NormaliseApostrophes(const QString& text) {
  QString out = text;
  out.replace(QChar(0x2019), u'\'').replace(QChar(0x2018), u'\'');
  return out;
}

namespace {
// Pairs outside the two blocks of 32: (small, capital).
constexpr std::array<std::pair<char16_t, char16_t>, 4> kOtherPairs{{
    {0x0161, 0x0160},  // s caron
    {0x0153, 0x0152},  // oe
    {0x017E, 0x017D},  // z caron
    {0x00FF, 0x0178},  // y diaeresis
}};

bool InSmallBlock(char16_t u) {
  // Each code here lies exactly 32 above its capital in InCapitalBlock, which CapitalOf and
  // SmallOf rely on; the one code excluded in each block is not a letter.
  return (u >= u'a' && u <= u'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7);
}
bool InCapitalBlock(char16_t u) {
  return (u >= u'A' && u <= u'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7);
}
}  // namespace

bool IsCapitalLetter(QChar c) {
  const char16_t u = c.unicode();
  if (InCapitalBlock(u)) return true;
  for (const auto& [small, capital] : kOtherPairs)
    if (u == capital) return true;
  return false;
}

QChar CapitalOf(QChar c) {
  const char16_t u = c.unicode();
  if (InSmallBlock(u)) return QChar(u - 32);
  for (const auto& [small, capital] : kOtherPairs)
    if (u == small) return QChar(capital);
  return c;
}

QChar SmallOf(QChar c) {
  const char16_t u = c.unicode();
  if (InCapitalBlock(u)) return QChar(u + 32);
  for (const auto& [small, capital] : kOtherPairs)
    if (u == capital) return QChar(small);
  return c;
}

QString CapitalInitial(const QString& text) {
  QString out = text;
  if (!out.isEmpty()) out[0] = CapitalOf(out[0]);
  return out;
}

QString SmallInitial(const QString& text) {
  QString out = text;
  if (!out.isEmpty()) out[0] = SmallOf(out[0]);
  return out;
}

QString LowerCapitals(const QString& text) {
  QString out = text;
  for (QChar& c : out) c = SmallOf(c);
  return out;
}

QString RestoreCapitals(const QString& typed, const QString& expected) {
  QString out = typed;
  const qsizetype n = std::min(out.size(), expected.size());
  // Only a small letter under its capital changes: "london" against "London" gives "London"; other
  // letters stay as typed.
  for (qsizetype k = 0; k < n; ++k)
    if (IsCapitalLetter(expected[k]) && out[k] == SmallOf(expected[k])) out[k] = expected[k];
  return out;
}

QString MatchInitialCapital(const QString& box, const QString& model) {
  // Only the first letter can change, and an empty box or model returns box as it is.
  if (box.isEmpty() || model.isEmpty() || !IsCapitalLetter(model[0])) return box;
  return CapitalInitial(box);
}

QString JoinSentence(const QString& before, const QString& answer, const QString& after) {
  QString out = before;
  if (!before.isEmpty() && !answer.startsWith(u'\'')) out += u' ';
  out += answer;
  const bool closesSentence = !after.isEmpty() && QStringLiteral("!,?.").contains(after[0]);
  if (!answer.isEmpty() && !after.isEmpty() && !closesSentence) out += u' ';
  return out + after;
}

QString PutForm(const QString& text, const QString& model, const QString& form) {
  QString out = text;
  if (form.startsWith(u'\'')) out.replace(u' ' + model, form);
  return out.replace(model, form);
}

QString LeadingShortForm(const QString& typed, const QString& model) {
  struct Row {
    const char* typed;  // the learner's beginning
    const char* model;  // the model's beginning
    const char* shortForm;
    int cut;  // characters of the model the short form takes the place of
  };
  static constexpr Row kRows[] = {
      {"'s ", "is ", "'s", 2},    {"'s ", "has ", "'s", 3}, {"'ve ", "have", "'ve", 4},
      {"'ll ", "will", "'ll", 4}, {"'m ", "am ", "'m ", 3}, {"'re ", "are ", "'re ", 4},
  };
  // Rows are tried in order and the first match wins; cut counts characters of the model, so typed
  // "'s been" with model "has been" gives "'s" plus " been".
  for (const Row& row : kRows)
    if (typed.startsWith(QLatin1String(row.typed)) && model.startsWith(QLatin1String(row.model)))
      return QLatin1String(row.shortForm) + model.mid(row.cut);
  return model;
}

QString ShortFormsAtSamePlace(const QString& typed, const QString& expected) {
  // (form in typed, form in expected)
  static constexpr std::pair<const char*, const char*> kPairs[] = {
      {"'s", "has"},         {"'s", "is"},
      {"is", "'s"},          {" is", "'s"},
      {"has", "'s"},         {"s not", "sn't"},
      {"sn't", "s not"},     {"dn't", "d not"},
      {"d not", "dn't"},     {"'d", " had"},
      {"'d", "had"},         {" had", "'d"},
      {"re not", "ren't"},   {"ren't", "re not"},
      {"'ll", "will"},       {"will", "'ll"},
      {"'ve", "have"},       {"'ve", " have"},
      {"I am", "I'm"},       {"'d", "would"},
      {"will not", "won't"}, {"would not", "wouldn't"},
  };
  QString out = expected;
  // Pairs run in order, comparing first places of each form: typed "It is late" with expected
  // "It's late" passes ("is", "'s") at 3 and 2, then (" is", "'s") matches at 2, giving "It is
  // late".
  for (const auto& [inTyped, inExpected] : kPairs) {
    const QLatin1String a(inTyped), b(inExpected);
    const qsizetype p = typed.indexOf(a);
    if (p >= 0 && p == out.indexOf(b)) out = out.left(p) + a + out.mid(p + b.size());
  }
  return out;
}

QString ShortFormsIntoTyped(const QString& typed, const QString& expected) {
  struct Row {
    const char* inTyped;  // null: the place found by the first row
    const char* inExpected;
    int replaced;
    const char* putIn;
  };
  static constexpr Row kRows[] = {
      {"'d", " had", 2, " had"},     {nullptr, "had", 2, "had"}, {nullptr, " would", 2, " would"},
      {"had", "'d", 3, " 'd"},       {" not", "n't", 4, "n't"},  {"n't ", " not ", 4, " not "},
      {"'s ", "is ", 3, "is "},      {" is ", "'s ", 4, "'s "},  {"'m ", "am ", 3, "am "},
      {"'ve ", "have ", 4, "have "}, {"'re", " are", 3, " are"}, {"'ll", "will", 3, "will"},
  };
  QString out = typed;
  qsizetype firstPlace = -1;  // the place of "'d", which the next two rows reuse
  for (const Row& row : kRows) {
    // A null inTyped reuses the place of "'d" found by the first row, even -1, so rows two and
    // three act only where typed has "'d".
    const qsizetype p = row.inTyped ? out.indexOf(QLatin1String(row.inTyped)) : firstPlace;
    if (&row == &kRows[0]) firstPlace = p;
    if (p >= 0 && p == expected.indexOf(QLatin1String(row.inExpected)))
      out = out.left(p) + QLatin1String(row.putIn) + out.mid(p + row.replaced);
  }
  return out;
}

namespace {
// Long forms and the short forms that join the word before them.
constexpr std::pair<const char*, const char*> kJoined[] = {
    {"is", "'s"}, {"has", "'s"},  {"have", "'ve"}, {"will", "'ll"},
    {"am", "'m"}, {"are", "'re"}, {"had", "'d"},   {"would", "'d"},
};
// Negatives whose short form is not the verb followed by "n't".
constexpr std::pair<const char*, const char*> kOddNegatives[] = {
    {"will", "won't"}, {"can", "can't"}, {"shall", "shan't"}};
constexpr const char* kNotVerbs[] = {"is",  "are", "was",   "were",   "do",    "does", "did",  "have",
                                     "has", "had", "could", "should", "would", "must", "need", "might"};

// `word` with a capital initial when `like` has one.
QString InCaseOf(const QString& word, const QString& like) {
  return !like.isEmpty() && IsCapitalLetter(like[0]) ? CapitalInitial(word) : word;
}
}  // namespace

QStringList ShortFormSwaps(const QString& text) {
  QStringList out;
  const QStringList words = text.split(u' ');
  // Words [from, from + count) replaced; a replacement that begins with an apostrophe joins
  // the word before it.
  auto add = [&](qsizetype from, qsizetype count, const QString& replacement) {
    QString joined = words.mid(0, from).join(u' ');
    if (!joined.isEmpty() && !replacement.startsWith(u'\'')) joined += u' ';
    joined += replacement;
    const QString rest = words.mid(from + count).join(u' ');
    if (!rest.isEmpty()) joined += u' ' + rest;
    // A result equal to the text or already listed is dropped, so a form reached by two rules
    // appears once.
    if (joined != text && !out.contains(joined)) out << joined;
  };
  for (qsizetype i = 0; i < words.size(); ++i) {
    const QString& word = words[i];
    // Marks at the end stay where they are ("isn't." -> "is not.").
    qsizetype end = word.size();
    while (end > 0 && QStringLiteral(".,?!;:").contains(word[end - 1])) --end;
    // The small initial lets "Isn't" match the rows while word keeps its capital for the result;
    // "isn't." gives core "isn't" and marks ".".
    const QString core = SmallInitial(word.left(end)), marks = word.mid(end);
    // The next word counts as "not" when it is "not" alone or "not" with one non-letter after it,
    // such as "not."; afterNot keeps that mark for the joined form.
    const bool notFollows =
        i + 1 < words.size() &&
        (words[i + 1] == QLatin1String("not") || (words[i + 1].startsWith(QLatin1String("not")) &&
                                                  words[i + 1].size() == 4 && !words[i + 1][3].isLetter()));
    const QString afterNot = notFollows ? words[i + 1].mid(3) : QString();
    for (const auto& [longForm, shortForm] : kJoined) {
      const QLatin1String l(longForm), s(shortForm);
      if (core == l) add(i, 1, s + marks);
      if (core == s) add(i, 1, InCaseOf(l, word) + marks);
      if (core.size() > s.size() && core.endsWith(s)) add(i, 1, word.left(end - s.size()) + u' ' + l + marks);
    }
    for (const auto& [longForm, shortForm] : kOddNegatives) {
      const QLatin1String l(longForm), s(shortForm);
      if (core == l && notFollows) add(i, 2, InCaseOf(s, word) + afterNot);
      if (core == s) add(i, 1, InCaseOf(l, word) + QStringLiteral(" not") + marks);
    }
    if (core == QLatin1String("cannot")) add(i, 1, InCaseOf(QStringLiteral("can't"), word) + marks);
    // "can't" also matches the odd negatives, so it yields both "can not" and "cannot".
    if (core == QLatin1String("can't")) add(i, 1, InCaseOf(QStringLiteral("cannot"), word) + marks);
    for (const char* verb : kNotVerbs) {
      const QLatin1String v(verb);
      // The verb keeps its case as typed: "Do not" gives "Don't", and "Isn't" gives "Is not".
      if (core == v && notFollows) add(i, 2, word + QStringLiteral("n't") + afterNot);
      if (core == v + QLatin1String("n't")) add(i, 1, word.left(end - 3) + QStringLiteral(" not") + marks);
    }
  }
  return out;
}
