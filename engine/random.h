#pragma once

#include <cstdint>
#include <random>

namespace vazhebaf {

/// Random numbers that are the same on every host. The standard fixes its generators but not its distributions.
class Random {
 public:
  explicit Random(std::uint32_t seed) : generator_(seed) {}

  /// From `least` to `most`, both included.
  int whole(int least, int most) { return least + static_cast<int>(real(0, most - least + 1)); }
  /// From `least` up to, but not including, `most`.
  double real(double least, double most) {
    return least + (most - least) * (static_cast<double>(generator_()) / 4294967296.0);
  }

 private:
  std::mt19937 generator_;
};

}  // namespace vazhebaf
