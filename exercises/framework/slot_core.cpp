/*
 * Keeps each slot's state on the run's page and counts checks and reveals into the score and
 * FinishedOnPage.
 */
#include "exercises/framework/slot_core.h"

bool SlotCore::IsFinished(int slot) const {
  if (slot < 0 || slot >= PageCount || slot >= static_cast<int>(SlotState.size())) return true;
  return SlotState[slot] == SlotRight || SlotState[slot] == SlotDone;
}

// Only a right answer on a slot never tried wrong earns a point; after a wrong try it finishes as
// SlotDone without one.
bool SlotCore::Mark(int slot, bool right) {
  if (IsFinished(slot)) return false;
  CurrentSlot = static_cast<std::int16_t>(slot);
  AnswerRight = right;
  std::int16_t& state = SlotState[slot];
  if (!right) {
    state = SlotWrong;
    return true;
  }
  if (state == SlotOpen) {
    Score().AddPoint(intoTotal_);
    state = SlotRight;
  } else {
    state = SlotDone;
  }
  ++FinishedOnPage;
  return true;
}

bool SlotCore::Reveal(int slot) {
  if (IsFinished(slot)) return false;
  SlotState[slot] = SlotDone;
  ++FinishedOnPage;
  return true;
}

void SlotCore::SetAside(int slot) {
  if (slot >= 0 && slot < static_cast<int>(SlotState.size())) SlotState[slot] = SlotDone;
}

// Searches from `from` to the page end, then wraps to slot 0; -1 when every slot is finished.
int SlotCore::NextOpenSlot(int from) const {
  for (int j = from < 0 ? 0 : from; j < PageCount; ++j)
    if (!IsFinished(j)) return j;
  for (int j = 0; j < PageCount; ++j)
    if (!IsFinished(j)) return j;
  return -1;
}
