#pragma once
#include <cstdint>
#include <vector>

// The program's one random generator. Randomize() reseeds it from the clock, as the
// exercises do before a draw; a test pins a seed with SeedRandom and Randomize is then
// ignored, so every draw is repeatable.
double Rnd();          // uniform in [0, 1)
int RandomInt(int n);  // Int(Rnd * n): 0..n-1 for n > 0
void Randomize();
void SeedRandom(std::uint64_t seed);
void UnpinRandom();

// A random order of 0..n-1 drawn on from the running generator, never reseeded: orders
// drawn within one millisecond still differ.
std::vector<int> RandomOrder(int n);
