/*
 * Builds the text of the notes pages from a loaded exercise or a notes file, and does the
 * arithmetic their scrolling uses. HelpPage1Text, HelpPage3Text and GlossaryText each walk the
 * exercise's item rows from 1 to the clamped item count and append one line per row to the body
 * boxes. HelpPage1 and the glossary also copy the ExtraList into box 3. HelpPage1's word table
 * picks up per-title annotations from a fixed table, and the glossary adds notes for one title.
 * ReadNotesFile reads HelpPage2's file field by field and reports every failure as text instead of
 * throwing, while the scroll helpers work in twips from the header's constants.
 */
#include "notes/notes_text.h"

#include <QHash>
#include <algorithm>
#include <vector>

#include "content/course_titles.h"
#include "content/fields.h"

namespace {

// Indent put before first-column lines and list rows, so they sit two spaces in from the box edge.
const QString kTwoSpaces = QStringLiteral("  ");

// What HelpPage1 adds after a word: keyed on table column 2 (or 3), written into box 1,
// box 2 or both.
struct Annotation {
  const char* key;
  const char* text;
  // Item column the key is compared against; in the table only the participle rows of "Irregular
  // Past Tenses" use column 3.
  int keyColumn = 2;
  // By default an entry writes to box 1 only; an entry with both flags, such as "burnt", adds the
  // same text after the past form and after the participle.
  bool toBox1 = true;
  bool toBox2 = false;
};

// The title must equal the page title exactly, because AnnotationsFor compares case-sensitively.
struct TitleAnnotations {
  const char* title;
  std::vector<Annotation> notes;
};

// Built on the first call and kept for the program's life; a function-local static is initialised
// once, even with several threads.
const std::vector<TitleAnnotations>& AnnotationTable() {
  static const std::vector<TitleAnnotations> table = {
      {"Adjectives from Nouns",
       {{"homely", " / homeless"},
        {"lovely", " / loving / lovable"},
        {"fearful", " / fearsome / fearless"},
        {"awful", " / awesome"},
        {"helpful", " / helpless"},
        {"thoughtful", " / thoughtless"},
        {"harmful", " / harmless"},
        {"careful", " / careless"},
        {"secretive", " / secret"},
        {"hopeful", " / hopeless"},
        {"restful", " / restless"},
        {"painful", " / painless"},
        {"economic", " / economical"},
        {"childish", " / childlike"},
        {"historic", " / historical"},
        {"geographic", " / geographical"},
        {"hearty", " / heartless"},
        {"spotty", " / spotless / spotted"},
        {"magical", " / magic"},
        {"lifelike", " / lifeless / living"},
        {"cloudy", " / cloudless"},
        {"pointless", " / pointed"},
        {"hot", " / heated"},
        {"colourful", " / colourless"}}},
      {"Adjectives from Verbs",
       {{"laughable", " / laughing"},
        {"thankful", " / thankless"},
        {"scary", " / scared"},
        {"satisfactory", " / satisfied"},
        {"breakable", " / broken"},
        {"worrying", " / worried"},
        {"freezing", " / frozen"},
        {"tasteful", " / tasty / tasteless"},
        {"usable", " / useful / useless / used"},
        {"deceptive", " / deceitful / deceiving"},
        {"exciting", " / excitable"},
        {"resonant", " / resounding"},
        {"edible", " / eatable"},
        {"adorable", " / adoring"},
        {"permissible", " / permissive"},
        {"pitiful", " / pitiable"},
        {"imaginary", " / imaginative"},
        {"absorbent", " / absorbant"},
        {"observant", " / observable"},
        {"decisive", " / deciding"},
        {"sleepy", " / sleepless"}}},
      {"Adverbs from adjectives", {{"late", " / lately"}, {"free", " / freely"}, {"high", " / highly"}}},
      {"Nouns from Verbs 1",
       {{"proposal", " / proposition"},
        {"reception", " / receipt"},
        {"entrance", " / entry"},
        {"admission", " / admittance"},
        {"performance", " / performer"},
        {"delivery", " / deliverance"},
        {"exploration", " / explorer"},
        {"conspiracy", " / conspirator"},
        {"assistance", " / assistant"},
        {"information", " / informant"},
        {"usage", " / use"},
        {"interpretation", " / interpreter"},
        {"publication", " / publisher"},
        {"pronunciation", " / pronouncement"},
        {"management", " / manager"},
        {"hypnosis", " / hypnotist"},
        {"analysis", " / analyst"},
        {"storage", " / store"},
        {"reference", " / referral"},
        {"destruction", " / destroyer"},
        {"defence", " / defendant / defender"},
        {"wreckage", " / wreck"},
        {"postage", " / post"},
        {"stoppage", " / stop"},
        {"breakage", " / break"},
        {"expansion", " / expanse"},
        {"translation", " / translator"},
        {"employment", " / employer / employee"},
        {"correspondence", " / correspondent"},
        {"competition", " / competitor"}}},
      {"Nouns from Verbs 2",
       {{"extension", " / extent"},
        {"sensation", " / sense"},
        {"addiction", " / addict"},
        {"protection", " / protector"},
        {"resistance", " / resistor"},
        {"reaction", " / reactor"},
        {"offence", " / offender"},
        {"education", " / educator"},
        {"reservation", " / reserve"},
        {"deception", " / deceit"},
        {"attendance", " / attention"},
        {"announcement", " / announcer"},
        {"advertisement", " / advertiser"},
        {"invasion", " / invader"},
        {"content", " / container"},
        {"loss", " / loser"},
        {"licence", " / licensee"},
        {"mixture", " / mixer"},
        {"response", " / respondent"},
        {"accusation", " / accused / accuser"},
        {"entertainment", " / entertainer"},
        {"belief", " / believer"},
        {"conquest", " / conqueror"},
        {"service", " / servant"},
        {"permission", " / permit"},
        {"demonstration", " / demonstrator"},
        {"examination", " / examiner"},
        {"operation", " / operator"},
        {"robbery", " / robber"},
        {"migration", " / migrant"},
        {"immigration", " / immigrant"},
        {"residence", " / resident"},
        {"remainder", " / remains"},
        {"descent", " / descendant"},
        {"suspicion", " / suspect"},
        {"invention", " / inventor"},
        {"admiration", " / admirer"},
        {"advice", " / adviser"}}},
      {"Nouns from Adjectives",
       {{"likelihood", " / likeliness"}, {"reality", " / realism"}, {"secrecy", " / secret"}}},
      {"Verbs from Adjectives",
       {{"awaken", " / waken"},
        {"lengthen", " / elongate"},
        {"cleanse", " / clean"},
        {"anglicise", " / anglify"},
        {"clarify", " / clear"},
        {"liberate", " / liberalise"}}},
      {"Verbs from Nouns",
       {{"terrify", " / terrorise"},
        {"breathe", " / breathalyse"},
        {"encode", " / decode"},
        {"unify", " / unite"},
        {"evaluate", " / value / devalue"},
        {"liquidate", " / liquify / liquidise"},
        {"encircle", " / circle / circulate"}}},
      {"Irregular Past Tenses",
       {{"mowed", " / mown", 3, false, true},
        {"sawn", " / sawed", 3, false, true},
        {"sewn", " / sewed", 3, false, true},
        {"sown", " / sowed", 3, false, true},
        {"shaved", " / shaven", 3, false, true},
        {"forbad", " / forbade"},
        {"wove", " / weaved"},
        {"burnt", " / burned", 2, true, true},
        {"dreamt", " / dreamed", 2, true, true},
        {"hung", " / hanged", 2, true, true},
        {"spelled", " / spelt", 2, true, true},
        {"leant", " / leaned", 2, true, true},
        {"learnt", " / learned", 2, true, true},
        {"smelt", " / smelled", 2, true, true},
        {"spilt", " / spilled", 2, true, true},
        {"spoilt", " / spoiled", 2, true, true}}},
  };
  return table;
}

// Linear search over the titles. It returns null for a title with no entry, which HelpPage1Text
// takes as no annotations. If two entries shared a title, only the first would be found.
const std::vector<Annotation>* AnnotationsFor(const QString& title) {
  for (const TitleAnnotations& t : AnnotationTable())
    if (title == QLatin1String(t.title)) return &t.notes;
  return nullptr;
}

// Notes for the "Rhyming Slang" glossary, keyed on the exact column-2 text of a row; lookup is
// case-sensitive.
const QHash<QString, QString>& RhymingSlangNotes() {
  static const QHash<QString, QString> notes = {
      {"teeth", " (pronounced 'teef')"},
      {"mate", " (friend)"},
      {"specs", " (glasses)"},
      {"pinch", " (steal)"},
      {"dope", " (stupid person)"},
      {"flying squad", " (police unit)"},
      {"piano", " (pronounced 'piana')"},
      {"starving", " (pronounced 'starvin')"},
      {"say so", " (I should cocoa! = I should say so!)"},
  };
  return notes;
}

QStringList ListRows(const ExerciseFile& ex) {
  QStringList rows;
  // ExtraList is read from index 1 and the count is capped at kMaxExtras, so a zero or negative
  // ExtraCount gives an empty list.
  for (int i = 1; i <= std::min(ex.ExtraCount, kMaxExtras); ++i) rows << kTwoSpaces + ex.ExtraList[i];
  return rows;
}

int RowCount(const ExerciseFile& ex) {
  // ItemCount comes from the file, so it is clamped before being used as a loop bound: a negative
  // count gives no rows and one above kMaxItems gives kMaxItems rows.
  return std::clamp(ex.Header.ItemCount, 0, kMaxItems);
}

// at sign -> double quote and plus sign -> pound sign, only in a field that has an at sign.
QString NotesMarkers(QString field) {
  // A field without an at sign is returned untouched, so a plus sign there stays a plus sign.
  if (!field.contains(u'@')) return field;
  field.replace(u'@', u'"');
  field.replace(u'+', QChar(0x00A3));
  return field;
}

}  // namespace

