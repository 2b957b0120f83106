#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "content/exercise_file.h"
#include "exercises/framework/slot_core.h"

// The page logic every paged exercise shares, without a window: items drawn at random
// without repeats onto pages of slots, the state of each slot, the run's score (PageScore
// and TotalScore, in the RunScore the run is handed, where the learner's record reads them)
// and the heading, score and result texts. The slots themselves (states, marking, reveals, the
// next open slot) are the SlotCore every run shape shares.

// Slots per page of an engine type; 0 for the types that set up their questions otherwise.
int PageSizeOf(int exerciseType);

// The mark pictures in the Graphics folder.
inline const QString kNewMark = QStringLiteral("QuestionMark.bmp");
QString MarkPicture(int slotState);  // "Face2.bmp" for SlotRight, ...

enum class DrawOrder { Random, FileOrder };

// What a finished page shows: the final box after the last page, the page box otherwise.
struct PageResult {
  bool final = false;
  QString scoreLine;  // "You scored 7 out of 10"
  QString totalLine;  // "(Total 16 out of 20)"; empty on the first page and in the final box
};

struct ExerciseRun : SlotCore {
  ExerciseRun() : SlotCore(true) {}

  int PageSize = 0;
  int ItemCount = 0;
  std::array<bool, kMaxItems + 1> ItemUsed{};
  std::vector<std::int16_t> SlotItem;  // row of ItemTable per slot of the current page
  std::int16_t ShownCount = 0;
  std::int16_t ShownBeforePage = 0;

  // A fresh run counting into `score` (null: a score of the run's own): nothing drawn,
  // TotalScore 0. itemCount is clamped to 0..160.
  void Start(int pageSize, int itemCount, RunScore* score = nullptr);

  // Draws the next page: for each slot in turn the generator is reseeded (Randomize) and
  // an unused item drawn (or the next in file order), then fill(slot, item) runs. Stops
  // when every item has been shown. PageScore becomes 0. Returns PageCount.
  using SlotFill = std::function<void(int slot, int item)>;
  int DrawPage(const SlotFill& fill = {}, DrawOrder order = DrawOrder::Random);

  bool PageFinished() const { return FinishedOnPage >= PageCount; }
  bool LastPage() const { return ShownCount >= ItemCount; }

  // "Prefix Title (11 to 20 of 25)".
  QString Heading(const QString& prefix, const QString& title) const;
  QString ScoreLine() const;  // "3 / 20"
  PageResult Result() const;
};

// A random order of 0..n-1, reseeding before each place as the item draw does (the
// shuffled answer tiles of the drag and match engines).
std::vector<int> RandomPermutation(int n);
