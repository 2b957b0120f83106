/*
 * A widget that keeps the figures from SectionsOf, paints them as the section chart and gives a
 * screen reader the same figures as sentences.
 */
#include "pages/record_chart_widget.h"

#include <QPainter>

#include "ui/accessible_widget.h"
#include "ui/look_widget.h"
#include "ui/twips.h"

RecordChartWidget::RecordChartWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("RecordChart"));
  setFocusPolicy(Qt::TabFocus);
  setAccessibleName(QStringLiteral("Progress by section"));
  FillBackground(this, Qt::white);
  setFont(ChartFont());
}

QFont RecordChartWidget::ChartFont() {
  return UiFont(8.25);
}

void RecordChartWidget::setRecord(const WorkRecordSlots& record, const ExerciseCatalog& catalog) {
  // Recomputes everything on each call. The accessible text is the sentences joined by ". " with a
  // final full stop, and update() schedules a repaint.
  sections_ = SectionsOf(record, catalog);
  QStringList sentences;
  for (const SectionProgress& s : sections_) sentences << SectionSentence(s);
  Describe(this, sentences.join(QStringLiteral(". ")) + u'.');
  update();
}

void RecordChartWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int margin = Px(90);
  // Leaves a margin of 90 twips on every side. The dotted focus frame is drawn inside the widget's
  // own edges.
  PaintSectionChart(p, QRectF(rect().adjusted(margin, margin, -margin, -margin)), sections_, font());
  if (hasFocus()) {
    p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}
