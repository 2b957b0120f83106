#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "content/exercise_file.h"
#include "exercises/framework/slot_core.h"

// The run of an exercise that shows one whole text with all its questions at once (the
// gapped letters, the reading and cloze texts, error correction, word formation), without
// a window: the question slots (SlotCore), AnsweredCount, the points in the run score's
// PageScore only (TotalScore is left alone), the score line, the panel that ends the run, and the chain
// of texts that "Yes" follows.

struct TextRun : SlotCore {
  TextRun() : SlotCore(false) {}

  int QuestionCount = 0;  // questions to finish before the run ends

  // A fresh run over slots 0..slotCount-1, of which questionCount are questions, counting
  // into `score` (null: a score of the run's own); every slot open, PageScore 0. Slots that
  // hold no question are set aside (SlotCore::SetAside).
  void Start(int slotCount, int questionCount, RunScore* score = nullptr);

  // Questions finished: right, or revealed.
  int AnsweredCount() const { return FinishedOnPage; }
  bool AllAnswered() const { return QuestionCount > 0 && FinishedOnPage >= QuestionCount; }
  QString ScoreLine() const;  // "You scored 5 out of 8"
};

// What ends a run: "Another one?" with "Yes" and "No", or, after the last text of a chain,
// "All done" with "OK".
enum class EndPanel { Another, Done };
EndPanel EndPanelOf(int exerciseType, const QString& title);

// The title "Yes" opens after `title` in the window of exerciseType; a title without a
// next one in that window opens again.
QString NextTitle(int exerciseType, const QString& title);

// The lines of a reading text: column 1 of rows 1..ItemCount, with @ read as a double quote
// and + as the pound sign.
QStringList ReadingLines(const ExerciseFile& exercise);
// The lines as one text, each followed by a line break.
QString ReadingText(const QStringList& lines);

// A numbered gap in a reading text. Sentence: n followed by "(", 25 characters from the
// first digit ("3(.......................)"). Word: n followed by "....(", 11 characters
// for one digit and 12 for two ("12....(....)").
enum class GapMarker { Sentence, Word };
// Writes text in place of gap n in the first line that holds its start: the line keeps
// what stands before the gap and after its last character. A number is never found inside
// a longer one (gap 1 is not the end of gap 11). Returns false, leaving the lines as they
// are, when no line holds the gap.
bool FillGap(QStringList& lines, GapMarker marker, int n, const QString& text);
// Up to `words` words either side of gap n, with "..." for the gap and "gap 4" for another
// gap still open: what a listener hears for the gap. Empty when no line holds it.
QString TextAroundGap(const QStringList& lines, GapMarker marker, int n, int words = 8);
