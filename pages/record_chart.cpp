/*
 * Turns a learner's work record into progress figures per group and draws them as a bar chart.
 * SectionsOf goes through each group's slots once, counting opened and scored exercises and
 * averaging their percentages, then adds one entry for the whole record. SectionSentence reads
 * those figures as words and PaintSectionChart reads them as bars. SectionChartHeight and
 * PaintSectionChart both use MetricsFor, so the height a caller reserves matches the rows painted
 * with the same font and device.
 */
#include "pages/record_chart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "ui/house_style.h"

namespace {
struct ChartMetrics {
  double line, bar, rowGap;
  // One entry's height: a heading line, two bars with 0.3 of a bar between them, and the gap
  // before the next entry. PaintSectionChart moves y down by exactly this much for each entry.
  double row() const { return line + 2 * bar + bar * 0.3 + rowGap; }
};

ChartMetrics MetricsFor(const QFont& font, const QPaintDevice* device) {
  // When given a device, measures for that device's resolution instead of the screen's. Example:
  // line spacing 16 gives a bar of round(8.8) = 9 and a gap of 8, so row() = 16 + 18 + 2.7 + 8 =
  // 44.7.
  const double line = device ? QFontMetricsF(font, device).lineSpacing() : QFontMetricsF(font).lineSpacing();
  return {line, std::round(line * 0.55), std::round(line * 0.5)};
}

// SectionChartHeight reserves room for exactly this many rows, so it has to agree with the number
// of entries SectionsOf returns.
constexpr int kChartRows = 9;  // eight groups and the whole record

QString Percent(double value) {
  // std::lround rounds halves away from zero, so 66.5 becomes "67%".
  return QString::number(std::lround(value)) + u'%';
}
}  // namespace

std::optional<double> ScorePercent(int score, int maxScore) {
  // A maximum of 0 or less gives no value instead of a division by zero. Example: 7 of 10 gives
  // 70.0, and a score above the maximum is not capped.
  if (maxScore <= 0) return std::nullopt;
  return 100.0 * score / maxScore;
}

std::vector<SectionProgress> SectionsOf(const WorkRecordSlots& record, const ExerciseCatalog& catalog) {
  std::vector<SectionProgress> out;
  SectionProgress all;
  all.heading = QStringLiteral("All exercises");
  double allSum = 0;
  for (const WorkRecordGroup& g : WorkRecordGroups()) {
    SectionProgress s;
    s.heading = QString::fromLatin1(g.heading).chopped(1);
    s.total = g.last - g.first + 1;
    double sum = 0;
    for (int n = g.first; n <= g.last; ++n) {
      // A slot below 0 was never opened; a 0 counts as opened but is not scored; a positive slot
      // is scored only if the catalog has its row with a positive maximum.
      if (record[n] < 0) continue;
      ++s.opened;
      const CatalogRow* row = catalog.Row(n);
      const std::optional<double> pct =
          record[n] > 0 && row ? ScorePercent(record[n], row->MaxScore) : std::nullopt;
      if (!pct) continue;
      ++s.scored;
      sum += *pct;
    }
    // The average stays empty when nothing was scored, so "no score" stays distinct from 0%.
    if (s.scored > 0) s.average = sum / s.scored;
    all.opened += s.opened;
    all.total += s.total;
    all.scored += s.scored;
    // The whole-record average is taken over every scored exercise, not over the group averages.
    // Example: 50 and 100 in one group and 40 in another give 190 / 3 ≈ 63.3, not (75 + 40) / 2 =
    // 57.5.
    allSum += sum;
    out.push_back(s);
  }
  if (all.scored > 0) all.average = allSum / all.scored;
  out.push_back(all);
  return out;
}

