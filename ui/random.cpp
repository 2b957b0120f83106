/*
 * Holds one mt19937_64 in a function-local static, starting from a fixed seed. SeedRandom reseeds
 * it and sets pinned, so Randomize does nothing until UnpinRandom clears the flag.
 */
#include "ui/random.h"

#include <random>
#include <utility>

#include "ui/clock.h"

namespace {
struct Generator {
  std::mt19937_64 engine{20261213};
  bool pinned = false;
};
Generator& gen() {
  static Generator g;
  return g;
}
}  // namespace

double Rnd() {
  // 53 random bits give every double in [0, 1) its own chance and never 1.0.
  return static_cast<double>(gen().engine() >> 11) * 0x1.0p-53;
}

int RandomInt(int n) {
  if (n <= 0) return 0;
  int r = static_cast<int>(Rnd() * n);
  // Keeps the result below n in case the product rounds up to n.
  return r < n ? r : n - 1;
}

void Randomize() {
  if (gen().pinned) return;
  gen().engine.seed(static_cast<std::uint64_t>(NowMilliseconds()));
}

void SeedRandom(std::uint64_t seed) {
  gen().engine.seed(seed);
  gen().pinned = true;
}

void UnpinRandom() {
  gen().pinned = false;
}

std::vector<int> RandomOrder(int n) {
  std::vector<int> order;
  for (int k = 0; k < n; ++k) order.push_back(k);
  // Swaps each position k with a random index from 0 to k, so each of the n! orders is equally
  // likely.
  for (int k = n - 1; k > 0; --k) std::swap(order[k], order[RandomInt(k + 1)]);
  return order;
}
