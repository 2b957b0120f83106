/*
 * Describes the program's menu as a tree built once, together with fixed tables about the
 * catalogue rows and the reading and writing text series. leaf, branch and group make the entries,
 * and build lays out the top-level menus in order. collect walks the tree depth-first, node before
 * children, so ExerciseCaptions lists the Exercise leaves in menu order. That order is the
 * catalogue numbering: the first caption is row 1, and the course check pairs caption i with row
 * i+1. Moving, adding or removing an exercise leaf therefore renumbers every later row, and
 * Exercise List.txt and the PlannedType tables must change with it.
 */
#include "content/course_plan.h"

#include <functional>

namespace {
using A = MenuAction;

// Every entry starts enabled; build disables some afterwards.
MenuEntry leaf(const QString& control, int index, const QString& caption, A action) {
  return MenuEntry{control, index, caption, action, true, {}};
}

// A branch gets the Branch action, so collect never lists it as an exercise. The top-level menus
// then overwrite the action with TopLevel.
MenuEntry branch(const QString& control, int index, const QString& caption, std::vector<MenuEntry> children) {
  return MenuEntry{control, index, caption, A::Branch, true, std::move(children)};
}

// A branch whose children share one control name and one action.
MenuEntry group(const QString& control, int index, const QString& caption, const QString& childControl,
                const QStringList& captions, A action = A::Exercise) {
  // Each child's index is its position in captions, starting at 0.
  std::vector<MenuEntry> kids;
  for (int i = 0; i < captions.size(); ++i) kids.push_back(leaf(childControl, i, captions[i], action));
  return branch(control, index, caption, std::move(kids));
}

// The order of the Exercise leaves here defines the catalogue numbers. For example, "Present
// Simple" is row 1, "Present Continuous" row 2 and "Simple Past Regular" row 4.
std::vector<MenuEntry> build() {
  std::vector<MenuEntry> top;
  const QString L1 = QStringLiteral("MenuLevel1");

  // Grammar starts with no children so that its submenus can be pushed in one at a time below.
  MenuEntry grammar = branch(L1, 0, "Grammar", {});
  grammar.action = A::TopLevel;
  {
    const QString gv = "MenuGrammarVerbs";
    grammar.children.push_back(
        branch("MenuLevel2", 0, "Verbs",
               {
                   group(gv, 0, "Present Tenses", "MenuPresent",
                         {"Present Simple", "Present Continuous", "Simple or Continuous ?"}),
                   group(gv, 1, "Past Tenses", "MenuPast",
                         {"Simple Past Regular", "Simple Past Irregular", "Present Perfect",
                          "Past Continuous", "Irregular Past Tenses"}),
                   group(gv, 2, "Other Tenses", "MenuOtherTenses",
                         {"Future Tense", "Past Perfect", "The Conditional", "Other Compound Tenses"}),
                   leaf(gv, 3, "Modal Verbs", A::Exercise),
                   leaf(gv, 4, "Indirect Speech", A::Exercise),
                   leaf(gv, 5, "The Passive", A::Exercise),
                   leaf(gv, 6, "Questions", A::Exercise),
                   leaf(gv, 7, "Negative Sentences", A::Exercise),
                   leaf(gv, 8, "Gerund or Infinitive ?", A::Exercise),
                   leaf(gv, 9, "Practice with All Tenses", A::Exercise),
               }));
    grammar.children.push_back(
        group("MenuLevel2", 1, "Nouns", "MenuGramNouns",
              {"Singular or Plural ?", "Countables and Uncountables", "Special Plurals"}));
    grammar.children.push_back(group("MenuLevel2", 2, "Adjectives", "MenuGramAdjectives",
                                     {"Comparative and Superlative", "Adjectives Word Order"}));
    grammar.children.push_back(group("MenuLevel2", 3, "Adverbs", "MenuGramAdverbs", {"Adverbs Word Order"}));
    grammar.children.push_back(
        group("MenuLevel2", 4, "Articles", "MenuArticles", {"A or An ?", "A or The ?"}));
    grammar.children.push_back(
        group("MenuLevel2", 5, "Pronouns", "MenuGramPronouns",
              {"Personal Pronouns", "Possessive Pronouns", "Reflexive Pronouns", "Relative Pronouns"}));
    grammar.children.push_back(leaf("MenuLevel2", 6, "Question Words", A::Exercise));
  }
  top.push_back(grammar);

  MenuEntry vocab =
      branch(L1, 1, "Vocabulary",
             {
                 group("MenuVocab", 0, "Verbs", "MenuVerbs", {"Verbs from Adjectives", "Verbs from Nouns"}),
                 group("MenuVocab", 1, "Nouns", "MenuNounVocab",
                       {"Nouns from Verbs 1", "Nouns from Verbs 2", "Nouns from Adjectives", "Compound Nouns",
                        "Feminine Forms"}),
                 group("MenuVocab", 2, "Adjectives", "MenuAdjectives",
                       {"Adjectives from Nouns", "Adjectives from Verbs"}),
                 group("MenuVocab", 3, "Adverbs", "MenuAdverbs", {"Adverbs from adjectives"}),
                 leaf("MenuVocab", 4, "Look-alikes", A::Exercise),
                 leaf("MenuVocab", 5, "Word Association", A::Exercise),
                 leaf("MenuVocab", 6, "Gap Fill", A::Exercise),
                 group("MenuVocab", 7, "Informal language", "MenuInformal",
                       {"Slang expressions", "Rhyming Slang", "Business Jargon"}),
                 leaf("MenuVocab", 8, "US English", A::Exercise),
             });
  vocab.action = A::TopLevel;
  top.push_back(vocab);

  MenuEntry idioms =
      branch(L1, 2, "Idioms",
             {
                 group("MenuIdioms", 0, "Phrasal Verbs", "MenuPhrasal",
                       {"Up and Down", "On and Off", "In and Out", "Other Phrasal Verbs"}),
                 group("MenuIdioms", 1, "Wise Sayings", "MenuProverbs", {"Proverbs", "More Wise Sayings"}),
                 group("MenuIdioms", 2, "Prepositional phrases", "MenuIdiomsPreps",
                       {"Prepositions 1", "Prepositions 2"}),
                 leaf("MenuIdioms", 3, "As Similes", A::Exercise),
                 leaf("MenuIdioms", 4, "Question Tags", A::Exercise),
                 group("MenuIdioms", 5, "Common Phrases", "MenuSayings",
                       {"Common Phrases 1", "Common Phrases 2", "Common Phrases 3", "Common Phrases 4",
                        "Common Phrases 5"}),
             });
  idioms.action = A::TopLevel;
  top.push_back(idioms);

  MenuEntry reading =
      group(L1, 3, "Reading", "MenuReading",
            {"Looking for a Summer Job 1", "Looking for a Summer Job 2", "The Bermuda Triangle",
             "Golf in the Area", "The Robot Photographer", "Thomas Edison", "Four Cities", "Get Up and Eat!",
             "Protect Your Valuables", "The History of Clubs", "Car Parking", "Police Dogs", "Bingo!"});
  reading.action = A::TopLevel;
  top.push_back(reading);

  MenuEntry use =
      branch(L1, 4, "Use of English",
             {
                 group("MenuUseOfEnglish", 0, "Multiple Choice Cloze Texts", "MenuMCCloze",
                       {"Alligators", "Forrest Gump", "Walk-a-Lot", "Leonard Bernstein",
                        "A Kidnapped Millionaire", "Learn and Live"}),
                 group("MenuUseOfEnglish", 1, "Open Cloze Texts", "MenuOpenCloze",
                       {"Bonnet and Boot", "The Traveller's Cheque", "Warner Bothers", "Levi Strauss",
                        "Sleep", "A New Camera"}),
                 group("MenuUseOfEnglish", 2, "Transformation Exercises", "MenuTrans",
                       {"Transformation Exercise A", "Transformation Exercise B"}),
                 group("MenuUseOfEnglish", 3, "Error Correction", "MenuErrors",
                       {"Error Correction 1", "Error Correction 2", "Error Correction 3",
                        "Error Correction 4", "Error Correction 5"}),
                 group("MenuUseOfEnglish", 4, "Word Formation", "MenuWordFormation",
                       {"Word Formation Exercise 1", "Word Formation Exercise 2", "Word Formation Text 1",
                        "Word Formation Text 2", "Word Formation Text 3"}),
             });
  use.action = A::TopLevel;
  top.push_back(use);

  MenuEntry writing = branch(
      L1, 5, "Writing",
      {
          group("MenuWriting", 0, "Spelling", "MenuSpelling",
                {"Common Errors", "Silent Letters", "The Apostrophe", "Capital Letters",
                 "Sound-alikes (A to F)", "Sound-alikes (G to M)", "Sound-alikes (N to R)",
                 "Sound-alikes (S to Z)", "US Spelling"}),
          group("MenuWriting", 1, "Formal and Informal Language", "MenuFormalandInformal",
                {"Informal Letters 1", "Informal Letters 2", "Informal Letters 3", "Formal Letters 1",
                 "Formal Letters 2", "Formal Letters 3", "Formal and Informal"}),
          group("MenuWriting", 2, "Essay Topics", "MenuWritingTasks", EssayTopicCaptions(), A::EssayTopic),
      });
  writing.action = A::TopLevel;
  top.push_back(writing);

  // Listening and "About Quorvane" are top-level leaves with no children, so they add no
  // exercises.
  top.push_back(leaf(L1, 6, "Listening", A::TopLevel));

  MenuEntry games = branch(L1, 7, "Games and Puzzles",
                           {
                               group("MenuPractice", 0, "Word Games", "MenuWordGames",
                                     {"Add One Letter", "Add Two Letters 1", "Add Two Letters 2",
                                      "Change One Letter", "Find the Letter", "Word Link-up"}),
                               group("MenuPractice", 1, "Quizzes", "MenuQuizzes",
                                     {"Clothes", "House and Home", "Occupations", "Sport", "Tools",
                                      "Travel and Transport", "Miscellaneous"}),
                               leaf("MenuPractice", 2, "Hangman", A::Game),
                               leaf("MenuPractice", 3, "Wordsearch", A::Game),
                           });
  games.action = A::TopLevel;
  top.push_back(games);

  top.push_back(leaf(L1, 8, "About Quorvane", A::TopLevel));

  // group gives every User child the User action; only the parent is then switched to TopLevel.
  MenuEntry user = group(L1, 9, "User", "MenuUser",
                         {"Log in", "Work record", "Change password", "Log out", "Class"}, A::User);
  user.action = A::TopLevel;
  // Children 1 to 3 ("Work record", "Change password", "Log out") start disabled, while "Log in"
  // and "Class" stay enabled.
  for (int i = 1; i <= 3; ++i) user.children[i].enabledAtStart = false;
  top.push_back(user);
  return top;
}

// The walk is pre-order, so a matching node comes before its descendants and siblings keep their
// menu order.
void collect(const MenuEntry& e, A action, QStringList& out) {
  if (e.action == action) out << e.caption;
  for (const MenuEntry& c : e.children) collect(c, action, out);
}
}  // namespace

