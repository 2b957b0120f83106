#include "exercises/reading/choice_cloze.h"

#include "ui/random.h"

std::vector<int> DrawRightPlaces(int count) {
  Randomize();
  std::vector<int> places;
  for (int i = 0; i < count; ++i) places.push_back(RandomInt(4) + 1);
  return places;
}

ClozeWords ButtonCaptions(const ClozeWords& words, int rightPlace) {
  // Row p: the index into `words` of buttons 1..4 when the right word is on button p.
  static constexpr int kOrder[4][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {3, 1, 0, 2}, {2, 3, 1, 0}};
  const int row = rightPlace >= 1 && rightPlace <= 4 ? rightPlace - 1 : 0;
  ClozeWords captions;
  for (int b = 0; b < 4; ++b) captions[b] = words[kOrder[row][b]];
  return captions;
}
