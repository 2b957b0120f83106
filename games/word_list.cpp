/*
 * Shared word helpers for both games. It sets the capital form of letters, the grid form of an
 * entry and whether a game can use an entry. LoadWordList reads a topic file and checks, in turn,
 * that the file is present, non-empty and readable. It then filters the entries and checks the
 * game's own needs, and writes into the ExerciseFile only after every check has passed.
 */
#include "games/word_list.h"

#include <QSet>

#include "content/exercise_file.h"
#include "content/fields.h"
#include "content/program_state.h"
#include "content/text_form.h"
#include "ui/message.h"

QChar GameCapital(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'a' && u <= u'z') return QChar(u - 32);
  // à..þ without the division sign; ß and ÿ have no capital of their own in the code page.
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return QChar(u - 32);
  return c;
}

QString GameCapitals(const QString& text) {
  QString out = text;
  for (QChar& c : out) c = GameCapital(c);
  return out;
}

QString GridForm(const QString& entry) {
  QString w = entry;
  // Only the first blank goes: "ICE CREAM" becomes "ICECREAM", but "A B C" becomes "AB C".
  if (const qsizetype b = w.indexOf(u' '); b >= 0) w.remove(b, 1);
  return w;
}

bool UsableWord(const QString& entry, WordGame game) {
  if (game == WordGame::WordSearch) {
    const qsizetype length = GridForm(entry).size();
    // Length is measured on the grid form, so "ICE CREAM" counts as 8.
    return length >= 2 && length <= kLongestGameWord;
  }
  for (QChar c : entry)
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) return true;
  return false;
}

namespace {
// How many entries differ in the grid, where case no longer shows.
int DistinctGridWords(const QStringList& words) {
  QSet<QString> seen;
  // Keys are grid forms in capitals, so "Ice cream" and "ICECREAM" count once.
  for (const QString& w : words) seen.insert(GameCapitals(GridForm(w)));
  return static_cast<int>(seen.size());
}
}  // namespace

bool LoadWordList(const QString& topic, WordGame game, ExerciseFile* into, QString* message) {
  const ProgramState& s = State();
  const QString file = topic + QStringLiteral(".txt");
  QByteArray bytes;
  if (!ReadFileBytes(s.WordListsFolder + file, &bytes)) {
    *message = QStringLiteral("The word list \"%1\" is missing from the Word_lists folder.").arg(file);
    return false;
  }
  if (FieldReader(bytes).atEnd()) {
    *message = QStringLiteral("The word list \"%1\" is empty.").arg(file);
    return false;
  }
  LoadProblem problem;
  const auto list = ReadCountedList(bytes, &problem);
  // The error names the line and the reason, followed by whatever Utf8Hint adds for these bytes.
  if (!list) {
    *message = QStringLiteral("The word list \"%1\" could not be read:").arg(file) + kNewLine +
               QStringLiteral("line %1: %2").arg(problem.line).arg(problem.message) + Utf8Hint(bytes);
    return false;
  }
  QStringList words;
  for (const QString& entry : *list)
    if (UsableWord(entry, game)) words << entry;

  if (game == WordGame::Hangman && words.isEmpty()) {
    *message = QStringLiteral("The word list \"%1\" holds no word with a letter to guess.").arg(file);
    return false;
  }
  if (game == WordGame::WordSearch) {
    if (const int distinct = DistinctGridWords(words); distinct < kPuzzleWordCount) {
      *message = QStringLiteral(
                     "The word list \"%1\" holds only %2 different words of 2 to %3 characters; "
                     "a word search needs %4.")
                     .arg(file)
                     .arg(distinct)
                     .arg(kLongestGameWord)
                     .arg(kPuzzleWordCount);
      return false;
    }
  }
  ExerciseFile& ex = *into;
  // Every row up to kMaxItems is written, and rows past the new list are emptied, so no word from
  // an earlier topic remains.
  for (int r = 1; r <= kMaxItems; ++r) ex.Item(r, 1) = r <= words.size() ? words[r - 1] : QString();
  ex.Header.ItemCount = static_cast<int>(words.size());
  return true;
}
