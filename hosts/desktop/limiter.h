#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>

namespace vazhebaf {

/// Turns the mix down where sounds pile up and would clip, and lets it come back over about a tenth of a second.
class Limiter {
 public:
  /// SDL_mixer clips as it adds, so it must mix this many times too quietly. `apply` makes up for that.
  static constexpr int headroom = 4;

  void apply(std::span<std::int16_t> mix) {
    constexpr float ceiling = 0.85f * INT16_MAX, attack = 0.03f, recovery = 0.0002f;
    for (std::int16_t& sample : mix) {
      const float loud = static_cast<float>(sample * headroom);
      wanted_ = std::min(wanted_ + (1 - wanted_) * recovery, ceiling / std::max(std::abs(loud), ceiling));
      gain_ += (wanted_ - gain_) * attack;
      sample = static_cast<std::int16_t>(std::lround(std::exchange(delayed_[next_], loud) * gain_));
      next_ = (next_ + 1) % delayed_.size();
    }
  }

 private:
  std::array<float, 256> delayed_{};  ///< 3 ms, in which the gain comes down smoothly before a peak is heard
  std::size_t next_ = 0;
  float wanted_ = 1, gain_ = 1;
};

}  // namespace vazhebaf