// Only these two pairs of type and title get the third column; the same title under another
// exercise type does not.
bool HelpPage1ShowsThirdColumn(int exerciseType, const QString& title) {
  return (exerciseType == 1 && title == kSimplePastIrregular) ||
         (exerciseType == 2 && title == kIrregularPastTenses);
}

// Starts from the columns the page kept from its last opening and changes only what each case
// needs. The third-column case wins over the exercise type: it narrows column 1 to 2445 and shows
// column 2, whatever the type.
NotesColumns HelpPage1Columns(NotesColumns kept, int exerciseType, bool showThirdColumn) {
  NotesColumns c = kept;
  const auto twoColumns = [&c] {
    c.width1 = 4845;
    c.show2 = false;
  };
  if (showThirdColumn) {
    c.width1 = 2445;
    c.show2 = true;
    return c;
  }
  switch (exerciseType) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 8:
    case 9:
    case 10:
      // Two-column types set column 1 back to 4845 and hide column 2, which undoes an earlier
      // three-column opening.
      twoColumns();
      break;
    // These types move column 1 and narrow column 0 but leave width1 and show2 as kept, so they
    // carry over from the previous opening.
    case 6:
    case 12:
      c.width0 = 2445;
      c.left1 = 2845;
      break;
    default:  // type 7 and the rest leave the page as it was
      break;
  }
  return c;
}

