#pragma once
#include <QWidget>
#include <vector>

#include "pages/record_chart.h"

// The work record as a picture: for each group a bar of the share opened and a bar of the
// average score above 0. A screen reader hears the same figures as sentences.
class RecordChartWidget : public QWidget {
  Q_OBJECT
 public:
  explicit RecordChartWidget(QWidget* parent = nullptr);

  void setRecord(const WorkRecordSlots& record, const ExerciseCatalog& catalog);
  const std::vector<SectionProgress>& sections() const { return sections_; }

  static QFont ChartFont();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<SectionProgress> sections_;
};
