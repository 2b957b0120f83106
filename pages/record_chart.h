#pragma once
#include <QFont>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "content/catalog.h"
#include "pages/work_record.h"

class QPainter;
class QPaintDevice;

// A best score as a percentage of the exercise's maximum; none when the maximum is unknown.
std::optional<double> ScorePercent(int score, int maxScore);

// How far one learner has come in a group of the work record. A stored 0 is what an
// exercise opened and left keeps, so "opened" counts it but the average leaves it out.
struct SectionProgress {
  QString heading;                // "Grammar", without the colon
  int opened = 0;                 // slots 0 or more
  int total = 0;                  // exercises in the group
  int scored = 0;                 // slots above 0 with a known maximum
  std::optional<double> average;  // mean percentage of the maximum over those scored
};
// The eight groups in order, then all 130 together ("All exercises").
std::vector<SectionProgress> SectionsOf(const WorkRecordSlots& record, const ExerciseCatalog& catalog);

// One line of words per bar, for a screen reader and the chart's caption.
QString SectionSentence(const SectionProgress& section);

// Draws one pair of bars per group (the share opened, the average score) with the group's
// name and figures, in the house colours, filling `area`. The chart's own height for a
// width and font, so pages and windows can make room for it.
double SectionChartHeight(const QFont& font, const QPaintDevice* device);
void PaintSectionChart(QPainter& painter, const QRectF& area, const std::vector<SectionProgress>& sections,
                       const QFont& font);
