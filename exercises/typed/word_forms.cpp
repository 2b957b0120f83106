/*
 * Judges the answers of the word forms exercises, such as past forms, plurals, words formed from
 * another word, and the missing letter of "Find the Letter". A fixed table per menu title lists,
 * for each item answer, other words that are also accepted. The "Adjectives from Verbs" title adds
 * a participle rule on top of its table. The file also supplies the instruction text, the lowering
 * of the one-letter box, the word shown after a right letter, and a list of the further answers
 * each title may accept.
 */
#include "exercises/typed/word_forms.h"

#include <QHash>

#include "content/fields.h"

namespace {
using Table = AnswerAlternatives;

// Built once, on the first call, and keyed by the exact menu title. Each row maps a column 2
// answer to the other words accepted for that item.
const QHash<QString, Table>& Tables() {
  static const QHash<QString, Table> tables = {
      {QStringLiteral("Adjectives from Nouns"),
       {{"homely", {"homeless"}},
        {"lovely", {"loving", "lovable"}},
        {"fearful", {"fearsome", "fearless"}},
        {"awful", {"awesome"}},
        {"helpful", {"helpless"}},
        {"thoughtful", {"thoughtless"}},
        {"harmful", {"harmless"}},
        {"careful", {"careless"}},
        {"secretive", {"secret"}},
        {"hopeful", {"hopeless"}},
        {"restful", {"restless"}},
        {"painful", {"painless"}},
        {"economic", {"economical"}},
        {"childish", {"childlike"}},
        {"historic", {"historical"}},
        {"geographic", {"geographical"}},
        {"hearty", {"heartless"}},
        {"spotty", {"spotless", "spotted"}},
        {"magical", {"magic"}},
        {"cloudy", {"cloudless"}},
        {"lifelike", {"lifeless", "living"}},
        {"problematical", {"problematic"}},
        {"pointless", {"pointed"}},
        {"hot", {"heated"}},
        {"colourful", {"colourless"}}}},
      {QStringLiteral("Adjectives from Verbs"),
       {{"laughable", {"laughing"}},
        {"thankful", {"thankless"}},
        {"breakable", {"broken"}},
        {"adorable", {"adoring"}},
        {"usable", {"useful", "useless", "used"}},
        {"edible", {"eatable"}},
        {"permissible", {"permissive"}},
        {"resonant", {"resounding"}},
        {"pitiful", {"pitiable"}},
        {"tasteful", {"tasteless", "tasty"}},
        {"deceptive", {"deceitful", "deceiving"}},
        {"satisfactory", {"satisfied", "satisfying"}},
        {"scary", {"scared"}},
        {"freezing", {"frozen"}},
        {"worrying", {"worried"}},
        {"exciting", {"excitable"}},
        {"imaginary", {"imaginative"}},
        {"absorbent", {"absorbant"}},
        {"observant", {"observable"}},
        {"decisive", {"deciding"}},
        {"sleepy", {"sleepless"}}}},
      {QStringLiteral("Adverbs from adjectives"),
       {{"free", {"freely"}},
        {"late", {"lately"}},
        {"high", {"highly"}},
        {"outwards", {"outwardly"}},
        {"inwards", {"inwardly"}},
        {"widthwise", {"widely"}},
        {"hard", {"hardly"}}}},
      // There is no menu title "Irregular Plurals": these plurals belong to "Special Plurals".
      {QStringLiteral("Special Plurals"), {{"fish", {"fishes"}}, {"people", {"persons"}}}},
      {QStringLiteral("Nouns from Verbs 1"),
       {{"proposal", {"proposition"}},
        {"reception", {"receipt"}},
        {"entrance", {"entry"}},
        {"management", {"manager"}},
        {"admission", {"admittance"}},
        {"information", {"informant"}},
        {"publication", {"publisher"}},
        {"postage", {"post"}},
        {"stoppage", {"stop"}},
        {"breakage", {"break"}},
        {"exploration", {"explorer"}},
        {"wreckage", {"wreck"}},
        {"expansion", {"expanse"}},
        {"translation", {"translator"}},
        {"conspiracy", {"conspirator"}},
        {"interpretation", {"interpreter"}},
        {"assistance", {"assistant"}},
        {"usage", {"use"}},
        {"delivery", {"deliverance"}},
        {"performance", {"performer"}},
        {"hypnosis", {"hypnotist"}},
        {"analysis", {"analyst"}},
        {"storage", {"store"}},
        {"pronunciation", {"pronouncement"}},
        {"reference", {"referral"}},
        {"destruction", {"destroyer"}},
        {"employment", {"employer", "employee"}},
        {"defence", {"defendant", "defender"}},
        {"correspondence", {"correspondent"}},
        {"competition", {"competitor"}}}},
      {QStringLiteral("Nouns from Verbs 2"),
       {{"extension", {"extent"}},
        {"sensation", {"sense"}},
        {"deception", {"deceit"}},
        {"content", {"container"}},
        {"accusation", {"accused", "accuser"}},
        {"entertainment", {"entertainer"}},
        {"protection", {"protector"}},
        {"service", {"servant"}},
        {"demonstration", {"demonstrator"}},
        {"offence", {"offender"}},
        {"resistance", {"resistor"}},
        {"operation", {"operator"}},
        {"robbery", {"robber"}},
        {"immigration", {"immigrant"}},
        {"migration", {"migrant"}},
        {"residence", {"resident"}},
        {"remainder", {"remains"}},
        {"descent", {"descendant"}},
        {"invasion", {"invader"}},
        {"education", {"educator"}},
        {"reservation", {"reserve"}},
        {"addiction", {"addict"}},
        {"reaction", {"reactor"}},
        {"attendance", {"attention"}},
        {"advertisement", {"advertiser"}},
        {"suspicion", {"suspect"}},
        {"announcement", {"announcer"}},
        {"loss", {"loser"}},
        {"examination", {"examiner"}},
        {"mixture", {"mixer"}},
        {"invention", {"inventor"}},
        {"response", {"respondent"}},
        {"admiration", {"admirer"}},
        {"advice", {"adviser"}},
        {"permission", {"permit"}},
        {"conquest", {"conqueror"}},
        {"licence", {"licensee"}},
        {"belief", {"believer"}}}},
      {QStringLiteral("Nouns from Adjectives"),
       {{"likelihood", {"likeliness"}}, {"reality", {"realism"}}, {"secrecy", {"secret"}}}},
      {QStringLiteral("Verbs from Adjectives"),
       {{"awaken", {"waken"}},
        {"lengthen", {"elongate"}},
        {"anglicise", {"anglify"}},
        {"clarify", {"clear"}},
        {"cleanse", {"clean"}},
        {"liberate", {"liberalise"}}}},
      {QStringLiteral("Verbs from Nouns"),
       {{"evaluate", {"value", "devalue"}},
        {"liquidate", {"liquify", "liquidise"}},
        {"terrify", {"terrorise"}},
        {"encircle", {"circulate", "circle"}},
        {"breathe", {"breathalyse"}},
        {"encode", {"decode"}},
        {"unify", {"unite"}}}},
      {kFindTheLetter, {{"balloon", {"s"}}}},
  };
  return tables;
}

// "Adjectives from Verbs": the participles a learner may reasonably give instead.
bool FormedFromVerb(const QString& verb, const QString& answer, const QString& typed) {
  // Answers ending in "ing" for which the matching "ed" form is never accepted.
  static const QStringList kOnlyIng = {"sparkling",    "amazing",     "annoying",  "dazzling",
                                       "embarrassing", "encouraging", "amusing",   "grieving",
                                       "smiling",      "wandering",   "absorbing", "fascinating"};
  // An "ed" answer for an "ing" item returns here and never reaches the verb lists below. The
  // stems must match: typed "interested" and answer "interesting" both give "interest" once the
  // endings are cut, so the answer passes unless "interesting" is in kOnlyIng.
  if (typed.endsWith(QStringLiteral("ed")) && answer.endsWith(QStringLiteral("ing")))
    return !kOnlyIng.contains(answer) && typed.chopped(2) == answer.chopped(3);
  static const QStringList kEd = {"accept", "protect", "interest"};
  static const QStringList kD = {"puzzle", "use", "change", "waste", "agree"};
  static const QStringList kIng = {"laugh", "work", "differ", "magnify", "absorb"};
  // Otherwise column 1, the verb, picks a single ending: "accept" takes only "accepted", "use"
  // only "used", and "laugh" only "laughing". A verb in none of the lists is not accepted by this
  // rule.
  if (kEd.contains(verb)) return typed == verb + QStringLiteral("ed");
  if (kD.contains(verb)) return typed == verb + QStringLiteral("d");
  if (kIng.contains(verb)) return typed == verb + QStringLiteral("ing");
  return false;
}
}  // namespace

