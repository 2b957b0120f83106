#include "exercises/framework/text_run.h"

#include <QRegularExpression>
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
  return FirstOpenSlot(from, static_cast<int>(SlotState.size()), [this](int j) { return !IsFinished(j); });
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

namespace {
struct GapPlace {
  int line = -1;  // -1: no line holds the gap
  int at = 0;
  int length = 0;
};

GapPlace FindGap(const QStringList& lines, GapMarker marker, int n) {
  if (n < 0) return {};
  const QString number = QString::number(n);
  const bool sentence = marker == GapMarker::Sentence;
  const QString start = number + (sentence ? QStringLiteral("(") : QStringLiteral("....("));
  const int length = sentence ? 25 : (number.size() == 1 ? 11 : 12);
  for (int i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    for (int at = line.indexOf(start); at >= 0; at = line.indexOf(start, at + 1)) {
      if (at > 0 && line[at - 1].isDigit()) continue;  // the end of a longer number
      return {i, at, length};
    }
  }
  return {};
}
}  // namespace

bool FillGap(QStringList& lines, GapMarker marker, int n, const QString& text) {
  const GapPlace gap = FindGap(lines, marker, n);
  if (gap.line < 0) return false;
  QString& line = lines[gap.line];
  line = line.left(gap.at) + text + line.mid(gap.at + gap.length);
  return true;
}

QString TextAroundGap(const QStringList& lines, GapMarker marker, int n, int words) {
  const GapPlace gap = FindGap(lines, marker, n);
  if (gap.line < 0) return QString();
  QString before = lines.mid(0, gap.line).join(u' ') + u' ' + lines[gap.line].left(gap.at);
  QString after = lines[gap.line].mid(gap.at + gap.length) + u' ' + lines.mid(gap.line + 1).join(u' ');
  // Other gaps still open are read by their number.
  static const QRegularExpression kOpenGap(QStringLiteral("(\\d+)(?:\\.{4})?\\(\\.+\\)"));
  before.replace(kOpenGap, QStringLiteral("gap \\1"));
  after.replace(kOpenGap, QStringLiteral("gap \\1"));
  const QStringList b = before.simplified().split(u' ', Qt::SkipEmptyParts);
  const QStringList a = after.simplified().split(u' ', Qt::SkipEmptyParts);
  QStringList shown = b.mid(std::max<qsizetype>(0, b.size() - words));
  shown << QStringLiteral("...");
  shown << a.mid(0, words);
  return shown.join(u' ');
}
