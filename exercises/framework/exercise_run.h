#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "content/exercise_file.h"

// The page logic every paged exercise shares, without a window: items drawn at random
// without repeats onto pages of slots, the state of each slot, the two score counters
// (PageScore and TotalScore live in State(), where StoreBestScore reads them) and the
// heading, score and result texts.

enum SlotStates : std::int16_t {
  SlotOpen = 0,   // not tried yet on this page
  SlotDone = 1,   // finished without a point: revealed, or right after a wrong try
  SlotRight = 2,  // right at the first try: one point
  SlotWrong = 3,  // tried and wrong; still open
};

// A check of an unfinished question, in either shape of run: right at the first try
// scores (RecordPoint), right after a wrong try finishes without a point, wrong leaves it
// open. Returns true when the question is now finished.
bool MarkState(std::int16_t& state, bool right, bool intoTotal);
// One point: PageScore (and TotalScore in a paged run) grow, and RecordSaved clears, as
// the user file may already hold this exercise's earlier points (a menu opened mid-run
// writes them) and the new point must reach it at the next store.
void RecordPoint(bool intoTotal);

// The first slot j with from <= j < count that is open, else the first from slot 0; -1
// when none is (the focus after a finished question, in either shape of run).
template <class IsOpen>
int FirstOpenSlot(int from, int count, IsOpen isOpen) {
  for (int j = from < 0 ? 0 : from; j < count; ++j)
    if (isOpen(j)) return j;
  for (int j = 0; j < count; ++j)
    if (isOpen(j)) return j;
  return -1;
}

// Slots per page of an engine type; 0 for the types that set up their questions otherwise.
int PageSizeOf(int exerciseType);

// The mark pictures in the Graphics folder.
inline const QString kNewMark = QStringLiteral("QuestionMark.bmp");
QString MarkPicture(int slotState);  // "Face2.bmp" for SlotRight, ...

// The key that does what a click on a mark does, from the slot's controls (Space or Enter
// on the mark itself); the About page names it too.
inline const QString kRevealKeyName = QStringLiteral("F2");

enum class DrawOrder { Random, FileOrder };

// What a finished page shows: the final box after the last page, the page box otherwise.
struct PageResult {
  bool final = false;
  QString scoreLine;  // "You scored 7 out of 10"
  QString totalLine;  // "(Total 16 out of 20)"; empty on the first page and in the final box
};

struct ExerciseRun {
  int PageSize = 0;
  int ItemCount = 0;
  std::array<bool, kMaxItems + 1> ItemUsed{};
  std::vector<std::int16_t> SlotItem;   // row of ItemTable per slot of the current page
  std::vector<std::int16_t> SlotState;  // SlotStates per slot
  std::int16_t ShownCount = 0;
  std::int16_t PageCount = 0;
  std::int16_t ShownBeforePage = 0;
  std::int16_t FinishedOnPage = 0;
  std::int16_t CurrentSlot = 0;
  bool AnswerRight = false;

  // A fresh run: nothing drawn, TotalScore 0. itemCount is clamped to 0..160.
  void Start(int pageSize, int itemCount);

  // Draws the next page: for each slot in turn the generator is reseeded (Randomize) and
  // an unused item drawn (or the next in file order), then fill(slot, item) runs. Stops
  // when every item has been shown. PageScore becomes 0. Returns PageCount.
  using SlotFill = std::function<void(int slot, int item)>;
  int DrawPage(const SlotFill& fill = {}, DrawOrder order = DrawOrder::Random);

  // Counts a check of an unfinished slot: a right answer scores only at the first try,
  // and a point clears RecordSaved so that the next store writes it. Returns false (and
  // changes nothing) when the slot is already finished.
  bool Mark(int slot, bool right);
  // Finishes an unfinished slot without a point; false when it was already finished.
  bool Reveal(int slot);

  bool IsFinished(int slot) const;
  bool PageFinished() const { return FinishedOnPage >= PageCount; }
  bool LastPage() const { return ShownCount >= ItemCount; }
  // The first unfinished slot from `from` to the end of the page, else from slot 0; -1 if none.
  int NextOpenSlot(int from) const;

  // "Prefix Title (11 to 20 of 25)".
  QString Heading(const QString& prefix, const QString& title) const;
  QString ScoreLine() const;  // "3 / 20"
  PageResult Result() const;
};

// A random order of 0..n-1, reseeding before each place as the item draw does (the
// shuffled answer tiles of the drag and match engines).
std::vector<int> RandomPermutation(int n);
