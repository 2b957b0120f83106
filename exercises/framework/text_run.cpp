/*
 * Starts and scores a whole-text run, picks the end panel and the next title from the series
 * tables, reads an exercise's text lines, and finds, fills and voices numbered gaps in those
 * lines. FillGap and TextAroundGap both locate gap n through FindGap, so they always agree on its
 * line, start and length.
 */
#include "exercises/framework/text_run.h"

#include <QRegularExpression>
#include <algorithm>

#include "content/course_plan.h"

void TextRun::Start(int slotCount, int questionCount, RunScore* score) {
  UseScore(score);
  // A negative slotCount gives no slots; PageCount then follows the vector's size.
  SlotState.assign(std::max(0, slotCount), SlotOpen);
  PageCount = static_cast<std::int16_t>(SlotState.size());
  QuestionCount = std::max(0, questionCount);
  FinishedOnPage = 0;
  CurrentSlot = 0;
  AnswerRight = false;
  // Only PageScore is cleared; TotalScore of the handed-over score is left as it was.
  Score().PageScore = 0;
}

QString TextRun::ScoreLine() const {
  return QStringLiteral("You scored %1 out of %2").arg(Score().PageScore).arg(QuestionCount);
}

EndPanel EndPanelOf(int exerciseType, const QString& title) {
  for (const SeriesEnd& end : SeriesEnds())
    if (end.type == exerciseType && title == QLatin1String(end.title)) return EndPanel::Done;
  return EndPanel::Another;
}

QString NextTitle(int exerciseType, const QString& title) {
  // A step with a null title matches every title of its type, and the first matching step in table
  // order wins.
  for (const SeriesStep& step : TextSeries())
    if (step.type == exerciseType && (!step.title || title == QLatin1String(step.title)))
      return QString::fromLatin1(step.next);
  // No matching step: the same title is returned, so "Yes" opens the same text again.
  return title;
}

QStringList ReadingLines(const ExerciseFile& exercise) {
  QStringList lines;
  // Rows are numbered from 1; a negative ItemCount reads no lines, and one above kMaxItems reads
  // only kMaxItems.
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
  // A negative gap number is never found.
  if (n < 0) return {};
  const QString number = QString::number(n);
  const bool sentence = marker == GapMarker::Sentence;
  const QString start = number + (sentence ? QStringLiteral("(") : QStringLiteral("....("));
  // Gap 12 as a Word gap: "12....(....)" is 2 + 4 + 1 + 4 + 1 = 12 characters, counted from its
  // first digit.
  const int length = sentence ? 25 : (number.size() == 1 ? 11 : 12);
  for (int i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    // Every occurrence in a line is tried, and the lines in order; the first one not preceded by a
    // digit is the gap.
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
  // The replaced stretch starts at the gap's first digit and is exactly the marker's length long.
  line = line.left(gap.at) + text + line.mid(gap.at + gap.length);
  return true;
}

QString TextAroundGap(const QStringList& lines, GapMarker marker, int n, int words) {
  const GapPlace gap = FindGap(lines, marker, n);
  if (gap.line < 0) return QString();
  // The text before the gap is every earlier line plus the gap's line up to the marker, joined by
  // spaces.
  QString before = lines.mid(0, gap.line).join(u' ') + u' ' + lines[gap.line].left(gap.at);
  QString after = lines[gap.line].mid(gap.at + gap.length) + u' ' + lines.mid(gap.line + 1).join(u' ');
  // Other gaps still open are read by their number.
  static const QRegularExpression kOpenGap(QStringLiteral("(\\d+)(?:\\.{4})?\\(\\.+\\)"));
  before.replace(kOpenGap, QStringLiteral("gap \\1"));
  after.replace(kOpenGap, QStringLiteral("gap \\1"));
  // simplified() folds the line breaks and runs of spaces, so splitting on one space yields the
  // words.
  const QStringList b = before.simplified().split(u' ', Qt::SkipEmptyParts);
  const QStringList a = after.simplified().split(u' ', Qt::SkipEmptyParts);
  // The last `words` words before the gap; with fewer, all of them.
  QStringList shown = b.mid(std::max<qsizetype>(0, b.size() - words));
  shown << QStringLiteral("...");
  shown << a.mid(0, words);
  return shown.join(u' ');
}
