#pragma once
#include <cstdint>
#include <vector>

#include "content/run_state.h"

// The question slots of a run, whatever its shape (pages of slots, or one whole text):
// each slot's state, the point rule, reveals and the next open slot. The paged run
// (exercise_run.h) and the whole-text run (text_run.h) both stand on it.

enum SlotStates : std::int16_t {
  SlotOpen = 0,   // not tried yet on this page
  SlotDone = 1,   // finished without a point: revealed, or right after a wrong try
  SlotRight = 2,  // right at the first try: one point
  SlotWrong = 3,  // tried and wrong; still open
};

struct SlotCore {
  std::vector<std::int16_t> SlotState;  // SlotStates per slot
  std::int16_t PageCount = 0;           // slots in play: 0..PageCount-1 (a whole text is one page)
  std::int16_t FinishedOnPage = 0;      // slots in play finished: right, or revealed
  std::int16_t CurrentSlot = 0;         // the slot judged last
  bool AnswerRight = false;             // how it was judged

  // pointsIntoTotal: a point counts in TotalScore as well as PageScore (the paged run).
  explicit SlotCore(bool pointsIntoTotal) : intoTotal_(pointsIntoTotal) {}

  // The score the run counts into, handed over at the run's start; a run started without
  // one counts into a score of its own.
  RunScore& Score() { return score_ ? *score_ : own_; }
  const RunScore& Score() const { return score_ ? *score_ : own_; }

  // A check of an unfinished slot: right at the first try scores one point (PageScore, and
  // TotalScore in a paged run); right after a wrong try finishes without a point; wrong
  // leaves it open. Returns false, changing nothing, on a finished or unknown slot.
  bool Mark(int slot, bool right);
  // Finishes an unfinished slot without a point; false on a finished or unknown slot.
  bool Reveal(int slot);
  // A slot that takes no part: finished from the start, never counted, never offered the focus.
  void SetAside(int slot);

  bool IsFinished(int slot) const;  // slots out of play count as finished
  // The first unfinished slot from `from` to the end of the page, else from slot 0; -1 if none.
  int NextOpenSlot(int from) const;

 protected:
  void UseScore(RunScore* score) { score_ = score; }

 private:
  bool intoTotal_;
  RunScore* score_ = nullptr;
  RunScore own_;
};
