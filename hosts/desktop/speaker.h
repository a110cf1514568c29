#pragma once

#include <SDL_mixer.h>

#include <map>

#include "hosts/desktop/asset_folder.h"
#include "hosts/desktop/handle.h"
#include "hosts/desktop/limiter.h"

namespace vazhebaf {

/// Plays the game's sounds. With no audio device it says so once and stays silent.
class Speaker {
 public:
  /// Throws if a sound cannot be loaded.
  explicit Speaker(AssetFolder assets);
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  bool working() const { return working_; }
  /// A tune takes the place of the one that is playing.
  void play(const Sound& sound, bool loop);
  void stop(const Sound& sound);

 private:
  AssetFolder assets_;
  bool working_ = false;
  std::map<const Sound*, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;
  Handle<Mix_Music, Mix_FreeMusic> tune_;
  const Sound* tunePlaying_ = nullptr;
  Limiter limiter_;  ///< belongs to the audio thread
};

}  // namespace vazhebaf
