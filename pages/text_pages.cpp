/*
 * Holds the fixed content of the text pages and the key rules they share. The content is the
 * listening page's rows, the About text and the choice of page from a title. The two tables are
 * built once, on first use, and handed out by reference. The scroll-key functions only compute a
 * new scroll value and leave it to the caller to apply; they return nothing for a key they do not
 * handle.
 */
#include "pages/text_pages.h"

#include <algorithm>

#include "ui/house_style.h"

TextPage PageForTitle(const QString& title) {
  if (title == QLatin1String("Listening")) return TextPage::Listening;
  if (title == QLatin1String("About Quorvane")) return TextPage::About;
  // Any title that matches neither exactly, the empty string included, opens the work record.
  return TextPage::WorkRecord;
}

const std::vector<ListeningRow>& ListeningRows() {
  using R = ListeningRow;
  // A function-local static: built on the first call, then shared by every caller. Most rows give
  // only kind, caption, note, noteBelow and link; the last one also sets linkBelow so its link
  // sits on the note's row. Links are stored without a scheme, and LinkAddress adds it when a link
  // is opened.
  static const std::vector<ListeningRow> rows = {
      {R::Intro, "For listening practice you should use the following links:", {}, false, {}},
      {R::Heading, "British Council", {}, false, {}},
      {R::Entry,
       "For adults:",
       "Each level has 12 lessons, all with transcript and exercises, can be done on line or downloaded as "
       "worksheets.",
       false,
       {}},
      {R::Entry, "Beginner A1", {}, false, "learnenglish.britishcouncil.org/skills/listening/a1-listening"},
      {R::Entry,
       "Pre-intermediate A2",
       {},
       false,
       "learnenglish.britishcouncil.org/skills/listening/a2-listening"},
      {R::Entry,
       "Intermediate B1",
       {},
       false,
       "learnenglish.britishcouncil.org/skills/listening/b1-listening"},
      {R::Entry,
       "Upper-intermediate B2",
       {},
       false,
       "learnenglish.britishcouncil.org/skills/listening/b2-listening"},
      {R::Entry, "Advanced C1", {}, false, "learnenglish.britishcouncil.org/skills/listening/c1-listening"},
      {R::Entry,
       "For teenagers:",
       "Between 10 and 15 lessons each level, with transcript and exercises, can be done on line or as "
       "worksheets.",
       false,
       {}},
      {R::Entry,
       "Beginner A1",
       {},
       false,
       "learnenglishteens.britishcouncil.org/skills/listening/beginner-a1"},
      {R::Entry,
       "Elementary A2",
       {},
       false,
       "learnenglishteens.britishcouncil.org/skills/listening/elementary-a2"},
      {R::Entry,
       "Intermediate B1",
       {},
       false,
       "learnenglishteens.britishcouncil.org/skills/listening/intermediate-b1"},
      {R::Entry,
       "Upper-intermediate B2",
       {},
       false,
       "learnenglishteens.britishcouncil.org/skills/listening/upper-intermediate-b2"},
      {R::Entry,
       "Advanced C1",
       {},
       false,
       "learnenglishteens.britishcouncil.org/skills/listening/advanced-c1"},
      {R::Entry, "For kids:",
       "Songs, poems, short stories, videos with activities to be done on line or downloaded as worksheets. "
       "A few "
       "have transcripts.",
       true, "learnenglishkids.britishcouncil.org"},
      {R::Heading, "BBC Learning English", {}, false, {}},
      // The link is to the lower-intermediate course, so the note says what that course holds
      // rather than promising animated stories the page does not have.
      {R::Entry, "Lower-intermediate A2",
       "(A course of short lessons - each with audio or video, a transcript and a quiz)", true,
       "www.bbc.co.uk/learningenglish/english/course/lower-intermediate"},
      {R::Entry, "Intermediate level B1",
       "(6 Minute English  - hundreds of interesting items with transcripts but no exercises)", true,
       "www.bbc.co.uk/learningenglish/english/features/6-minute-english"},
      {R::Entry, "Intermediate level B1",
       "(The English we speak - hundreds of short conversations which concentrate on particular expression "
       "with "
       "transcripts but no exercises)",
       true, "www.bbc.co.uk/learningenglish/english/features/the-english-we-speak"},
      {R::Entry, "Tim's Pronunciation Workshop",
       "How English is really spoken - will help you become a better listener and a more fluent speaker. ",
       true, "www.bbc.co.uk/learningenglish/english/features/pronunciation"},
      {R::Heading,
       "BBC World Service",
       "A huge collection of interesting talks with comments on the language used. Transcripts but no "
       "exercises.",
       true,
       {}},
      {R::Entry, "People and places", {}, false, "www.bbc.co.uk/worldserviceradio"},
      {R::Entry, "Entertainment", {}, false, "www.bbc.co.uk/sounds"},
      {R::Entry, "London Life", {}, false, "www.bbc.co.uk/news/england/london"},
      {R::Entry, "Weekender", {}, false, "www.bbc.co.uk/learningenglish"},
      {R::Heading, "Also several on youtube, e.g.", "30 Minutes of British English Listening Practice", true,
       "www.youtube.com/results?search_query=30+minutes+british+english+listening", true},
  };
  return rows;
}