bool IsFindTheLetter(const QString& title) {
  return title == kFindTheLetter;
}

// For a title with no table, it returns a static empty table, so callers can always loop over the
// result. Both tables are static, so the reference stays valid after the call.
const AnswerAlternatives& WordFormsAlternatives(const QString& title) {
  static const Table kNone;
  auto it = Tables().find(title);
  return it == Tables().end() ? kNone : *it;
}

bool WordFormsAnswerRight(const QString& title, const QString& column1, const QString& column2,
                          const QString& column3, const QString& typed) {
  // Blanks around the answer are dropped before any comparison, so " went " is judged as "went".
  const QString answer = TrimBlanks(typed);
  // "Find the Letter" compares against column 3, the letter, while every other title compares
  // against column 2.
  const QString& expected = IsFindTheLetter(title) ? column3 : column2;
  if (answer == expected) return true;
  // The table lookup always uses column 2 as the key, even for "Find the Letter": that title's row
  // is keyed by "balloon" and holds "s".
  if (AcceptsAlternative(WordFormsAlternatives(title), column2, answer)) return true;
  // The participle rule runs only after the exact match and the table have both failed, and only
  // for this one title.
  if (title == QStringLiteral("Adjectives from Verbs")) return FormedFromVerb(column1, column2, answer);
  return false;
}

