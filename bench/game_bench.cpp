/*
 * Times the game inside this process, without a window: frames under a circling finger, with and
 * without a long trail and painting, then a whole playthrough, snapshots and an idle minute. The
 * benchmarks that begin with `saved(38)` play in level 39. What stands before a benchmark's timed
 * loop is preparation and is not measured.
 */
#include <benchmark/benchmark.h>

#include "hosts/desktop/painter.h"
#include "tests/play.h"

namespace vazhebaf {
namespace {

// In frames, at 60 a second: 10 * 60 * 60.
constexpr int tenMinutes = 36000;

/// Level 39, the fullest, with all its targets but the last found.
void fillLevel39(Play& play) {
  play.toLevel();
  // Stops one short so that the level is not won, which would end the play to be measured. Writing
  // `i + 1 <` also avoids an unsigned wrap if there were no targets.
  for (std::size_t i = 0; i + 1 < play.level().targets.size(); ++i) play.say(play.target(i));
}

/// One frame of a finger that goes round and round over the tiles.
void circle(App& game) {
  // Six degrees a frame make a full turn in 60 frames, about 12 units of path each.
  const double angle = radians(static_cast<double>(game.frame() * 6));
  game.input().move(0, {206 + 112 * std::sin(angle), 662 + 112 * std::cos(angle)});
  game.tick();
}

void holdForTenMinutes(Play& play) {
  fillLevel39(play);
  play.down({206, 662});
  for (int i = 0; i < tenMinutes; ++i) circle(play.game());
}

/// Gestures of a second, each with its release and reset.
void FrameOfDragging(benchmark::State& state) {
  Play play(saved(38));
  fillLevel39(play);
  App& game = play.game();
  for (auto _ : state) {
    // A cycle has 66 frames: the finger goes down at 0 and up at 60, which leaves six frames for
    // the release.
    if (game.frame() % 66 == 0) game.input().down(0, {206, 662});
    if (game.frame() % 66 == 60) game.input().up(0);
    circle(game);
  }
}
BENCHMARK(FrameOfDragging)->Unit(benchmark::kMicrosecond);

void FrameAfterTenMinutesHeld(benchmark::State& state) {
  Play play(saved(38));
  holdForTenMinutes(play);
  for (auto _ : state) circle(play.game());
}
// The fixed count keeps the trail near its ten-minute length: 2000 frames add about 33 seconds of
// holding.
BENCHMARK(FrameAfterTenMinutesHeld)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void FrameAndPaintingAfterTenMinutesHeld(benchmark::State& state) {
  Play play(saved(38));
  holdForTenMinutes(play);
  Painter painter(AssetFolder::besideProgram(), 1);
  // One painting ahead of the loop keeps the cost of the first out of the result.
  painter.paint(play.game().drawList());
  for (auto _ : state) {
    circle(play.game());
    painter.paint(play.game().drawList());
  }
}
BENCHMARK(FrameAndPaintingAfterTenMinutesHeld)->Unit(benchmark::kMicrosecond)->Iterations(300);

void AllLevels(benchmark::State& state) {
  for (auto _ : state) {
    // A new `Play` each time, so every round starts without progress; making it is part of the
    // time.
    Play play;
    playWholeGame(play);
  }
}
BENCHMARK(AllLevels)->Unit(benchmark::kMillisecond);

void MakingASnapshot(benchmark::State& state) {
  Play play(saved(38));
  fillLevel39(play);
  // Keeps the optimiser from dropping a result that nobody reads.
  for (auto _ : state) benchmark::DoNotOptimize(play.game().snapshot());
}
BENCHMARK(MakingASnapshot)->Unit(benchmark::kMicrosecond);

void LoadingASnapshot(benchmark::State& state) {
  Play play(saved(38));
  fillLevel39(play);
  const std::string snapshot = play.game().snapshot();
  // Measures parsing and restoring together. `value` throws if the snapshot is refused.
  for (auto _ : state) play.game().restore(play.game().parseSnapshot(snapshot).value());
}
BENCHMARK(LoadingASnapshot)->Unit(benchmark::kMicrosecond);

void IdleMinute(benchmark::State& state) {
  for (auto _ : state) {
    Play play(saved(38));
    play.toLevel().setClock(5, static_cast<int>(state.range(0)));
    // Forgets the writes made on the way to the level, so the counter holds just those of the idle
    // minute.
    play.disk.writes.clear();
    play.frames(3600);
    state.counters["disk writes"] = static_cast<double>(play.disk.writes.size());
  }
}
// Runs once from each of the two clock minutes. The counter is assigned and not added up, so it
// tells of one round.
BENCHMARK(IdleMinute)->ArgName("minute")->Arg(9)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vazhebaf