const std::vector<MenuEntry>& MenuTree() {
  // The function-local static is built on the first call, and the returned reference stays valid
  // for the rest of the program.
  static const std::vector<MenuEntry> tree = build();
  return tree;
}

QStringList ExerciseCaptions() {
  QStringList out;
  // Only leaves can carry the Exercise action, because branches get Branch or TopLevel.
  for (const MenuEntry& e : MenuTree()) collect(e, A::Exercise, out);
  return out;
}

// This turns a menu caption into the title its catalogue row must carry. For example, "Up and
// Down" becomes "Phrasal Verbs (Up and Down)"; captions outside the four phrasal-verb entries are
// returned unchanged.
QString CatalogTitleFor(const QString& caption) {
  static const QStringList phrasal = {"Up and Down", "On and Off", "In and Out", "Other Phrasal Verbs"};
  return phrasal.contains(caption) ? QStringLiteral("Phrasal Verbs (") + caption + u')' : caption;
}

// The course check reads "Notes/<caption>.txt" for each of these captions, and the Writing menu
// shows them under Essay Topics.
QStringList EssayTopicCaptions() {
  return {"Articles",
          "Background Reading Texts",
          "Descriptive Essays",
          "Discursive Essays",
          "Letters",
          "Narrative Essays",
          "Reports"};
}

