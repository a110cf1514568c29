/*
 * Checks touch input, room changes, modal messages, storage, the archive's reals and the frame
 * pacer. The touch tests drive an Input directly: down, move and up take effect when frame() next
 * samples them against the regions. The tests of rooms and messages run a whole game through Play,
 * whose touches likewise wait for a frame. The storage test uses a store that records write
 * attempts, even those it refuses, so that it can check their order and number.
 */
#include "engine/frame_pacer.h"
#include "tests/testing.h"

namespace vazhebaf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public testing::Test {
 protected:
  /// The frame's key events: + for a press, = for a hold, - for a release.
  std::string frame() {
    input.sample(regions);
    const Keys& keys = input.keys();
    return std::string(keys.pressed.size(), '+') + std::string(keys.held.size(), '=') +
           std::string(keys.released.size(), '-');
  }

  static constexpr Point inside{20, 20}, inTwin{120, 20}, outside{200, 200};
  std::vector<Region> regions{{7, {10, 10, 40, 40}}, {7, {110, 10, 40, 40}}};
  Input input;
};

// Both events come before the first sample. The release has to wait for the second one, or a game
// that looks once a frame would miss the tap.
TEST_F(Touches, ATouchBetweenTwoFramesIsHeldForOneAndReleasedInTheNext) {
  input.down(0, inside);
  input.up(0);
  EXPECT_EQ(frame(), "+=");
  EXPECT_TRUE(input.finger().pressed && input.finger().held && !input.finger().released);
  EXPECT_EQ(frame(), "-");
  EXPECT_TRUE(!input.finger().held && input.finger().released);
  EXPECT_EQ(frame(), "");
}

TEST_F(Touches, ARegionIsHeldOnlyByATouchThatBeganInItAndStayed) {
  input.down(0, outside);
  EXPECT_EQ(frame(), "");
  input.move(0, inside);
  EXPECT_EQ(frame(), "");
  regions.push_back({8, screen});  // appears under the finger
  EXPECT_EQ(frame(), "");
  regions.pop_back();

  input.down(1, inside);
  EXPECT_EQ(frame(), "+=");
  input.move(1, outside);
  EXPECT_EQ(frame(), "-");
  // Coming back does not press again: the touch lost the region when it left.
  input.move(1, inside);
  EXPECT_EQ(frame(), "");
}

TEST_F(Touches, TwoRegionsOfOneCodeGiveOnePress) {
  input.down(0, inside);
  EXPECT_EQ(frame(), "+=");
  input.down(1, inTwin);
  EXPECT_EQ(frame(), "=");
  // The touch on the twin still holds the code, so lifting this one releases nothing.
  input.up(0);
  EXPECT_EQ(frame(), "=");
  input.up(1);
  EXPECT_EQ(frame(), "-");
}

TEST_F(Touches, ASecondTouchNeverBecomesTheFinger) {
  input.down(0, outside);
  input.down(1, inside);
  frame();
  EXPECT_EQ(input.finger().at, outside);
  input.up(0);
  frame();
  EXPECT_TRUE(input.finger().released && !input.finger().held);
  input.up(1);
  frame();
  EXPECT_FALSE(input.finger().released);
}

TEST_F(Touches, TheFingerIsSeenWhereItLandedAndWhereItLiftedAndTheNextOneAfterThat) {
  input.down(0, inside);
  input.move(0, outside);
  input.up(0);
  EXPECT_EQ(frame(), "+=");
  EXPECT_EQ(input.finger().at, inside);

  // The first touch needs two samples, one where it landed and one where it lifted. A touch that
  // lands meanwhile waits, so the third sample reports the old release together with the new
  // press.
  input.down(0, inTwin);
  frame();
  EXPECT_TRUE(input.finger().held && !input.finger().pressed && !input.finger().released);
  EXPECT_EQ(input.finger().at, outside);
  frame();
  EXPECT_TRUE(input.finger().released && input.finger().pressed);
  EXPECT_EQ(input.finger().at, inTwin);
}

TEST(Rooms, TheSecondHalfOfADoubleTapDoesNothingInTheNewRoom) {
  // The right edge of the continue button lies over a level's hint button.
  const struct {
    int framesApart;
    Point second;
    bool buys;
  } cases[] = {{2, {331, 470}, false}, {20, {355, 490}, false}, {21, {331, 470}, true}, {6, {390, 470}, true}};
  // At 20 frames and about 31 units apart the second tap is still swallowed. One frame more, or 59
  // units after 6 frames, makes it a tap of its own, and the hint takes 20 of the 50 coins.
  for (const auto& each : cases) {
    for (const bool loading : {false, true}) {
      Play play(saved(4, 50));
      // Entering the level and restarting leaves a snapshot on the disk for this pass to continue
      // from.
      if (loading) play.toLevel().restart();
      play.toMenu().tap({331, 470});
      play.frames(each.framesApart - 1);
      play.tap(each.second);
      EXPECT_EQ(play.globals().Coin, each.buys ? 30 : 50) << each.framesApart << " frames apart";
    }
  }

  // The list's buttons answer the finger, not a key code.
  Play play(saved(40));
  const Point toList{210, 165};
  play.toLevel().press(key::pause);
  play.tap(toList);
  play.frames(12);
  // This lands 13 frames after the tap and at the same place, so it must not open a level of the
  // list.
  play.down(toList);
  play.frames(30);
  EXPECT_EQ(play.room(), "rmMa");
  play.tap(toList);
  EXPECT_EQ(play.room(), "rmM3");
}

