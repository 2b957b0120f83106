#pragma once
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// Pieces the typed-answer engines share when they judge an answer.

// Leading and trailing blanks removed: a stray blank at either end never costs a point,
// one inside the answer does.
QString TrimBlanks(const QString& text);

// Further answers accepted for an expected one: rows of (key, alternatives). Keys and
// alternatives compare exactly.
using AnswerAlternatives = std::vector<std::pair<QString, QStringList>>;

// True when `key` is a key of the table and `typed` one of its alternatives.
bool AcceptsAlternative(const AnswerAlternatives& table, const QString& key, const QString& typed);

// Typographic apostrophes (from phone-style keyboards and pasted text) read as the plain one
// the course is written with.
QString NormaliseApostrophes(const QString& text);

// Letters of the course's code page: a-z, A-Z and the accented pairs of Windows-1252.
// The capital helpers below change letters only; digits, blanks and marks stay as typed.
bool IsCapitalLetter(QChar c);
QChar CapitalOf(QChar c);  // unchanged unless a small letter
QChar SmallOf(QChar c);    // unchanged unless a capital letter

QString CapitalInitial(const QString& text);  // "the" -> "The"
QString SmallInitial(const QString& text);    // "London" -> "london"
QString LowerCapitals(const QString& text);   // "PE" -> "pe"
// Each small letter of `typed` standing where `expected` has its capital becomes that capital.
QString RestoreCapitals(const QString& typed, const QString& expected);
// A small first letter of `box` becomes a capital when `model` starts with a capital letter.
QString MatchInitialCapital(const QString& box, const QString& model);

// One sentence from the text before a gap, the answer and the text after it: no blank after
// an empty first part or before an answer that begins with an apostrophe, and none before
// an after-text that begins with "!", ",", "?" or ".". Every engine joins so, also where a
// narrower join (a blank kept before "!", before an after-text that merely begins with "?",
// or before a revealed answer that begins with an apostrophe) would do: the course never
// wants a blank before a closing mark or inside a short form such as "'s".
QString JoinSentence(const QString& before, const QString& answer, const QString& after);

// `text` with each `model` in it put as the learner's `form` ("has spilt" -> "has spilled"); a
// form that begins with an apostrophe joins the word before it ("I will go" -> "I'll go").
// A check that takes such a form compares the whole answer with this text, so the form must
// stand where the model's words stand, not merely appear somewhere in the answer.
QString PutForm(const QString& text, const QString& model, const QString& form);

// Short and long forms of auxiliaries.

// The model answer rewritten to the short form the learner began with ("'s going" for
// "is going", "'ve been" for "have been", ...); the model itself when no row applies.
QString LeadingShortForm(const QString& typed, const QString& model);

// Whole sentences: each pair (short or long form in `typed`, the other form in `expected`)
// standing at the same place in both rewrites `expected` to the learner's form, in a fixed
// order in which later pairs see the rewritten text.
QString ShortFormsAtSamePlace(const QString& typed, const QString& expected);

// Sentence middles: the learner's short or long form standing where `expected` has the
// other form is rewritten in `typed` to the form of `expected`.
QString ShortFormsIntoTyped(const QString& typed, const QString& expected);

// Answers a check may accept besides an item's own, each with the rule that would add it.
// The engines offer them so that an author can see what an item accepts; the engine's own
// check decides which of them it really does.
struct FurtherAnswer {
  QString text;
  QString rule;
};
using FurtherAnswers = QList<FurtherAnswer>;

// Every text made from `text` by putting one short form of an auxiliary for its long form,
// or the long form for the short one ("is going" -> "'s going", "He isn't" -> "He is not").
// Wider than any engine's rows, so that whatever an engine takes is among them.
QStringList ShortFormSwaps(const QString& text);
