#pragma once

namespace vazhebaf {

/// Turns a host's own rhythm, whatever its display's rate, into 60 frames a second.
class FramePacer {
 public:
  static constexpr double frameMs = 1000.0 / 60;

  /// How many frames to run at this time. The time lost in a stall stays lost.
  int framesDue(double nowMs) {
    if (nowMs - nextMs_ > 2 * frameMs) nextMs_ = nowMs;
    int frames = 0;
    for (; nowMs >= nextMs_ - slackMs; nextMs_ += frameMs) ++frames;
    return frames;
  }

  double nextFrameMs() const { return nextMs_; }

 private:
  /// A frame may run this early, so that jitter on a 60 Hz display does not give none now and two next time.
  static constexpr double slackMs = 3;

  double nextMs_ = -1e9;
};

}  // namespace vazhebaf
