/*
 * Holds where each tile lies: place_ maps a tile to a target index or -1 (off every target),
 * onTarget_ maps a target to its tile or -1, locked_ marks tiles that cannot move, and home_ is
 * the dealt permutation SettleAtHomes lays out. Every move updates both maps together, so tile k
 * lies on q exactly when onTarget_[q] equals k.
 */
#include "exercises/framework/tiles.h"

#include <algorithm>
#include <utility>

#include "exercises/framework/exercise_run.h"

void TileBoard::Deal(int tileCount, int targetCount, TileFit fit, std::vector<QString> words,
                     std::vector<QString> targetWords) {
  tileCount = std::max(0, tileCount);
  fit_ = fit;
  home_ = RandomPermutation(tileCount);
  place_.assign(tileCount, -1);
  locked_.assign(tileCount, false);
  onTarget_.assign(std::max(0, targetCount), -1);
  words_ = std::move(words);
  // Missing words become empty strings; extra ones are dropped.
  words_.resize(tileCount);
  targetWords_ = std::move(targetWords);
  targetWords_.resize(onTarget_.size());
}

const QString& TileBoard::Word(int k) const {
  static const QString kNone;
  return Valid(k) ? words_[k] : kNone;
}

bool TileBoard::Fits(int k, int q) const {
  if (!Valid(k) || !ValidTarget(q)) return false;
  // BySlot: tile k fits only target k; otherwise equal words fit, so a repeated word fits either
  // of its targets.
  return fit_ == TileFit::BySlot ? k == q : words_[k] == targetWords_[q];
}

void TileBoard::Lock(int k) {
  if (Valid(k)) locked_[k] = true;
}

void TileBoard::Free(int k) {
  // No range check here: callers pass only a valid k.
  if (place_[k] >= 0) onTarget_[place_[k]] = -1;
  place_[k] = -1;
}

bool TileBoard::PlaceOn(int k, int q) {
  if (!Valid(k) || !ValidTarget(q) || locked_[k]) return false;
  // Already there: true with no change; a target held by another tile refuses with false.
  if (onTarget_[q] == k) return true;
  if (onTarget_[q] >= 0) return false;
  Free(k);
  place_[k] = q;
  onTarget_[q] = k;
  return true;
}

void TileBoard::SendHome(int k) {
  if (Valid(k) && !locked_[k]) Free(k);
}

void TileBoard::SettleAtHomes() {
  onTarget_.assign(onTarget_.size(), -1);
  for (int k = 0; k < TileCount(); ++k) {
    // A home outside the targets leaves the tile off the board: with 3 targets, a tile whose home
    // is 4 gets -1. Locks are not consulted.
    place_[k] = ValidTarget(home_[k]) ? home_[k] : -1;
    if (place_[k] >= 0) onTarget_[place_[k]] = k;
  }
}

bool TileBoard::Swap(int a, int b) {
  if (!Valid(a) || !Valid(b) || locked_[a] || locked_[b]) return false;
  if (a == b) return true;
  // Either place may be -1, and the tile swapped there is then off the board.
  const int qa = place_[a], qb = place_[b];
  place_[a] = qb;
  place_[b] = qa;
  if (qb >= 0) onTarget_[qb] = a;
  if (qa >= 0) onTarget_[qa] = b;
  return true;
}

int TileBoard::MoveInto(int k, int q) {
  // Locks are not checked; the displaced tile takes k's old place, or goes off the board when k
  // had none.
  if (!Valid(k) || !ValidTarget(q) || place_[k] == q) return -1;
  const int from = place_[k];
  const int other = onTarget_[q];
  Free(k);
  if (other >= 0) {
    place_[other] = from;
    if (from >= 0) onTarget_[from] = other;
  }
  place_[k] = q;
  onTarget_[q] = k;
  return other;
}

int TileBoard::KeyMove(int k, int step) {
  // A tile that cannot move, or a step other than -1 or +1, leaves it where it is and returns that
  // place.
  if (!Valid(k) || locked_[k] || place_[k] < 0 || (step != -1 && step != 1)) return Place(k);
  const int from = place_[k];
  int q = from + step;
  while (ValidTarget(q) && onTarget_[q] >= 0 && locked_[onTarget_[q]]) q += step;
  if (!ValidTarget(q)) return from;
  MoveInto(k, q);
  return q;
}
