/*
 * Holds the page logic of a paged run. Start resets the counters and the pool of items. DrawPage
 * fills up to PageSize slots with items numbered from 1. Heading, ScoreLine and Result turn the
 * counters into text. With 25 items and a page size of 10, three DrawPage calls show 10, 10 and 5
 * items, and LastPage holds only after the third.
 */
#include "exercises/framework/exercise_run.h"

#include <algorithm>

#include "ui/random.h"

// A type not listed here gives 0, which Start keeps as a page size of 0, so DrawPage then fills no
// slot.
int PageSizeOf(int exerciseType) {
  switch (exerciseType) {
    case 1:
    case 17:
      return 20;
    case 4:
    case 8:
    case 9:
    case 10:
    case 13:
      return 12;
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 11:
    case 12:
    case 14:
    case 16:
    case 23:
      return 10;
    default:
      return 0;
  }
}

QString MarkPicture(int slotState) {
  switch (slotState) {
    case SlotRight:
      return QStringLiteral("Face2.bmp");
    case SlotWrong:
      return QStringLiteral("Face3.bmp");
    case SlotDone:
      return QStringLiteral("Face1.bmp");
    default:
      return kNewMark;
  }
}

void ExerciseRun::Start(int pageSize, int itemCount, RunScore* score) {
  UseScore(score);
  PageSize = std::max(0, pageSize);
  // ItemUsed has kMaxItems + 1 entries and is indexed by item number, so the clamp keeps every
  // drawn number inside it.
  ItemCount = std::clamp(itemCount, 0, kMaxItems);
  ItemUsed.fill(false);
  SlotItem.assign(PageSize, 0);
  SlotState.assign(PageSize, SlotOpen);
  ShownCount = PageCount = ShownBeforePage = FinishedOnPage = CurrentSlot = 0;
  AnswerRight = false;
  Score().TotalScore = 0;
}

int ExerciseRun::DrawPage(const SlotFill& fill, DrawOrder order) {
  PageCount = 0;
  for (int i = 0; i < PageSize && ShownCount < ItemCount; ++i) {
    SlotState[i] = SlotOpen;
    int r;
    if (order == DrawOrder::FileOrder) {
      r = ShownCount + 1;
    } else {
      Randomize();
      // ShownCount < ItemCount, so an unused item is always left.
      do r = RandomInt(ItemCount) + 1;
      while (ItemUsed[r]);
    }
    SlotItem[i] = static_cast<std::int16_t>(r);
    ItemUsed[r] = true;
    ++ShownCount;
    ++PageCount;
    if (fill) fill(i, r);
  }
  ShownBeforePage = static_cast<std::int16_t>(ShownBeforePage + PageCount);
  if (ShownBeforePage >= ItemCount) ShownBeforePage = 0;
  FinishedOnPage = 0;
  Score().PageScore = 0;
  return PageCount;
}

QString ExerciseRun::Heading(const QString& prefix, const QString& title) const {
  // With 25 items on the second page of 10, ShownCount is 20 and first is 11, giving "(11 to 20 of
  // 25)".
  const int first = ShownCount - PageCount + 1;
  return prefix + QStringLiteral(" ") + title +
         QStringLiteral(" (%1 to %2 of %3)").arg(first).arg(ShownCount).arg(ItemCount);
}

QString ExerciseRun::ScoreLine() const {
  return QStringLiteral("%1 / %2").arg(Score().PageScore).arg(PageCount);
}

PageResult ExerciseRun::Result() const {
  PageResult r;
  if (LastPage()) {
    r.final = true;
    r.scoreLine = QStringLiteral("You scored %1 out of %2").arg(Score().TotalScore).arg(ItemCount);
    return r;
  }
  r.scoreLine = QStringLiteral("You scored %1 out of %2").arg(Score().PageScore).arg(PageCount);
  // ShownCount exceeds PageSize only from the second page on, so the first page's box has no total
  // line.
  if (ShownCount > PageSize)
    r.totalLine = QStringLiteral("(Total %1 out of %2)").arg(Score().TotalScore).arg(ShownCount);
  return r;
}

std::vector<int> RandomPermutation(int n) {
  std::vector<int> order;
  std::vector<bool> taken(std::max(0, n), false);
  for (int k = 0; k < n; ++k) {
    Randomize();
    int h;
    do h = RandomInt(n);
    while (taken[h]);
    taken[h] = true;
    order.push_back(h);
  }
  return order;
}
