/*
 * Unit tests with gtest for the sentence checkers: CheckSentence and FinishedSentence for sentence
 * writing, NoSpaces and RewrittenSentenceRight for rewriting, and CheckCompletion,
 * CompletedSentence and their helpers for completion, each against tables of typed answers. A
 * fixture then loads the bundled course once. For every item it builds the answer as a whole
 * sentence, adds the variants OtherForms makes by swapping short and long auxiliary forms, and
 * cuts each back to box text with BoxOf. Every such box, and the answer typed without its capital
 * and closing mark, must be judged right.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "content/exercise_loader.h"
#include "content/program_state.h"
#include "exercises/framework/answer_check.h"
#include "exercises/reading/sentence_completion.h"
#include "exercises/typed/sentence_rewriting.h"
#include "exercises/typed/sentence_writing.h"
#include "support/test_support.h"

namespace {

// Column 2 is usually an opening. In "Negative Sentences" it is a hidden second answer.
struct WritingCase {
  const char* title;
  const char* column2;
  const char* answer;  // column 3
  const char* typed;
  bool right;
  // The box text after the check. Whether right or wrong, it takes the title's closing mark when
  // it lacks one: "Where do you live" becomes "Where do you live." under "The Passive".
  const char* box;  // the box after the check
};

TEST(SentenceWritingCheck, RepairsThenCompares) {
  const WritingCase cases[] = {
      // Capitals back, the long form taken into the answer, the full stop added.
      {"Negative Sentences", "", "She isn't here.", "she is not here", true, "She is not here."},
      {"Negative Sentences", "", "She isn't here.", "She isn't here.", true, "She isn't here."},
      {"Negative Sentences", "", "She isn't here.", "SHE ISN'T HERE.", false, "SHE ISN'T HERE."},
      // A short form at another place than the answer's long or short form.
      {"Negative Sentences", "", "She isn't here.", "She's not here.", false, "She's not here."},
      {"Negative Sentences", "", "I'm not hungry.", "I am not hungry", true, "I am not hungry."},
      {"Negative Sentences", "", "Mark won't be there.", "Mark will not be there.", true,
       "Mark will not be there."},
      {"Negative Sentences", "", "We didn't go.", "We did not go.", true, "We did not go."},
      {"Negative Sentences", "", "You aren't late.", "You are not late.", true, "You are not late."},
      // The hidden second answer; in other titles column 2 is an opening, never an answer.
      {"Negative Sentences", "I do not like tea.", "I don't like tea.", "I do not like tea", true,
       "I do not like tea."},
      {"Indirect Speech", "I do not like tea.", "I don't like tea.", "I do not like tea", false,
       "I do not like tea."},
      // Only letters take back their capitals: "G" is no apostrophe.
      {"Indirect Speech", "", "I'm tired.", "IGm tired.", false, "IGm tired."},
      {"Indirect Speech", "", "I'm tired.", "i'm tired", true, "I'm tired."},
      // Short forms that start the box, joined to the opening.
      {"Indirect Speech", "Emma said that she", "had lost her keys.", "'d lost her keys.", true,
       "'d lost her keys."},
      {"The Passive", "My wallet", "has been stolen.", "'s been stolen", true, "'s been stolen."},
      {"The Passive", "The parcel", "will be delivered tomorrow.", "'ll be delivered tomorrow.", true,
       "'ll be delivered tomorrow."},
      // Each title closes with its own mark.
      {"Questions", "", "Where do you live?", "where do you live", true, "Where do you live?"},
      {"The Passive", "", "Where do you live?", "Where do you live", false, "Where do you live."},
      {"Questions", "", "Who did you see?", "Whom did you see?", true, "Whom did you see?"},
      {"Questions", "", "Who did you see?", "whom did you see", true, "Whom did you see?"},
      {"Questions", "Who", "broke the window?", "Whom broke the window?", false, "Whom broke the window?"},
      // The fixed wordings, each only for its own answer.
      {"Indirect Speech", "Klaus said that he", "comes from Berlin.", "came from Berlin", true,
       "came from Berlin."},
      {"Indirect Speech", "Klaus said that he", "comes from Paris.", "came from Paris.", false,
       "came from Paris."},
      {"Questions", "", "Does Michael have a sister?", "Has Michael got a sister", true,
       "Has Michael got a sister?"},
      {"The Passive", "It", "is said he wears a wig.", "'s said that he wears a wig.", true,
       "'s said that he wears a wig."},
      {"The Passive", "It", "is said that this house is haunted.", "is said this house is haunted.", true,
       "is said this house is haunted."},
      // Blanks are the learner's: one after the full stop is not a full stop at the end.
      {"The Passive", "", "It was built in 1890.", "It was built in 1890. ", false,
       "It was built in 1890. ."},
  };
  // CheckSentence takes the title, the typed text, column 2 and the answer, in that order.
  for (const WritingCase& c : cases) {
    const SentenceVerdict v = CheckSentence(c.title, c.typed, c.column2, c.answer);
    EXPECT_EQ(v.right, c.right) << c.title << ": " << c.typed;
    EXPECT_EQ(v.box, QString(c.box)) << c.typed;
  }
}

// Only a right answer changes `expected`: it takes the learner's long form or wording, with the
// answer's closing mark.
TEST(SentenceWritingCheck, RewritesTheAnswerToTheLearnersForm) {
  EXPECT_EQ(CheckSentence("Negative Sentences", "she is not here", "", "She isn't here.").expected,
            QString("She is not here."));
  EXPECT_EQ(CheckSentence("Questions", "Whom did you see", "", "Who did you see?").expected,
            QString("Whom did you see?"));
  // A wrong answer keeps the answer's own form.
  EXPECT_EQ(CheckSentence("Negative Sentences", "He isn't here", "", "She isn't here.").expected,
            QString("She isn't here."));
}

// The opening and the answer are joined by a blank, except before a short form. Under "Negative
// Sentences" column 2 is no opening, so only the answer is shown.
TEST(SentenceWritingCheck, FinishedLine) {
  EXPECT_EQ(FinishedSentence("Indirect Speech", "Emma said that she", "'d lost her keys."),
            QString("Emma said that she'd lost her keys."));
  EXPECT_EQ(FinishedSentence("The Passive", "Coffee", "is grown in Brazil."),
            QString("Coffee is grown in Brazil."));
  EXPECT_EQ(FinishedSentence("Negative Sentences", "I do not like tea.", "I don't like tea."),
            QString("I don't like tea."));
  EXPECT_EQ(FinishedSentence("Questions", "", "Is it raining?"), QString("Is it raining?"));
}

// NoSpaces lower-cases and drops blanks, ".", ",", "-", "'" and "?". It keeps "!" and ":", so
// those still tell sentences apart.
TEST(SentenceRewritingCheck, NoSpaces) {
  EXPECT_EQ(NoSpaces("We usually have lunch at one o'clock."), QString("weusuallyhavelunchatoneoclock"));
  EXPECT_EQ(NoSpaces("Open-topped, Is it? Go! Now: STOP"), QString("opentoppedisitgo!now:stop"));
  EXPECT_EQ(NoSpaces(" .,-'? "), QString());
}

struct RewritingCase {
  const char* model;
  const char* second;
  const char* typed;
  bool right;
};

// Beyond the NoSpaces match, some other orders and wordings are accepted only for particular
// models. "Usually we have" is right but "have lunch usually" is not, and "a old red car" is right
// while "a old blue car" is not.
TEST(SentenceRewritingCheck, ModelsAndOrders) {
  const char* lunch = "We usually have lunch at one o'clock.";
  const RewritingCase cases[] = {
      {lunch, "", lunch, true},
      {lunch, "", "we usually have lunch at one oclock", true},
      {lunch, "", "  We usually have lunch, at one o'clock ", true},
      {lunch, "", "Usually we have lunch at one o'clock.", true},
      {lunch, "", "We have lunch usually at one o'clock.", false},
      {lunch, "", "We usually have lunch at one o'clock!", false},
      {lunch, "", "We usually have lunch: at one o'clock.", false},
      {"The boy ran quickly to his mother.", "", "The boy ran to his mother quickly.", true},
      {"She drives an old red car.", "", "She drives a old red car.", true},
      {"She drives an old blue car.", "", "She drives a old blue car.", false},
      // The second answer, also through NoSpaces; an empty one accepts nothing.
      {"He'll probably be late.", "He will probably be late.", "he will probably be late", true},
      {"He'll probably be late.", "", "He will probably be late.", false},
      {"He'll probably be late.", "", "", false},
      {"He'll probably be late.", "", " . ", false},
      {"He'll probably be late.", "He will probably be late.", "", false},
  };
  // RewrittenSentenceRight takes the typed text first, then the model and the second answer.
  for (const RewritingCase& c : cases)
    EXPECT_EQ(RewrittenSentenceRight(c.typed, c.model, c.second), c.right) << c.model << " / " << c.typed;
}

// `typed` shows how a right answer is stored. A short or long form of the answer's own words
// becomes the answer's form ("'d never been to" gives "had never been to"). Another accepted
// wording stays as typed ("had not been to").
struct CompletionCase {
  const char* expected;
  const char* after;  // column 4
  const char* box;    // as typed
  bool right;
  const char* typed;  // as judged and shown in the finished sentence
};

// Cases cover repairs (capital, blanks), forms at the same place, an answer that ends the
// sentence, and near misses.
TEST(SentenceCompletionCheck, RepairsThenCompares) {
  const CompletionCase cases[] = {
      {"I hadn't bought", "such an expensive coat.", "i hadn't bought", true, "I hadn't bought"},
      {"I hadn't bought", "such an expensive coat.", "I had not bought", true, "I hadn't bought"},
      {"I hadn't bought", "such an expensive coat.", "  I hadn't bought ", true, "I hadn't bought"},
      {"I hadn't bought", "such an expensive coat.", "I hadnt bought", false, "I hadnt bought"},
      {"had never been to", "Scotland.", "had not been to", true, "had not been to"},
      {"had never been to", "Scotland.", "hadn't been to", true, "hadn't been to"},
      {"had never been to", "Scotland.", "'d never been to", true, "had never been to"},
      {"had never been to", "Scotland.", "hadn't ever been to", false, "hadn't ever been to"},
      // Without a text after the box the answer ends the sentence.
      {"than anyone I know.", "", "than anyone I know", true, "than anyone I know."},
      {"than anyone I know.", "", "than anybody I know", true, "than anybody I know."},
      {"for shouting at you", ".", "for shouting at you.", false, "for shouting at you."},
      {"for shouting at you", ".", "for having shouted at you", true, "for having shouted at you"},
      // Short forms where the answer has the long one, at the same place only.
      {"is better qualified than", "her brother.", "'s better qualified than", true,
       "is better qualified than"},
      {"have never seen", "snow before.", "'ve never seen", true, "have never seen"},
      {"after they had finished", "their exams.", "after they'd finished", true, "after they had finished"},
      {"the bus hadn't been late", ", we", "the bus had not been late", true, "the bus hadn't been late"},
      {"don't have to bring", "any food.", "do not have to bring", true, "don't have to bring"},
      {"she isn't coming", "", "she's not coming", false, "she's not coming."},
      {"I'm tired", "today.", "IGm tired", false, "IGm tired"},
      {"is more qualified than", "her brother.", "is better qualified than", false,
       "is better qualified than"},
  };
  for (const CompletionCase& c : cases) {
    // CheckCompletion takes the box text, the expected answer and the text after the box.
    const CompletionVerdict v = CheckCompletion(c.box, c.expected, c.after);
    EXPECT_EQ(v.right, c.right) << c.expected << " / " << c.box;
    EXPECT_EQ(v.typed, QString(c.typed)) << c.box;
  }
  // The `box` field holds the trimmed text with its capital restored.
  EXPECT_EQ(CheckCompletion("  i hadn't bought ", "I hadn't bought", "").box, QString("I hadn't bought"));
}

// A blank joins the parts except before text starting with ".", "?" or ",". TextAfterBox adds the
// key word after one blank, and nothing when it is empty.
TEST(SentenceCompletionCheck, SentenceAroundTheBox) {
  EXPECT_EQ(CompletedSentence("Sarah", "is better qualified than", "her brother."),
            QString("Sarah is better qualified than her brother."));
  EXPECT_EQ(CompletedSentence("I apologise", "for shouting at you", "."),
            QString("I apologise for shouting at you."));
  EXPECT_EQ(CompletedSentence("Can I", "borrow your pen", "?"), QString("Can I borrow your pen?"));
  EXPECT_EQ(CompletedSentence("If", "the bus hadn't been late", ", we left."),
            QString("If the bus hadn't been late, we left."));
  EXPECT_EQ(CompletedSentence("", "than anyone I know.", ""), QString("than anyone I know."));
  EXPECT_EQ(TextAfterBox("the train.", "(MAY)"), QString("the train. (MAY)"));
  EXPECT_EQ(TextAfterBox("the train.", ""), QString("the train."));
  EXPECT_TRUE(JudgesEmptyAnswer("A or The ?"));
  EXPECT_FALSE(JudgesEmptyAnswer("Transformation Exercise A"));
}

// The bundled course: every answer is right as written, and so is each natural short or
// long form of it that a learner might type instead.

// One variant per place where an auxiliary has another natural form.
QStringList OtherForms(const QString& s) {
  // Each pair gives two rules: short form to long form, and long form to short form.
  static const char* const kNot[][2] = {
      {"isn't", "is not"},     {"aren't", "are not"},     {"wasn't", "was not"},
      {"weren't", "were not"}, {"doesn't", "does not"},   {"don't", "do not"},
      {"didn't", "did not"},   {"hasn't", "has not"},     {"haven't", "have not"},
      {"hadn't", "had not"},   {"won't", "will not"},     {"wouldn't", "would not"},
      {"can't", "cannot"},     {"couldn't", "could not"}, {"shouldn't", "should not"},
      {"mustn't", "must not"},
  };
  // Capture group 1 keeps the subject's own spelling in each replacement.
  const QString pronoun = "(I|you|he|she|it|we|they|that|there|what|who|where)";
  // A following participle or adverb decides the meaning: "'s" becomes "has" before one and "is"
  // otherwise, and "'d" becomes "had" or "would" in the same way.
  const QString participle =
      "(been|got|gone|had|done|seen|lost|finished|just|never|already|ever|made|left|told|"
      "taken|eaten|stolen|written|stopped|bought|enjoyed)";
  struct Rule {
    QString pattern, replacement;
  };
  std::vector<Rule> rules;
  for (const auto& pair : kNot) {
    // Not in a question, where the long form would stand after the subject.
    const QString notBeforeSubject = "(?! (I|you|he|she|it|we|they)\\b)";
    rules.push_back({QString("\\b%1\\b%2").arg(pair[0], notBeforeSubject), pair[1]});
    rules.push_back({QString("\\b%1\\b").arg(pair[1]), pair[0]});
  }
  rules.push_back({"\\b" + pronoun + "'s (?=" + participle + "\\b)", "\\1 has "});
  rules.push_back({"\\b" + pronoun + "'s (?!" + participle + "\\b)", "\\1 is "});
  rules.push_back({"\\b" + pronoun + "'d (?=" + participle + "\\b)", "\\1 had "});
  rules.push_back({"\\b" + pronoun + "'d (?!" + participle + "\\b)", "\\1 would "});
  rules.push_back({"\\b" + pronoun + "'ll\\b", "\\1 will"});
  rules.push_back({"\\b(you|we|they)'re\\b", "\\1 are"});
  rules.push_back({"\\b" + pronoun + "'ve\\b", "\\1 have"});
  rules.push_back({"\\bI'm\\b", "I am"});
  // The negative lookaheads leave "is not", "will not" and the like alone; the kNot rules swap
  // those as wholes.
  rules.push_back({"\\b" + pronoun + " is (?!not\\b)", "\\1's "});
  rules.push_back({"\\b" + pronoun + " (has|had|have) (?=" + participle + "\\b)", "\\1'\\2 "});
  rules.push_back({"\\b" + pronoun + " would (?!not\\b)", "\\1'd "});
  rules.push_back({"\\b" + pronoun + " will (?!not\\b)", "\\1'll "});
  rules.push_back({"\\b(you|we|they) are (?!not\\b)", "\\1're "});
  rules.push_back({"\\bI am\\b", "I'm"});

  QStringList out;
  // Each match of each rule gives its own variant, with only that place changed. A sentence with
  // two such places gives two variants, not one with both changed.
  for (const Rule& rule : rules) {
    const QRegularExpression re(rule.pattern, QRegularExpression::CaseInsensitiveOption);
    for (auto it = re.globalMatch(s); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      QString replaced = m.captured(0);
      replaced.replace(re, rule.replacement);
      // "'has" and "'had" are written "'s" and "'d"; a capital stays a capital.
      replaced.replace("'has ", "'s ").replace("'had ", "'d ").replace("'have ", "'ve ");
      // Matching ignores case but the long forms are lower case. A capital at the start of the
      // match is kept ("Don't go." gives "Do not go.").
      if (m.captured(0)[0].isUpper()) replaced = CapitalInitial(replaced);
      out << s.left(m.capturedStart()) + replaced + s.mid(m.capturedEnd());
    }
  }
  return out;
}

// What the learner types in the box for a whole sentence, given the texts around the box;
// empty when the variant changed those texts.
QString BoxOf(const QString& sentence, const QString& before, const QString& after) {
  // Returns empty when the sentence no longer starts with `before` or ends with `after`. For
  // example, "Emma said that she'd lost her keys." with before "Emma said that she" gives "'d lost
  // her keys.", and the "had lost" variant gives "had lost her keys." once its blank is dropped.
  QString box = sentence;
  if (!before.isEmpty()) {
    if (!box.startsWith(before)) return {};
    box = box.mid(before.size());
    if (box.startsWith(u' ')) box = box.mid(1);
  }
  if (!after.isEmpty()) {
    if (!box.endsWith(after)) return {};
    box.chop(after.size());
    if (box.endsWith(u' ')) box.chop(1);
  }
  return box;
}

// One program folder on the bundled course serves the whole suite. It is made once before the
// first test and deleted after the last.
class BundledSentences : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new TempProgramFolder;
    folder_->startOnBundledCourse();
  }
  static void TearDownTestSuite() { delete folder_; }
  // A failed load is recorded but not fatal. The test goes on with an empty ExerciseFile, whose
  // zero items add no further checks.
  static ExerciseFile Load(const QString& title) {
    ExerciseLoad load = LoadExerciseFile(title);
    EXPECT_TRUE(load.exercise) << title.toStdString() << ": " << load.message.toStdString();
    return load.exercise ? *load.exercise : ExerciseFile{};
  }
  static TempProgramFolder* folder_;
};
TempProgramFolder* BundledSentences::folder_ = nullptr;

TEST_F(BundledSentences, WritingAcceptsEveryFormOfEachAnswer) {
  for (const QString title : {"Indirect Speech", "The Passive", "Questions", "Negative Sentences"}) {
    const ExerciseFile ex = Load(title);
    // Items must fill whole pages of twelve.
    ASSERT_EQ(ex.Header.ItemCount % 12, 0) << title.toStdString();
    for (int r = 1; r <= ex.Header.ItemCount; ++r) {
      const QString &column2 = ex.Item(r, 2), &answer = ex.Item(r, 3);
      // The opening depends on the title, since column 2 is an opening in most titles but a second
      // answer in "Negative Sentences".
      const QString opening = SentenceOpening(title, column2);
      QStringList sentences{JoinSentence(opening, answer, {})};
      if (title == kNegativeSentences && !column2.isEmpty()) sentences << column2;
      // Loops over a copy because appending to `sentences` while iterating it would invalidate the
      // loop.
      for (const QString& sentence : QStringList(sentences)) sentences << OtherForms(sentence);
      for (const QString& sentence : sentences) {
        const QString box = BoxOf(sentence, opening, {});
        // An empty box means the variant changed the opening, so it is not something a learner
        // could type.
        if (box.isEmpty()) continue;
        EXPECT_TRUE(CheckSentence(title, box, column2, answer).right)
            << title.toStdString() << " item " << r << ": " << box.toStdString();
      }
      // Typed without its capital or its closing mark.
      QString bare = SmallInitial(answer);
      bare.chop(1);
      EXPECT_TRUE(CheckSentence(title, bare, column2, answer).right) << title.toStdString() << " item " << r;
    }
  }
}

TEST_F(BundledSentences, RewritingAcceptsEveryFormOfEachModel) {
  for (const QString title : {"Adjectives Word Order", "Adverbs Word Order"}) {
    const ExerciseFile ex = Load(title);
    ASSERT_EQ(ex.Header.ItemCount % 12, 0) << title.toStdString();
    for (int r = 1; r <= ex.Header.ItemCount; ++r) {
      // Column 1 is the model and column 2 the optional second answer.
      const QString &model = ex.Item(r, 1), &second = ex.Item(r, 2);
      QStringList sentences{model};
      if (!second.isEmpty()) sentences << second;
      for (const QString& sentence : QStringList(sentences)) sentences << OtherForms(sentence);
      for (const QString& sentence : sentences)
        EXPECT_TRUE(RewrittenSentenceRight(sentence, model, second))
            << title.toStdString() << " item " << r << ": " << sentence.toStdString();
      // Column 3, the sentence shown in the box at the start, must not already count as right.
      EXPECT_FALSE(RewrittenSentenceRight(ex.Item(r, 3), model, second))
          << title.toStdString() << " item " << r << " starts right";
      // Column 4 holds the instruction the window shows beside each box.
      EXPECT_FALSE(ex.Item(r, 4).isEmpty());
    }
  }
}

TEST_F(BundledSentences, CompletionAcceptsEveryFormOfEachAnswer) {
  for (const QString title : {"Transformation Exercise A", "Transformation Exercise B"}) {
    const ExerciseFile ex = Load(title);
    // Completion items fill whole pages of ten.
    ASSERT_EQ(ex.Header.ItemCount % 10, 0) << title.toStdString();
    for (int r = 1; r <= ex.Header.ItemCount; ++r) {
      const QString &before = ex.Item(r, 2), &answer = ex.Item(r, 3), &after = ex.Item(r, 4);
      // Texts shown to the learner must not contain "@" marker characters.
      EXPECT_FALSE(ex.Item(r, 1).contains('@') || before.contains('@')) << "markers left in item " << r;
      // Column 5, the key word, is filled in exercise A and empty in B.
      EXPECT_EQ(ex.Item(r, 5).isEmpty(), title.endsWith('B')) << "key word of item " << r;
      QStringList sentences{CompletedSentence(before, answer, after)};
      // `sentences` is not iterated here, so appending needs no copy.
      sentences << OtherForms(sentences.first());
      for (const QString& sentence : sentences) {
        const QString box = BoxOf(sentence, before, after);
        if (box.isEmpty()) continue;
        EXPECT_TRUE(CheckCompletion(box, answer, after).right)
            << title.toStdString() << " item " << r << ": " << box.toStdString();
      }
      // The answer with a small first letter must still count as right.
      EXPECT_TRUE(CheckCompletion(SmallInitial(answer), answer, after).right)
          << title.toStdString() << " item " << r;
    }
  }
}

}  // namespace
