#pragma once

#include <algorithm>
#include <vector>

#include "engine/host.h"

namespace vazhebaf {

/// Starts and stops sounds. What is playing is counted in frames, so the game is the same with no audio device.
class Sounds {
 public:
  struct Voice {
    const Sound* sound;
    bool loop;
    int framesLeft;
  };

  explicit Sounds(Host& host) : host_(host) {}

  void play(const Sound& sound) { start(sound, false); }
  void loop(const Sound& sound) { start(sound, true); }
  /// Stops every playing instance of the sound.
  void stop(const Sound& sound) {
    if (std::erase_if(voices_, [&](const Voice& voice) { return voice.sound == &sound; }) > 0) host_.stop(sound);
  }
  bool playing(const Sound& sound) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& voice) { return voice.sound == &sound; });
  }
  const std::vector<Voice>& voices() const { return voices_; }

  /// Lets one frame pass.
  void advance() {
    for (Voice& voice : voices_) voice.framesLeft -= voice.loop ? 0 : 1;
    std::erase_if(voices_, [](const Voice& voice) { return voice.framesLeft <= 0; });
  }

 private:
  void start(const Sound& sound, bool loop) {
    voices_.push_back({&sound, loop, sound.frames});
    host_.play(sound, loop);
  }

  Host& host_;
  std::vector<Voice> voices_;
};

}  // namespace vazhebaf
