#include "exercises/framework/text_run.h"

#include <algorithm>

#include "content/program_state.h"
#include "exercises/framework/exercise_run.h"

void TextRun::Start(int slotCount, int questionCount) {
  SlotState.assign(std::max(0, slotCount), SlotOpen);
  QuestionCount = std::max(0, questionCount);
  AnsweredCount = 0;
  CurrentSlot = 0;
  State().PageScore = 0;
}

void TextRun::SetAside(int slot) {
  if (slot >= 0 && slot < static_cast<int>(SlotState.size())) SlotState[slot] = SlotDone;
}

bool TextRun::IsFinished(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(SlotState.size())) return true;
  return SlotState[slot] == SlotRight || SlotState[slot] == SlotDone;
}

bool TextRun::Mark(int slot, bool right) {
  if (IsFinished(slot)) return false;
  CurrentSlot = static_cast<std::int16_t>(slot);
  if (MarkState(SlotState[slot], right, false)) ++AnsweredCount;
  return true;
}

bool TextRun::Reveal(int slot) {
  if (IsFinished(slot)) return false;
  SlotState[slot] = SlotDone;
  ++AnsweredCount;
  return true;
}

int TextRun::NextOpenSlot(int from) const {
  const int n = static_cast<int>(SlotState.size());
  for (int j = std::max(0, from); j < n; ++j)
    if (!IsFinished(j)) return j;
  for (int j = 0; j < n; ++j)
    if (!IsFinished(j)) return j;
  return -1;
}

QString TextRun::ScoreLine() const {
  return QStringLiteral("You scored %1 out of %2").arg(State().PageScore).arg(QuestionCount);
}

namespace {
struct ChainStep {
  int type;
  const char* title;  // null: every title of the window
  const char* next;
};

// The series a learner works through with "Yes", window by window.
constexpr ChainStep kChains[] = {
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

// The texts that end a series: no "Another one?" after them.
struct ChainEnd {
  int type;
  const char* title;
};
constexpr ChainEnd kChainEnds[] = {
    {15, "Formal Letters 3"},      {15, "Informal Letters 3"}, {20, "Bingo!"},
    {21, "Learn and Live"},        {22, "A New Camera"},       {24, "Error Correction 5"},
    {25, "Word Formation Text 3"},
};
}  // namespace

EndPanel EndPanelOf(int exerciseType, const QString& title) {
  for (const ChainEnd& end : kChainEnds)
    if (end.type == exerciseType && title == QLatin1String(end.title)) return EndPanel::Done;
  return EndPanel::Another;
}

QString NextTitle(int exerciseType, const QString& title) {
  for (const ChainStep& step : kChains)
    if (step.type == exerciseType && (!step.title || title == QLatin1String(step.title)))
      return QString::fromLatin1(step.next);
  return title;
}

QStringList ReadingLines(const ExerciseFile& exercise) {
  QStringList lines;
  const int n = std::clamp(exercise.Header.ItemCount, 0, kMaxItems);
  for (int r = 1; r <= n; ++r) lines << WithMarkersReplaced(exercise.Item(r, 1));
  return lines;
}

QString ReadingText(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) text += line + QLatin1Char('\n');
  return text;
}

bool FillGap(QStringList& lines, GapMarker marker, int n, const QString& text) {
  if (n < 0) return false;
  const QString number = QString::number(n);
  const bool sentence = marker == GapMarker::Sentence;
  const QString start = number + (sentence ? QStringLiteral("(") : QStringLiteral("....("));
  const int length = sentence ? 25 : (number.size() == 1 ? 11 : 12);
  for (QString& line : lines) {
    for (int at = line.indexOf(start); at >= 0; at = line.indexOf(start, at + 1)) {
      if (at > 0 && line[at - 1].isDigit()) continue;  // the end of a longer number
      line = line.left(at) + text + line.mid(at + length);
      return true;
    }
  }
  return false;
}
