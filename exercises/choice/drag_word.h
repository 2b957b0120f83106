#pragma once
#include <QString>

#include "exercises/framework/exercise_run.h"
#include "exercises/framework/tiles.h"

// The drag-the-word exercises, by exercise type: 4 twelve questions in two columns with
// their words as tiles in a grid below; 6 ten questions in a column with the tiles beside
// them. Item columns: the question, its word. Tile k carries the word of slot k and is right
// on that slot's question only, so two questions with the same word never share a tile.

// Where a dropped tile lies in its question strip, in twips: type 4 at a fixed left, type 6
// a space after the question text; both a little below the strip's top.
constexpr int kDropLeftType4 = 2400, kDropAfterQuestion = 330, kDropTop = 45;

// Type 4 titles whose right tile stays beside its question, the pair side by side in grey.
bool KeepsPairs(int type, const QString& title);

// "Compound Nouns" (type 4) and "Question Words" (type 6) go through their items in file order.
DrawOrder DragWordOrder(int type, const QString& title);

// What the question reads once it is finished, right or revealed: the word joined on with a
// blank, none after "Comp..." titles of type 4 (foot + ball = football), two under
// "Question Words"; a kept pair leaves the question as it is.
QString JoinedQuestion(int type, const QString& title, const QString& question, const QString& word);

// The page score line: "0 / 12  (5 / 30)" with the run's total until the page's first mark,
// then "1 / 12".
QString DragScoreLine(const ExerciseRun& run);

// The Help link: HelpPage1 or HelpPage2, and in type 4 also HelpPage4.
bool DragWordOpensNotes(int type, int helpKind);

// The tiles of a page are dealt BySlot: tile k fits question k only. A question takes a drop
// while it is unfinished and no tile lies on it; a wrong tile stays on its question and
// blocks it until it is dragged away.
bool TakesDrop(const TileBoard& board, const ExerciseRun& run, int q);

// Tile k dropped on question q: refused where no drop is taken; otherwise the tile lies on q
// (freeing the question it lay on), and on its own question it stays there for good. The
// marking is the run's.
DropOutcome DropOnQuestion(TileBoard& board, const ExerciseRun& run, int k, int q);

// A reveal of unfinished question q on the board: the wrong tile lying on it goes home
// (returned; -1 when there is none) and tile q comes to q for good, freeing the question
// it lay on.
int RevealOnBoard(TileBoard& board, int q);
