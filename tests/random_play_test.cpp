// A million frames of two restless fingers, with jumps of the clock and restarts.

#include <cstdio>

#include "tests/testing.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
// A sanitizer ends the process without throwing, so the catch in the test would not see it; this
// callback is the way to get the script printed then.
#define ON_SANITIZER_DEATH(callback) __sanitizer_set_death_callback(callback)
#endif
#endif
#ifndef ON_SANITIZER_DEATH
// Without the sanitizer the call expands to nothing.
#define ON_SANITIZER_DEATH(callback)
#endif

namespace vazhebaf {
namespace {

/// One run of the monkey is short, so that the script that reproduces it is too.
constexpr int framesPerRun = 5000;
constexpr int runsPerShare = 25;
// 8 shares of 25 runs of 5000 frames make the 1,000,000 frames. Each share is a test of its own,
// so the shares can run side by side.
constexpr int shares = 8;

class Monkey {
 public:
  // The frame callback and current_ both hold the address of this object, so a Monkey must stay
  // where it was built and not be copied.
  explicit Monkey(std::uint32_t seed) : random_(seed), play_(startingFiles(), seed) {
    play_.afterFrame = [this] { checkFrame(); };
    current_ = this;
  }
  ~Monkey() { current_ = nullptr; }

  // Frames are counted by checkFrame(), not here, so a run may overshoot by the frames of its last
  // action. Winning a level at the end shows that the random play has left the game usable.
  void run() {
    while (frames_ < framesPerRun) act();
    // From wherever it stops: in the game as it runs, or after a restart.
    if (oneIn(2)) play_.restart();
    winNextLevel(play_);
  }

  // Static and without parameters, as the sanitizer's callback has to be; it finds the script
  // through current_ and prints nothing between two runs.
  static void printScript() {
    if (current_) std::fprintf(stderr, "To reproduce, run with bash:\n%sstate\nEND\n", current_->play_.script.c_str());
  }

 private:
  bool oneIn(int count) { return random_.whole(1, count) == 1; }

  // The list must not be empty, or the range would be 0 to -1. The result refers into the list, so
  // the list has to outlive it.
  template <class List>
  const auto& anyOf(const List& list) {
    return list[random_.whole(0, static_cast<int>(list.size()) - 1)];
  }

  // Half of the runs start from a chosen progress, the others from any value between 0 and 99.
  Files startingFiles() {
    const std::vector<int> interesting{0, 8, 9, 29, 38, 59, 98, 99};
    const int progress = oneIn(2) ? anyOf(interesting) : random_.whole(0, 99);
    return saved(progress, random_.whole(0, 80));
  }

  // Prefers places that react: two thirds of the calls hit a region if there is one, and half of
  // the rest an object. The remaining points may lie outside the picture, as both ranges begin at
  // -20.
  Point somewhere() {
    const World& world = play_.game().world();
    if (!world.regions.empty() && !oneIn(3)) return anyOf(world.regions).box.centre();
    if (!world.instances.empty() && oneIn(2)) return anyOf(world.instances)->box().centre();
    const int x = random_.whole(-20, 432);
    return {static_cast<double>(x), static_cast<double>(random_.whole(-20, 844))};
  }

  std::string someWord() {
    const LevelRecord& level = play_.level();
    if (!level.extras.empty() && oneIn(3)) return anyOf(level.extras);
    if (!level.repeat_only.empty() && oneIn(6)) return anyOf(level.repeat_only);
    return anyOf(level.targets).word;
  }

  // Of 200 choices, 1 restarts, 3 set the clock, 56 spell a word, 40 tap, 20 press, 20 move and 60
  // release. Outside a level the 56 become taps, because the word branch is then skipped.
  void act() {
    const int finger = random_.whole(0, 1);
    const int choice = random_.whole(0, 199);
    if (choice == 0 || play_.game().ended()) {
      play_.restart();
    } else if (choice < 4) {
      const int day = random_.whole(4, 6);
      // Minute 10 is one of those that open the coin offer, so it is drawn far more often than
      // chance would.
      play_.setClock(day, oneIn(2) ? 10 : random_.whole(0, 59));
    } else if (choice < 60 && levelOf(play_.game().room()) != 0) {
      play_.drag(someWord());
      if (oneIn(4)) play_.tap(somewhere(), 1);  // just before the release
      play_.up();
    } else if (choice < 100) {
      play_.tap(somewhere(), finger);
    } else if (choice < 120) {
      play_.down(somewhere(), finger);
    } else if (choice < 140) {
      play_.move(somewhere(), finger);
    } else {
      play_.up(finger);
    }
    // A wait of 0 puts two actions into the same frame; the rare long one lets animations and
    // timers run out.
    play_.frames(random_.whole(0, oneIn(12) ? 120 : 10));
  }

  // Called after each frame through afterFrame. Its exceptions pass through the Play call that ran
  // the frame and end the run.
  void checkFrame() {
    ++frames_;
    if (play_.globals().Coin < 0) throw std::runtime_error("the coins are negative");
    const int progress = storedProgress(play_);
    if (progress < progress_) throw std::runtime_error("the progress fell");
    progress_ = progress;
    // The two counts are added as numbers, so two copies of the same panel fail as well as two
    // different ones.
    if (play_.hasRegion(key::closeCoins) + play_.count("objTkavel") + play_.count("objPauseMenu") > 1) {
      throw std::runtime_error("two panels are open");
    }
  }

  static inline const Monkey* current_ = nullptr;
  // Has to be declared before play_, because startingFiles() draws from it while play_ is being
  // constructed.
  Random random_;
  Play play_;
  int frames_ = 0;
  int progress_ = 0;
};

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, BreaksNothingAndLeavesTheNextLevelWithinReach) {
  ON_SANITIZER_DEATH(Monkey::printScript);
  for (int run = 0; run < runsPerShare; ++run) {
    // Gives each run its own seed from 0 to 199: share 3, run 4 has 3 * 25 + 4 = 79.
    const int seed = GetParam() * runsPerShare + run;
    // Built outside the try block, so that it is still alive when the handler prints its script.
    Monkey monkey(seed);
    try {
      monkey.run();
    } catch (const std::exception& error) {
      Monkey::printScript();
      FAIL() << "seed " << seed << ": " << error.what();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Share, RandomPlay, testing::Range(0, shares));

}  // namespace
}  // namespace vazhebaf
