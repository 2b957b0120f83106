#pragma once
#include <QString>
#include <functional>

#include "exercises/framework/tiles.h"

// The match-by-reordering exercises: type 12 short questions with long answers, type 14
// long questions with short answers. The answers of a page stand shuffled in the rows
// beside the questions; the learner reorders them and has the whole page marked. Tile k
// carries the answer of slot k and is right in row k; a right or revealed tile is locked.

constexpr int kReorderRows = 10;

struct ReorderItem {
  QString question;
  QString answer;
};
// An item's question and answer from its columns 1 and 2. In both types the question is
// the file's first text; the loader stores a type 14 item's two texts swapped.
ReorderItem ReorderTexts(int type, const QString& column1, const QString& column2);

// Whether a title draws its items in file order rather than at random.
bool ReorderInFileOrder(const QString& title);

// Shuffles a page's tiles into the rows: tile k into row Home(k), which may be its own.
void DealRows(TileBoard& board, int pageCount);

// Marks the whole page: every slot whose tile stands in its own row right (and that tile
// is locked), every other slot wrong. mark(slot, right) counts one slot and returns false
// for a slot already finished, which stays as it is.
void CheckPage(TileBoard& board, int pageCount, const std::function<bool(int slot, bool right)>& mark);

// The reveal of a slot: its tile into its own row, locked; the tile that stood there takes
// the revealed tile's old row.
void RevealRow(TileBoard& board, int slot);