QString SectionSentence(const SectionProgress& s) {
  // Example: "Grammar: 3 of 10 opened, average 70% of the 2 scored above 0".
  QString text = QStringLiteral("%1: %2 of %3 opened").arg(s.heading).arg(s.opened).arg(s.total);
  if (s.average)
    text += QStringLiteral(", average %1 of the %2 scored above 0").arg(Percent(*s.average)).arg(s.scored);
  else
    text += QStringLiteral(", none scored above 0");
  return text;
}

double SectionChartHeight(const QFont& font, const QPaintDevice* device) {
  const ChartMetrics m = MetricsFor(font, device);
  return m.line * 2.5 + kChartRows * m.row();  // room for the key on two lines
}

void PaintSectionChart(QPainter& p, const QRectF& area, const std::vector<SectionProgress>& sections,
                       const QFont& font) {
  // Saves the painter's state and restores it at the end, so font and pen changes do not reach the
  // caller. Heights come from the metrics, not from area, so area should be at least
  // SectionChartHeight tall.
  p.save();
  p.setFont(font);
  const ChartMetrics m = MetricsFor(font, p.device());
  const QFontMetricsF fm(font, p.device());
  const QColor text(Qt::black);
  double y = area.top();

  // The key: what each of the two bars stands for.
  auto key = [&](double x, const QColor& fill, const QString& words) {
    const QRectF box(x, y + (m.line - m.bar) / 2, m.bar, m.bar);
    p.fillRect(box, fill);
    p.setPen(House::kNavy);
    p.drawRect(box);
    p.setPen(text);
    p.drawText(QPointF(box.right() + m.bar * 0.5, y + fm.ascent()), words);
    // Returns the x where the next key may start: past the label, plus a gap of 1.5 bar.
    return box.right() + m.bar * 0.5 + fm.horizontalAdvance(words) + m.bar * 1.5;
  };
  // Side by side where they fit, else one below the other.
  const QString opened = QStringLiteral("opened"), average = QStringLiteral("average score above 0");
  const double next = key(area.left(), House::kNavy, opened);
  // On the same line, the second key's right edge would be next + 1.5 bar + its label width.
  if (next + m.bar * 1.5 + fm.horizontalAdvance(average) <= area.right()) {
    key(next, House::kCyan, average);
  } else {
    y += m.line;
    key(area.left(), House::kCyan, average);
  }
  y += m.line * 1.5;

  for (const SectionProgress& s : sections) {
    p.setPen(text);
    const QString figures = QStringLiteral("%1/%2").arg(s.opened).arg(s.total) +
                            (s.average ? QStringLiteral("  ") + Percent(*s.average) : QString());
    const double figuresWidth = fm.horizontalAdvance(figures);
    p.drawText(QPointF(area.right() - figuresWidth, y + fm.ascent()), figures);
    // The heading gets the width left after the figures and a gap one bar wide, and is cut short
    // with an ellipsis when longer.
    const QString heading = fm.elidedText(s.heading, Qt::ElideRight, area.width() - figuresWidth - m.bar);
    p.drawText(QPointF(area.left(), y + fm.ascent()), heading);
    y += m.line;

    auto bar = [&](double share, const QColor& fill) {
      // One pixel narrower than area, so the outline drawn by drawRect stays inside it. The fill
      // is capped at the full width.
      const QRectF whole(area.left(), y, area.width() - 1, m.bar);
      p.fillRect(whole, House::kGrey);
      if (share > 0)
        p.fillRect(QRectF(whole.left(), whole.top(), whole.width() * std::min(share, 1.0), m.bar), fill);
      p.setPen(House::kNavy);
      p.drawRect(whole);
      y += m.bar + m.bar * 0.3;
    };
    // A group with no exercises shows an empty bar instead of dividing by zero.
    bar(s.total > 0 ? double(s.opened) / s.total : 0, House::kNavy);
    bar(s.average ? *s.average / 100.0 : 0, House::kCyan);
    // Replaces the gap after the second bar with the gap between entries, so each entry advances
    // by exactly row().
    y += m.rowGap - m.bar * 0.3;
  }
  p.restore();
}
