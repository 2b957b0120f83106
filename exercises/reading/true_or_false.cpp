/*
 * Maps flag 1 to True, 0 to False and any other flag to None, which StatementRight never counts
 * right.
 */
#include "exercises/reading/true_or_false.h"

TrueFalse RightChoice(int flag) {
  if (flag == 1) return TrueFalse::True;
  if (flag == 0) return TrueFalse::False;
  return TrueFalse::None;
}

bool StatementRight(int flag, TrueFalse chosen) {
  return chosen != TrueFalse::None && chosen == RightChoice(flag);
}
