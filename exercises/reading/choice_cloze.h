#pragma once
#include <QString>
#include <array>
#include <vector>

// The multiple-choice cloze text (type 21): a strip per numbered gap with four words to
// choose from, on two boards of eight strips that take turns in one place. The four words
// of gap q are options 1..4 of OptionTable row q; the file lists the right word first.

constexpr int kClozeStripsPerBoard = 8;
constexpr int kClozeStrips = 16;

using ClozeWords = std::array<QString, 4>;  // the right word first

// Which of the four buttons (1..4) carries the right word, for each of `count` strips:
// Int(Rnd × 4) + 1 each. The generator is reseeded from the clock once for all of them;
// reseeding per strip would give every strip of one set-up the same place, as they are
// set up within one clock tick.
std::vector<int> DrawRightPlaces(int count);

// The captions of buttons 1..4 when the right word stands on button `rightPlace`. The other
// three follow a fixed pattern per place, so the file order never shows through.
ClozeWords ButtonCaptions(const ClozeWords& words, int rightPlace);