TEST(Rooms, ATouchFromAnEarlierRoomDoesNothingMore) {
  Play play(saved(40));
  play.toLevel().press(key::pause);
  play.down(play.regionOf(key::pauseToList).centre());
  play.frames(60);
  EXPECT_EQ(play.room(), "rmMa");
  // The finger that chose the list was never lifted, so sliding it onto a level's button must not
  // count as a touch there.
  play.move(play.the("objBtnM3").box().centre());
  play.frames(5);
  EXPECT_EQ(play.room(), "rmMa");
}

TEST(Messages, AModalOneStopsTheFramesAndSwallowsTheTouchThatDismissesIt) {
  Play play;
  play.toMenu().press(key::online);
  const std::int64_t frame = play.game().frame();
  play.frames(500);
  EXPECT_EQ(play.game().frame(), frame);
  EXPECT_TRUE(play.picture(sprMessageModal) && play.text(play.message()));

  play.down(play.regionOf(key::help).centre());
  play.frames(20);
  EXPECT_EQ(play.message(), "");
  EXPECT_EQ(play.room(), "rmMenu");
}

TEST(Storage, WritesOnlyChangesAndTheCoinsFirst) {
  // The board names the coins as the file to be written before it, whatever the order of the
  // saves.
  static constexpr File coins{"coins"}, board{"board", &coins};
  WatchedStore store;
  Storage storage(store);
  storage.save(board, "first");
  storage.save(board, "second");
  storage.save(coins, "20");
  storage.flush();
  EXPECT_THAT(store.writes, ElementsAre("coins", "board"));
  EXPECT_EQ(store.files["board"], "second");

  store.writes.clear();
  storage.save(coins, "20");
  storage.flush();
  EXPECT_THAT(store.writes, IsEmpty());

  // A refused write is not tried again in each frame, so 100 frames give one attempt. The board
  // waits behind the coins, and load answers with the text not yet written.
  store.unwritable = {"coins"};
  for (int frame = 0; frame < 100; ++frame) {
    storage.save(coins, "40");
    storage.save(board, "third");
    storage.flush();
  }
  EXPECT_THAT(store.writes, ElementsAre("coins"));
  EXPECT_EQ(storage.load(coins), "40");

  store.unwritable.clear();
  for (int frame = 0; frame < 300; ++frame) storage.flush();
  EXPECT_EQ(store.files, (Files{{"coins", "40"}, {"board", "third"}}));
}

TEST(Archive, BringsRealsBackBitForBit) {
  std::vector<double> reals{0, -3, 1e-300, -0.1, std::nextafter(1.0, 2.0), std::nextafter(2.0, 1.0), 718.0000244140625};
  Random random(1);
  for (int i = 0; i < 10000; ++i) reals.push_back(random.real(-1, 1) * (i % 2 ? 3.1 : 999.9));
  for (double real : reals) {
    std::string line;
    Archive::writing(line).real("x", real, -1e3, 1e3);
    // Starts at a value that is not among the listed reals, so a read that changes nothing cannot
    // pass for one of them.
    double back = 1;
    Archive::reading(line).real("x", back, -1e3, 1e3);
    ASSERT_EQ(back, real) << line;
  }
}

TEST(FramePacer, GivesSixtyFramesASecondOnAnyDisplayAndNoBurstAfterAStall) {
  for (const int hertz : {30, 60, 90, 120, 144}) {
    FramePacer pacer;
    int frames = 0;
    for (int i = 0; i < 10 * hertz; ++i) {
      const int due = pacer.framesDue(i * 1000.0 / hertz + i % 3 - 1);
      ASSERT_TRUE(hertz != 60 || due == 1) << "jitter made a frame stumble";
      frames += due;
    }
    EXPECT_NEAR(frames, 600, 1) << hertz << " Hz";
    // About five seconds have passed since the last call, yet one frame is due and not the 300
    // missed.
    EXPECT_EQ(pacer.framesDue(15000), 1);
  }
}

}  // namespace
}  // namespace vazhebaf
