#pragma once

#include <cstdint>
#include <string_view>

namespace morvane::art {

// A small fixed-seed generator (SplitMix64): the same seed gives the same pictures on every
// machine, which keeps the generated files identical from build to build.
struct Random {
  std::uint64_t state;
};

inline std::uint32_t NextRandom(Random& r) {
  std::uint64_t z = (r.state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

// A value in 0 .. n-1 (0 when n <= 0).
inline int RandomBelow(Random& r, int n) {
  return n <= 0 ? 0 : static_cast<int>(NextRandom(r) % static_cast<std::uint32_t>(n));
}

// A value in lo .. hi.
inline int RandomBetween(Random& r, int lo, int hi) {
  return lo + RandomBelow(r, hi - lo + 1);
}

// A seed that depends on a text, so that each picture gets its own stable sequence.
inline Random SeededBy(std::string_view text, std::uint64_t salt = 0) {
  std::uint64_t h = 1469598103934665603ull ^ salt;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return Random{h};
}

}  // namespace morvane::art