// The course check reads "Word_lists/<topic>.txt" for each of these topics.
QStringList WordListTopics() {
  return {"European countries",
          "Other countries",
          "Wild animals",
          "Domestic animals",
          "Countryside animals",
          "Flowers",
          "Trees",
          "Birds",
          "Fruit",
          "Vegetables",
          "Clothes",
          "Furniture",
          "At the table",
          "Sports",
          "Weather",
          "Musical instruments",
          "The body",
          "The car",
          "Tools",
          "Sickness"};
}

// Entry n-1 of each table belongs to catalogue row n.
PlannedExercise PlannedType(int n) {
  // Types of catalogue rows 1..130, and F/D (forced) or P (free) as the course plan says.
  static const int types[130] = {
      7,  7,  8,  1,  1,  7,  7,  2,  7,  7,  7,  7,  8,  9,  9,  9,  9,  8,  7,  3,  3,  1,  2,  10, 10, 3,
      7,  7,  7,  7,  13, 6,  1,  1,  1,  1,  1,  4,  1,  1,  1,  1,  13, 11, 7,  4,  4,  12, 4,  12, 12, 12,
      12, 14, 14, 13, 13, 6,  13, 12, 12, 12, 12, 12, 18, 18, 18, 19, 19, 19, 19, 18, 18, 18, 18, 20, 20, 21,
      21, 21, 21, 21, 21, 22, 22, 22, 22, 22, 22, 23, 23, 24, 24, 24, 24, 24, 7,  7,  25, 25, 25, 5,  1,  5,
      5,  13, 13, 13, 13, 1,  15, 15, 15, 15, 15, 15, 8,  11, 11, 11, 11, 1,  17, 16, 16, 16, 16, 16, 16, 16};
  static const char* basis =
      "FPPPFPPFPFPPPPPFFPPPPPPPPPFPPFPF"
      "FFFFFFPFFFFPFPFPF"
      "PPPPPPPPPPDDDDD"
      "FFFFFFFFFFFDF"
      "FFFFFFFFFFFFDPFFFFFPPFFF"
      "PPFPPPPPPFFFFFFF"
      "PPPPFP"
      "PPPPPPP";
  // Numbers outside 1 to 130 give type 0 and not forced, so checkContent reports no type mismatch
  // for them.
  if (n < 1 || n > 130) return {0, false};
  // Any basis character other than 'P' counts as forced.
  return {types[n - 1], basis[n - 1] != 'P'};
}

