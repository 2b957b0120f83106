/*
 * Maps columns to question and answer by type, and moves a TileBoard through dealing, marking and
 * revealing a page, with DealRows starting each page.
 */
#include "exercises/choice/match_reorder.h"

#include "content/course_titles.h"

ReorderItem ReorderTexts(int type, const QString& column1, const QString& column2) {
  if (type == 14) return {column2, column1};
  return {column1, column2};
}

bool ReorderInFileOrder(const QString& title) {
  return title == kQuestionWords;
}

void DealRows(TileBoard& board, int pageCount) {
  board.Deal(pageCount, kReorderRows);
  board.SettleAtHomes();
}

void CheckPage(TileBoard& board, int pageCount, const std::function<bool(int, bool)>& mark) {
  for (int i = 0; i < pageCount; ++i) {
    // Tile i is right only in row i.
    const bool right = board.Place(i) == i;
    mark(i, right);
    if (right) board.Lock(i);
  }
}

void RevealRow(TileBoard& board, int slot) {
  board.MoveInto(slot, slot);
  board.Lock(slot);
}