QString LinkAddress(const QString& linkCaption) {
  return QStringLiteral("https://") + linkCaption;
}

const AboutText& AboutPage() {
  // Built once, like the listening rows. The intro lines are broken mid-sentence, so the About
  // page joins them with spaces into one paragraph. "Release " QUORVANE_VERSION relies on adjacent
  // string literals joining, so that macro has to expand to a string literal.
  static const AboutText about = {
      "Welcome to Quorvane",
      {"You do not need to create a user file. You can use all of the exercises without one, but your work "
       "will "
       "not be saved. By creating a user",
       "file and logging on each time you use the program, the computer will keep an on-going record of your "
       "work "
       "and you can view (and",
       "print) a report of your work at any time."},
      "The meaning of the symbols:",
      {{"QuestionMark.bmp", "awaiting your response / click to see correct answer"},
       {"Face2.bmp", "correctly answered"},
       {"Face3.bmp", "incorrectly answered / click to see correct answer"},
       {"Face1.bmp", "correct answer shown on request or correctly answered but not at the first attempt"}},
      QStringLiteral(
          "Without a mouse: press %1 in an answer, or Tab to its symbol and press Space, to see the "
          "correct answer.")
          .arg(kRevealKeyName),
      "Quorvane Version 1.0 (2020)",
      {"Quorvane is a program for learners of English: about 130 exercises in grammar, vocabulary, idioms, "
       "reading, use of English and writing, notes to read beside them, and two word games.",
       "Release " QUORVANE_VERSION
       ". Quorvane is free software under the MIT licence: you may use, copy, change and share it.",
       "The program comes with its source code and a README, which tell you how to build and run it and how "
       "to write or change the course files in the Exercises, Notes and Word_lists folders."},
  };
  return about;
}

// Page Up moves up by 2000 but not below 0, and Page Down moves down by 23500 but not past
// maximum. Example: value 7000 with maximum 7155 gives 7155 on Page Down. Keys other than these
// four give no value.
std::optional<int> ListeningScrollKey(int key, int value, int maximum) {
  switch (key) {
    case Qt::Key_PageUp:
      return std::max(0, value - 2000);
    case Qt::Key_PageDown:
      return std::min(maximum, value + 23500);
    case Qt::Key_End:
      return maximum;
    case Qt::Key_Home:
      return 0;
    default:
      return std::nullopt;
  }
}

// Page Up goes back one largeChange, or to 0 when the value is not above it. Example: value 500
// with largeChange 2000 gives 0. Page Down keeps the value once it is at or past maximum;
// otherwise it adds largeChange and caps the result at maximum.
std::optional<int> WorkRecordScrollKey(int key, int value, int maximum, int largeChange) {
  switch (key) {
    case Qt::Key_PageUp:
      return value > largeChange ? value - largeChange : 0;
    case Qt::Key_PageDown:
      return value >= maximum ? value : std::min(maximum, value + largeChange);
    case Qt::Key_End:
      return maximum;
    case Qt::Key_Home:
      return 0;
    default:
      return std::nullopt;
  }
}
