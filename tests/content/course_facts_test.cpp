// The course facts the engines read by title: a title spelt differently from its menu
// entry would silently lose its rule or break its series.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "content/course_plan.h"
#include "content/course_titles.h"

namespace {

// The planned type of a menu caption; 0 when no exercise entry has that caption.
int PlannedTypeOf(const QString& caption) {
  const int at = static_cast<int>(ExerciseCaptions().indexOf(caption));
  return at < 0 ? 0 : PlannedType(at + 1).type;
}

TEST(CourseFacts, EverySeriesStepJoinsTwoTextsOfItsWindow) {
  for (const SeriesStep& step : TextSeries()) {
    const QString next = QString::fromLatin1(step.next);
    EXPECT_NE(PlannedTypeOf(next), 0) << step.next;
    if (step.title) {
      EXPECT_EQ(PlannedTypeOf(QString::fromLatin1(step.title)), step.type) << step.title;
    }
  }
  for (const SeriesEnd& end : SeriesEnds())
    EXPECT_EQ(PlannedTypeOf(QString::fromLatin1(end.title)), end.type) << end.title;
}

TEST(CourseFacts, EveryTitleWithARuleIsAMenuEntry) {
  const QStringList captions = ExerciseCaptions();
  for (const TitleRule& rule : TitleRules()) {
    const bool found = *rule.title == kCompoundNouns
                           ? !captions.filter(QRegularExpression("^" + *rule.title)).isEmpty()
                           : captions.contains(*rule.title);
    EXPECT_TRUE(found) << qPrintable(*rule.title);
  }
}

}  // namespace