// Column 1 goes to box 0 indented, column 2 to box 1 and column 3 to box 2, each with any matching
// annotations appended.
NotesText HelpPage1Text(const QString& title, const ExerciseFile& ex) {
  NotesText t;
  t.title = title;
  const bool participles = title == QLatin1String("Irregular Past Tenses");
  const std::vector<Annotation>* notes = AnnotationsFor(title);
  for (int r = 1; r <= RowCount(ex); ++r) {
    QString box1 = ex.Item(r, 2);
    // For "Irregular Past Tenses", box 2 shows "has " plus column 3. Keys are still compared with
    // the raw column text, so "mowed" matches a column 3 of exactly "mowed".
    QString box2 = participles ? QStringLiteral("has ") + ex.Item(r, 3) : ex.Item(r, 3);
    if (notes) {
      // Each entry is tested against the row on its own, so one entry can append to box 1 and box
      // 2 at once.
      for (const Annotation& a : *notes) {
        if (ex.Item(r, a.keyColumn) != QLatin1String(a.key)) continue;
        if (a.toBox1) box1 += QLatin1String(a.text);
        if (a.toBox2) box2 += QLatin1String(a.text);
      }
    }
    t.boxes[0] << kTwoSpaces + ex.Item(r, 1);
    t.boxes[1] << box1;
    t.boxes[2] << box2;
  }
  t.boxes[3] = ListRows(ex);
  return t;
}

// The prefix test is case-sensitive, so a title such as "common phrases" would be treated as essay
// topics.
bool IsPhraseList(const QString& title) {
  return title.startsWith(QLatin1String("Common"));
}

// Box 1 gets column 2 and box 0 gets column 1. The phrase list indents box 0 and keeps the bare
// title, while essay topics have no indent and a "Writing: Essay Topics: " prefix on the title.
// Box 2 and the list box stay empty.
NotesText HelpPage3Text(const QString& title, const ExerciseFile& ex) {
  NotesText t;
  const bool phrases = IsPhraseList(title);
  t.title = phrases ? title : QStringLiteral("Writing: Essay Topics: ") + title;
  for (int r = 1; r <= RowCount(ex); ++r) {
    t.boxes[1] << ex.Item(r, 2);
    t.boxes[0] << (phrases ? kTwoSpaces : QString()) + ex.Item(r, 1);
  }
  return t;
}

