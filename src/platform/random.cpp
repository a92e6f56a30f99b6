#include "platform/random.h"

#include <algorithm>

namespace platform {

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);  // 1 .. 2^32-1
  // Reject the top sliver of draws so every value in the span is equally likely.
  const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t draw;
  do {
    draw = NextUInt32();
  } while (draw >= limit);
  return static_cast<int>(min + static_cast<int64_t>(draw % span));
}

float Random::Range(float min, float max) {
  // 24 random bits over 2^24 - 1 steps: exactly 0 and exactly 1 can both come up.
  const float unit = static_cast<float>(NextUInt32() >> 8) / 16777215.0f;
  const float value = min + (max - min) * unit;
  // Keep rounding from stepping outside the ends.
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

}  // namespace platform
