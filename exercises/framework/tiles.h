#pragma once
#include <QString>
#include <vector>

// The word tiles of the drag and reorder exercises, without a window: each tile has a home
// cell drawn at random for the page, lies either at home or on one target (a question, a
// gap or a row), and a target holds at most one tile. Locked tiles stay where they are.

// Whether tile k fits target q: by number (tile k belongs to the slot k) or by word (any
// tile carrying the target's word fits, so two gaps with the same word take either tile).
enum class TileFit { BySlot, ByText };

// What a tile dropped on a target comes to: not taken, right, or wrong.
enum class DropOutcome { Refused, Right, Wrong };

class TileBoard {
 public:
  // A fresh set of tileCount tiles over targetCount targets, every tile at home and
  // unlocked; the homes are a random permutation of 0..tileCount-1. words[k] is tile k's
  // word, and with ByText targetWords[q] is the word target q wants.
  void Deal(int tileCount, int targetCount, TileFit fit = TileFit::BySlot, std::vector<QString> words = {},
            std::vector<QString> targetWords = {});

  int TileCount() const { return static_cast<int>(home_.size()); }
  int TargetCount() const { return static_cast<int>(onTarget_.size()); }
  int Home(int k) const { return Valid(k) ? home_[k] : -1; }
  int Place(int k) const { return Valid(k) ? place_[k] : -1; }  // -1 at home
  int TileOn(int q) const { return ValidTarget(q) ? onTarget_[q] : -1; }
  const QString& Word(int k) const;
  bool Fits(int k, int q) const;
  bool Locked(int k) const { return Valid(k) && locked_[k]; }
  void Lock(int k);

  // Tile k onto target q, freeing the target it lay on; refused (false) when another tile
  // lies on q, or k or q is out of range or k is locked.
  bool PlaceOn(int k, int q);
  void SendHome(int k);  // back to its home cell, freeing its target
  // Every tile onto the target numbered by its home: the rows of the reorder exercises.
  void SettleAtHomes();
  // Tiles a and b change places; refused when either is locked.
  bool Swap(int a, int b);
  // Tile k onto target q; the tile that lay there takes k's old place (or goes home).
  // Returns that tile, -1 when q was free.
  int MoveInto(int k, int q);
  // One key step of tile k along the targets (step -1 up, +1 down), jumping over targets
  // that hold a locked tile; a step that would leave the targets leaves k where it was.
  // The tile that lay where k arrives takes k's old place. Returns k's target afterwards.
  int KeyMove(int k, int step);

 private:
  bool Valid(int k) const { return k >= 0 && k < TileCount(); }
  bool ValidTarget(int q) const { return q >= 0 && q < TargetCount(); }
  void Free(int k);

  TileFit fit_ = TileFit::BySlot;
  std::vector<int> home_, place_, onTarget_;
  std::vector<bool> locked_;
  std::vector<QString> words_, targetWords_;
};