// Box 0 holds column 1 indented and box 1 holds column 2; box 2 stays empty and box 3 gets the
// ExtraList.
NotesText GlossaryText(const QString& title, const ExerciseFile& ex) {
  NotesText t;
  t.title = title;
  const bool slang = title == QLatin1String("Rhyming Slang");
  for (int r = 1; r <= RowCount(ex); ++r) {
    t.boxes[0] << kTwoSpaces + ex.Item(r, 1);
    // QHash::value returns an empty string for a missing key, so only listed words gain a note;
    // for example a row whose column 2 is "mate" shows "mate (friend)".
    t.boxes[1] << ex.Item(r, 2) + (slang ? RhymingSlangNotes().value(ex.Item(r, 2)) : QString());
  }
  t.boxes[3] = ListRows(ex);
  return t;
}

// Never throws. Each failure ends in out.problem, and whatever columns were read before it are
// kept.
NotesFileText ReadNotesFile(const QString& notesFolder, const QString& notesFile) {
  NotesFileText out;
  // Set before any check, so the caller knows the file's layout even when the read fails.
  out.pastTable = notesFile == QLatin1String("Simple Past Irregular");
  const QString file = notesFile + QStringLiteral(".txt");
  // A blank or all-space name stops here, before any path is built.
  if (notesFile.trimmed().isEmpty()) {
    out.problem = QStringLiteral("This exercise names no notes file.");
    return out;
  }
  // The name comes from an exercise file: it may only name a file inside the Notes folder.
  if (!IsPlainFileName(notesFile)) {
    out.problem = QStringLiteral("The notes file name \"%1\" is not a plain file name, so it was not opened.")
                      .arg(Excerpt(notesFile));
    return out;
  }
  QByteArray bytes;
  // The folder is joined to the name with no separator added, so notesFolder must already end in
  // one.
  if (!ReadFileBytes(notesFolder + file, &bytes)) {
    out.problem =
        QStringLiteral("The notes file \"%1\" is missing from the Notes folder.").arg(Excerpt(file));
    return out;
  }
  FieldReader in(bytes);
  try {
    if (out.pastTable) {
      // Reads up to 150 rows. If the data ends early, the rows read so far are kept and the count
      // is reported: a file ending after row 120 gives 120 entries per column and "has only 120 of
      // its 150 rows".
      for (int row = 0; row < kPastTableRows; ++row) {
        if (in.atEnd()) {
          out.problem = QStringLiteral("The notes file \"%1\" has only %2 of its %3 rows.")
                            .arg(file)
                            .arg(row)
                            .arg(kPastTableRows);
          break;
        }
        const QString base = in.readText();
        const QString past = in.readText();
        in.readText();  // the participle is not shown
        out.column0 << base;
        out.column1 << past;
      }
    } else {
      while (!in.atEnd()) out.column0 << NotesMarkers(in.readText());
    }
  } catch (const FieldError& e) {
    out.problem = QStringLiteral("The notes file \"%1\" could not be read completely:").arg(file) +
                  QStringLiteral("\r\nline %1: %2").arg(e.line).arg(e.message);
  }
  return out;
}

// For example, 3 lines give 15 + 3 × 240 = 735 twips.
int BoxHeightTwips(int lines) {
  return kNotesEmptyBoxTwips + lines * kNotesLineTwips;
}

// Example: a 10000-twip body with nothing below gives 10000 − 8100 + 0 + 240 = 2140. A 7000-twip
// body would go negative, so it is clamped to 0.
int NotesScrollMaximum(int bodyHeightTwips, int belowBodyTwips) {
  return std::max(0, bodyHeightTwips - 8100 + belowBodyTwips + kNotesLineTwips);
}

// The result is kept between 0 and maximum. Page keys move by kNotesViewportTwips less 120: from
// 9000 with a maximum of 20000, Page Down gives 16920 and Page Up gives 1080. From 5000, Page Up
// goes to 0 because 5000 is not above 8040. Arrow keys move by largeChange.
std::optional<int> NotesScrollKey(int key, int value, int maximum, int largeChange) {
  switch (key) {
    case Qt::Key_PageUp:
      return value > kNotesViewportTwips ? value - kNotesViewportTwips + 120 : 0;
    case Qt::Key_PageDown:
      return value + kNotesViewportTwips < maximum ? value + kNotesViewportTwips - 120 : maximum;
    case Qt::Key_Home:
      return 0;
    case Qt::Key_End:
      return maximum;
    case Qt::Key_Up:
      return value > largeChange ? value - largeChange : 0;
    case Qt::Key_Down:
      return value + largeChange < maximum ? value + largeChange : maximum;
    default:
      return std::nullopt;
  }
}
