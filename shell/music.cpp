#include "shell/music.h"

namespace vazhebaf {
namespace {

constexpr const Sound* levelTracks[] = {&snM1, &snM2, &snM3, &snM4, &snM5, &snM6, &snM7};

}  // namespace

void scMusicStop(Game& game) {
  for (const Sound* track : levelTracks) game.sounds().stop(*track);
  game.sounds().stop(snMmenu);
}

void scMusic(Game& game) {
  if (game.globals().Mut) return;
  scMusicStop(game);
  // Each of the first six gets a throw of the die in turn, which leaves the seventh about a third of the time.
  int track = 0;
  while (track < 6 && game.random().whole(0, 5) != track) ++track;
  game.sounds().loop(*levelTracks[track]);
}

}  // namespace vazhebaf