const std::vector<SeriesStep>& TextSeries() {
  // Each step pairs a caption with the one after it, under a type number, and consecutive steps
  // chain. For example, "Error Correction 1" leads to 2 and so on up to 5. The Bingo! step has a
  // null first caption.
  static const std::vector<SeriesStep> steps = {
      {15, "Informal Letters 1", "Informal Letters 2"},
      {15, "Informal Letters 2", "Informal Letters 3"},
      {15, "Formal Letters 1", "Formal Letters 2"},
      {15, "Formal Letters 2", "Formal Letters 3"},
      {18, "Looking for a Summer Job 1", "Looking for a Summer Job 2"},
      {18, "Looking for a Summer Job 2", "The Bermuda Triangle"},
      {18, "The Bermuda Triangle", "Golf in the Area"},
      {19, "Golf in the Area", "The Robot Photographer"},
      {19, "The Robot Photographer", "Thomas Edison"},
      {19, "Thomas Edison", "Four Cities"},
      {19, "Four Cities", "Get Up and Eat!"},
      {18, "Get Up and Eat!", "Protect Your Valuables"},
      {18, "Protect Your Valuables", "The History of Clubs"},
      {18, "The History of Clubs", "Car Parking"},
      {18, "Car Parking", "Police Dogs"},
      {20, nullptr, "Bingo!"},
      {21, "Alligators", "Forrest Gump"},
      {21, "Forrest Gump", "Walk-a-Lot"},
      {21, "Walk-a-Lot", "Leonard Bernstein"},
      {21, "Leonard Bernstein", "A Kidnapped Millionaire"},
      {21, "A Kidnapped Millionaire", "Learn and Live"},
      {22, "Bonnet and Boot", "The Traveller's Cheque"},
      {22, "The Traveller's Cheque", "Warner Bothers"},
      {22, "Warner Bothers", "Levi Strauss"},
      {22, "Levi Strauss", "Sleep"},
      {22, "Sleep", "A New Camera"},
      {24, "Error Correction 1", "Error Correction 2"},
      {24, "Error Correction 2", "Error Correction 3"},
      {24, "Error Correction 3", "Error Correction 4"},
      {24, "Error Correction 4", "Error Correction 5"},
      {25, "Word Formation Text 1", "Word Formation Text 2"},
      {25, "Word Formation Text 2", "Word Formation Text 3"},
  };
  return steps;
}

const std::vector<SeriesEnd>& SeriesEnds() {
  // Each entry gives the last caption of a run under its type number. Type 15 has two runs, the
  // informal and the formal letters, so it appears twice.
  static const std::vector<SeriesEnd> ends = {
      {15, "Formal Letters 3"},      {15, "Informal Letters 3"}, {20, "Bingo!"},
      {21, "Learn and Live"},        {22, "A New Camera"},       {24, "Error Correction 5"},
      {25, "Word Formation Text 3"},
  };
  return ends;
}
