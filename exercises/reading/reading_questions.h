#pragma once
#include <array>

// The reading text with four-answer questions, shown one at a time. Answer i of question q
// is option i + 1 of q; option 1 is always the right one, so the four answers stand in a
// new random order every time a question is shown.

constexpr int kAnswers = 4;
constexpr int kMaxReadingQuestions = 10;

// The place (0 = top) of each answer for one showing of a question.
std::array<int, kAnswers> DrawAnswerPlaces();

inline bool ChoiceRight(int chosenAnswer) {
  return chosenAnswer == 0;
}

// Which way the learner can move from question `current` (1-based) of `count`.
struct QuestionMoves {
  bool back = false;
  bool next = false;
};
QuestionMoves MovesAt(int current, int count);

// A question shown again after it was tried: its last choice stands selected (a wrong one
// with "OK" ready to try again, a finished one as it was answered). -1: nothing selected.
int ReselectedAnswer(int slotState, int chosenAnswer);
// Whether the answers of a question in this state can still be chosen.
bool QuestionOpen(int slotState);