QString WordFormsInstruction(const QString& title, const QString& instruction) {
  // This title always gets this fixed instruction, whatever the course file gives; every other
  // title keeps its own instruction.
  if (title == kSimplePastIrregular) return QStringLiteral("Give the simple past form of these verbs");
  return instruction;
}

QString LowerFoundLetter(const QString& text) {
  // Text that is empty, or whose first code is 97 ("a") or above, comes back unchanged. Only the
  // first character is looked at.
  if (text.isEmpty() || text[0].unicode() >= 97) return text;
  // For example, "S" is code 83; adding 32 once gives 115, which is "s". The loop ends at the
  // first code of 97 or above, so the largest result is 128.
  int code = text[0].unicode();
  while (code < 97) code += 32;
  // Codes from 128 up are Windows-1252 characters, as the course files are.
  return DecodeCp1252(QByteArray(1, static_cast<char>(code)));
}

QString FoundWord(const QString& column2, const QString& typed) {
  // Only the "balloon" item answered with "s" shows another word. Any other item, or any other
  // letter, keeps column 2.
  if (column2 == QStringLiteral("balloon") && TrimBlanks(typed) == QStringLiteral("s"))
    return QStringLiteral("bassoon");
  return column2;
}

// Lists candidate answers with the reason each one may be accepted. It starts with the table row
// for column 2, the same row the check uses.
FurtherAnswers WordFormsFurtherAnswers(const QString& title, const QString& column1, const QString& column2) {
  FurtherAnswers out;
  for (const auto& [key, alternatives] : WordFormsAlternatives(title))
    if (key == column2)
      for (const QString& a : alternatives) out.append({a, QStringLiteral("the title's table")});
  if (title == QStringLiteral("Adjectives from Verbs")) {
    const QString rule = QStringLiteral("the participle rule");
    // The first part mirrors the stem rule: column 2 "interesting" adds "interested".
    if (column2.endsWith(QStringLiteral("ing")))
      out.append({column2.chopped(3) + QStringLiteral("ed"), rule});
    // Column 1 followed by each of the three endings is listed for every item, whichever verb list
    // holds column 1 or none at all. With "interest" this gives "interested" a second time, along
    // with "interestd" and "interesting".
    for (const char* ending : {"ed", "d", "ing"}) out.append({column1 + QLatin1String(ending), rule});
  }
  return out;
}
