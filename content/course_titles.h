#pragma once
#include <QString>
#include <vector>

// The exercise titles that carry a rule of their own. Engines, the loader and the course
// checker test a title against these names, never against a literal of their own, so a
// title is spelt once; TitleRules() says in words what each one changes.

inline const QString kAOrThe = QStringLiteral("A or The ?");
inline const QString kCarParking = QStringLiteral("Car Parking");
inline const QString kCompoundNouns = QStringLiteral("Compound Nouns");  // a prefix: "Compound Nouns 1", ...
inline const QString kFindTheLetter = QStringLiteral("Find the Letter");
inline const QString kFormalAndInformal = QStringLiteral("Formal and Informal");
inline const QString kIrregularPastTenses = QStringLiteral("Irregular Past Tenses");
inline const QString kNegativeSentences = QStringLiteral("Negative Sentences");
inline const QString kPastPerfect = QStringLiteral("Past Perfect");
inline const QString kPersonalPronouns = QStringLiteral("Personal Pronouns");
inline const QString kPresentSimple = QStringLiteral("Present Simple");
inline const QString kQuestionWords = QStringLiteral("Question Words");
inline const QString kQuestions = QStringLiteral("Questions");
inline const QString kReflexivePronouns = QStringLiteral("Reflexive Pronouns");
inline const QString kRhymingSlang = QStringLiteral("Rhyming Slang");
inline const QString kSimplePastIrregular = QStringLiteral("Simple Past Irregular");
inline const QString kSlangExpressions = QStringLiteral("Slang expressions");
inline const QString kTheApostrophe = QStringLiteral("The Apostrophe");
inline const QString kUsEnglish = QStringLiteral("US English");
inline const QString kWordAssociation = QStringLiteral("Word Association");

// One title's rule: the exercise type it holds for, and what it changes.
struct TitleRule {
  int type;
  const QString* title;
  const char* rule;
};
// Every title above with its rule, in type order.
const std::vector<TitleRule>& TitleRules();
