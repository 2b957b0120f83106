/*
 * Pairs each title that has a rule of its own with the exercise type it holds under and a
 * description in words of what it changes. Each entry points at a shared title constant instead of
 * copying the string, so the table and every comparison elsewhere use one spelling.
 */
#include "content/course_titles.h"

const std::vector<TitleRule>& TitleRules() {
  // Built once on the first call and returned by reference, so every caller sees the same vector.
  // A title can stand under more than one type, as Question Words under 6 and 12 and A or The ?
  // under 7 and 23, so a match needs type and title together.
  static const std::vector<TitleRule> rules = {
      {1, &kFindTheLetter, "a one-letter box; rows have three fields and no Help"},
      {1, &kSimplePastIrregular, "the instruction asks for the simple past; the notes show a third column"},
      {2, &kIrregularPastTenses, "other past forms are accepted; \"has\" stands before the participle"},
      {4, &kCompoundNouns,
       "(any title starting so) items in file order; word and question join without a blank"},
      {4, &kUsEnglish, "a pair is shown side by side, the question left as it is"},
      {4, &kRhymingSlang, "a pair is shown side by side, the question left as it is"},
      {4, &kSlangExpressions, "a pair is shown side by side, the question left as it is"},
      {5, &kTheApostrophe, "\"OK\" is on from the start: a sentence may be right as it stands"},
      {6, &kQuestionWords, "items in file order; two blanks before the word"},
      {7, &kAOrThe, "an empty box is checked: some answers are no article"},
      {7, &kPastPerfect, "a short form 'd is taken for had"},
      {7, &kPersonalPronouns, "item 13 is right with \"We\" or \"we\""},
      {7, &kPresentSimple, "an answer box of one width, 1050 twips"},
      {7, &kReflexivePronouns, "no hint after the gap"},
      {8, &kFormalAndInformal, "the question is shown without a gap and stays as it is"},
      {9, &kQuestions, "a finished sentence ends with \"?\""},
      {9, &kNegativeSentences, "no opening words; column 2 is a second right answer"},
      {11, &kWordAssociation, "the caret starts after the given first letter"},
      {12, &kQuestionWords, "items in file order"},
      {18, &kCarParking, "answers are letters, at most six; nothing is written into the text"},
      {23, &kAOrThe, "an empty box is checked: some answers are no article"},
  };
  return rules;
}
