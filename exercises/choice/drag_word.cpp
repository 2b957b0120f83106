/*
 * Holds the drag-the-word rules that do not depend on the window. They decide which titles keep
 * pairs or go in file order, how a finished question reads and what the score line shows. They
 * also say how a drop or a reveal changes the TileBoard, while marking is left to the caller.
 */
#include "exercises/choice/drag_word.h"

#include "content/course_titles.h"

bool KeepsPairs(int type, const QString& title) {
  return type == 4 && (title == kUsEnglish || title == kRhymingSlang || title == kSlangExpressions);
}

DrawOrder DragWordOrder(int type, const QString& title) {
  const bool fileOrder =
      (type == 4 && title.startsWith(kCompoundNouns)) || (type == 6 && title == kQuestionWords);
  return fileOrder ? DrawOrder::FileOrder : DrawOrder::Random;
}

QString JoinedQuestion(int type, const QString& title, const QString& question, const QString& word) {
  if (KeepsPairs(type, title)) return question;
  QString gap = QStringLiteral(" ");
  if (type == 4 && title.startsWith(QLatin1String("Comp"))) gap.clear();
  if (type == 6 && title == kQuestionWords) gap = QStringLiteral("  ");
  return question + gap + word;
}

QString DragScoreLine(const ExerciseRun& run) {
  for (int i = 0; i < run.PageCount; ++i)
    if (run.SlotState[i] != SlotOpen) return run.ScoreLine();
  return run.ScoreLine() + QStringLiteral("  (%1 / %2)").arg(run.Score().TotalScore).arg(run.ItemCount);
}

bool DragWordOpensNotes(int type, int helpKind) {
  return helpKind == 1 || helpKind == 2 || (type == 4 && helpKind == 4);
}

bool TakesDrop(const TileBoard& board, const ExerciseRun& run, int q) {
  return q >= 0 && q < board.TargetCount() && !run.IsFinished(q) && board.TileOn(q) < 0;
}

DropOutcome DropOnQuestion(TileBoard& board, const ExerciseRun& run, int k, int q) {
  // A failed PlaceOn is also reported as Refused. A tile that lies on q but does not fit is
  // reported as Wrong and is not locked.
  if (!TakesDrop(board, run, q) || !board.PlaceOn(k, q)) return DropOutcome::Refused;
  if (!board.Fits(k, q)) return DropOutcome::Wrong;
  board.Lock(k);
  return DropOutcome::Right;
}

int RevealOnBoard(TileBoard& board, int q) {
  // When q is empty, TileOn(q) is -1, so -1 is returned and nothing is sent home; a tile already
  // fitting q needs no move.
  const int wrong = board.TileOn(q) != q ? board.TileOn(q) : -1;
  if (wrong >= 0) board.SendHome(wrong);
  board.PlaceOn(q, q);
  board.Lock(q);
  return wrong;
}
