/*
 * Plays effects from memory, where they are all loaded at the start, and one tune at a time,
 * loaded when it is played. If audio cannot be opened, playing, stopping and destruction return at
 * once. The mixed output passes through the limiter in a callback on the audio thread.
 */
#include "hosts/desktop/speaker.h"

#include <SDL.h>

#include <cstdio>

namespace vazhebaf {
namespace {

constexpr int channels = 16;

template <class Loaded>
Loaded* loadedOrThrow(Loaded* loaded, const std::string& path) {
  if (!loaded) throw std::runtime_error("cannot load " + path + ": " + Mix_GetError());
  return loaded;
}

void limit(void* limiter, Uint8* mix, int bytes) {
  // SDL gives the length in bytes, the limiter takes samples: 4096 bytes are 2048 of them.
  static_cast<Limiter*>(limiter)->apply({reinterpret_cast<Sint16*>(mix), bytes / sizeof(Sint16)});
}

}  // namespace

Speaker::Speaker(AssetFolder assets) : assets_(std::move(assets)) {
  working_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  if (!working_) {
    std::fprintf(stderr, "vazhebaf: playing without sound: %s\n", SDL_GetError());
    return;
  }
  Mix_AllocateChannels(channels);
  // The volume is lowered before mixing, because the limiter sees the sum only after SDL has
  // clipped it.
  Mix_Volume(-1, MIX_MAX_VOLUME / Limiter::headroom);
  Mix_VolumeMusic(MIX_MAX_VOLUME / Limiter::headroom);
  for (const Sound* sound : allSounds) {
    if (sound->tune) continue;
    const std::string path = assets_.sound(*sound);
    effects_[sound].reset(loadedOrThrow(Mix_LoadWAV(path.c_str()), path));
  }
  Mix_SetPostMix(limit, &limiter_);
}

Speaker::~Speaker() {
  if (!working_) return;
  // The callback goes first, since it uses the limiter. Effects and tune must be freed while the
  // mixer is still open, so they cannot wait for the members' own destructors.
  Mix_SetPostMix(nullptr, nullptr);
  effects_.clear();
  tune_.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::play(const Sound& sound, bool loop) {
  if (!working_) return;
  // SDL_mixer counts repeats after the first playing, and -1 repeats without end.
  const int repeats = loop ? -1 : 0;
  if (!sound.tune) {
    Mix_PlayChannel(-1, effects_.at(&sound).get(), repeats);
    return;
  }
  const std::string path = assets_.sound(sound);
  // The new tune is loaded before the old one is freed, so a failed load leaves the old one
  // playing.
  tune_.reset(loadedOrThrow(Mix_LoadMUS(path.c_str()), path));
  tunePlaying_ = &sound;
  Mix_PlayMusic(tune_.get(), repeats);
}

void Speaker::stop(const Sound& sound) {
  if (!working_) return;
  if (sound.tune) {
    // Freeing a tune also halts it. One that has been replaced is ignored, so that stopping it
    // does not silence its successor.
    if (tunePlaying_ == &sound) tune_.reset();
    return;
  }
  // The same effect may be sounding on several channels at once.
  for (int channel = 0; channel < channels; ++channel) {
    if (Mix_GetChunk(channel) == effects_.at(&sound).get()) Mix_HaltChannel(channel);
  }
}

}  // namespace vazhebaf
