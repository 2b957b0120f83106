/*
 * Small rules of the four-answer reading questions: a random place for each answer, which moves
 * are open, which earlier choice stands selected again, and whether answers can still be chosen.
 */
#include "exercises/reading/reading_questions.h"

#include <vector>

#include "exercises/framework/exercise_run.h"
#include "ui/random.h"

std::array<int, kAnswers> DrawAnswerPlaces() {
  const std::vector<int> order = RandomOrder(kAnswers);
  std::array<int, kAnswers> places{};
  for (int i = 0; i < kAnswers; ++i) places[i] = order[i];
  return places;
}

QuestionMoves MovesAt(int current, int count) {
  return {current > 1, current < count};
}

int ReselectedAnswer(int slotState, int chosenAnswer) {
  return slotState == SlotOpen ? -1 : chosenAnswer;
}

bool QuestionOpen(int slotState) {
  return slotState == SlotOpen || slotState == SlotWrong;
}
