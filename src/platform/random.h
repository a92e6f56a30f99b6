#pragma once
// The one random source of the game. Seeded runs repeat exactly: the draws below use
// our own arithmetic on the 32-bit generator output, not the standard library's
// distributions (whose results differ between library versions).
#include <cstdint>
#include <random>

namespace platform {

class Random {
 public:
  static constexpr uint32_t kDefaultSeed = 5489u;

  explicit Random(uint32_t seed = kDefaultSeed) : engine_(seed) {}

  void Seed(uint32_t seed) { engine_.seed(seed); }

  // Uniform whole number in [min, maxExclusive); min itself when maxExclusive <= min.
  int Range(int min, int maxExclusive);

  // Uniform real number in [min, max], both ends included; min and max may be given
  // in either order; equal ends give that value.
  float Range(float min, float max);

  // Raw 32-bit draw (for callers that shuffle or pick bits themselves).
  uint32_t NextUInt32() { return static_cast<uint32_t>(engine_()); }

 private:
  std::mt19937 engine_;
};

}  // namespace platform
