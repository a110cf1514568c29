/*
 * Drives a game frame by frame through Play and checks what surrounds the levels: the logo, the
 * menu, the music switch, the list of levels and the end of the game. Each case builds its own
 * Play, either a new player's or one started from saved(progress, coins), so nothing carries over
 * between cases. From there it walks to a screen, touches regions by key or instances by their
 * boxes, and compares the outcome. Delays are exact frame counts that run from the last call, so
 * an extra frames() in front of a framesUntilRoom() shifts the expected number.
 */
#include "core/style.h"
#include "shell/music.h"
#include "shell/store_links.h"
#include "tests/testing.h"

namespace vazhebaf {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

TEST(StartUp, TheLogoGivesWayToTheMenuOfANewPlayer) {
  Play play;
  EXPECT_EQ(play.room(), "rmLogo");
  EXPECT_EQ(play.framesUntilRoom(rmMenu), 80);
  EXPECT_TRUE(play.picture(sprRoomLogo)) << "a new room is first drawn in the next frame";
  play.frames(1);
  EXPECT_EQ(play.tune(), "snMmenu");
  ASSERT_TRUE(play.text("15"));
  EXPECT_EQ(*play.text("15"), font1.text("15", {50, 130}, olive, Align::Left));
  // Superset, so the menu may have further regions, but each key listed here must sit at exactly
  // this box.
  EXPECT_THAT(play.game().world().regions, IsSupersetOf(std::vector<Region>{{50, {85, 155, 230, 110}},
                                                                            {51, {138, 298, 120, 40}},
                                                                            {52, {340, 346, 40, 40}},
                                                                            {53, {340, 416, 40, 40}},
                                                                            {54, {340, 488, 40, 40}},
                                                                            {55, {310, 596, 80, 85}},
                                                                            {56, {310, 718, 80, 85}},
                                                                            {57, {12, 356, 40, 40}}}));
}

// A delay of 0 means that the room has already changed by the time press() returns, with no frame
// left to wait for.
TEST(Menu, EachScreenOpensAndLeadsBackAfterItsDelay) {
  const struct {
    int key, delay;
    RoomId room;
    Region back;
    int backDelay;
  } cases[] = {{key::list, 11, rmMa, {120, {352, 8, 50, 50}}, 9},
               {key::about, 0, rmAbout, {49, {350, 18, 40, 40}}, 0},
               {key::help, 0, rmHelp, {120, {352, 8, 50, 50}}, 9},
               {key::coinRoom, 9, rmBuyCoin, {88, {350, 150, 60, 60}}, 11}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.key);
    Play play;
    play.toMenu().press(each.key);
    EXPECT_TRUE(play.hears(snBtn));
    EXPECT_EQ(play.framesUntilRoom(each.room), each.delay);
    play.frames(20);
    // The list is silent, while the other three screens keep the menu's tune.
    EXPECT_EQ(play.tune(), each.room == rmMa ? "" : "snMmenu");
    EXPECT_EQ(play.text("1.0.6") != nullptr, each.room == rmAbout);
    EXPECT_EQ(play.regionOf(each.back.key), each.back.box);
    play.press(each.back.key);
    EXPECT_TRUE(play.hears(snBtn));
    EXPECT_EQ(play.framesUntilRoom(rmMenu), each.backDelay);
  }
}

// The list, asked for first, would need 11 frames. The level must still come first, after 9 frames
// for start and at once for continue, so an earlier request does not block a later, quicker one.
TEST(Menu, StartWaitsNineFramesAndContinueNone) {
  for (const auto& [button, delay] : {std::pair{key::start, 9}, {key::proceed, 0}}) {
    Play play;
    play.toMenu().press(key::list);  // slower than either
    play.press(button);
    EXPECT_EQ(play.framesUntilRoom(rmM(1)), delay);
    EXPECT_THAT(play.tune(), testing::MatchesRegex("snM[1-7]"));
  }
}

// 69 and 70 are the two sides of the boundary at which the excuse changes.
TEST(Menu, TheOnlineButtonExcusesItselfAndTheStoreButtonOpensTheStore) {
  for (const auto& [progress, excuse] : {std::pair{69, "این قابلیت از مرحله 50 به بعد در دسترس خواهد بود"},
                                         {70, "خطایی رخ داده است.  چند لحظه دیگر دوباره امتحان کنید"}}) {
    Play play(saved(progress));
    play.toMenu().press(key::store);
    EXPECT_THAT(play.host.opened, ElementsAre(ownStorePage));
    play.press(key::online);
    EXPECT_EQ(play.message(), excuse);
    // The button's sound is held back while the message is up and is heard after it is dismissed.
    EXPECT_FALSE(play.hears(snBtn));
    play.dismiss();
    EXPECT_TRUE(play.hears(snBtn));
  }
}

// A press counts as the second one only if the prompt is on the screen. The press after 5 frames
// comes before the prompt, so it does not end the game, and the one after the prompt has gone
// merely asks again.
TEST(Menu, ExitNeedsASecondPressWhileThePromptIsShown) {
  Play play;
  play.toMenu().press(key::exit);
  play.frames(5);
  play.press(key::exit);
  EXPECT_EQ(play.framesUntilShown("objText3"), 10);
  EXPECT_EQ(play.framesUntilGone("objText3"), 60);
  play.press(key::exit);
  play.frames(10);
  EXPECT_FALSE(play.game().ended());
  play.press(key::exit);
  EXPECT_TRUE(play.game().ended());
}

TEST(Menu, TheMascotBlinksAndTheBirdFliesAway) {
  Play play;
  play.toMenu();
  // Counts the frames until the mascot's picture shows the given frame: 1 is reached after 49
  // frames, 0 again 8 later, and 1 once more after 55.
  const auto eyes = [&](int frame) { return play.framesUntil([&] { return play.picture(sprDuvo)->frame == frame; }); };
  EXPECT_EQ(eyes(1), 49);
  EXPECT_EQ(eyes(0), 8);
  const Box bird = play.the("objBird").box();
  EXPECT_EQ(eyes(1), 55);
  // The 55 frames spent waiting for the eyes belong to the flight too. The total fits a bird that
  // moves left one pixel a frame until its right edge passes 0: at x 100 with a width of 40 it
  // would take 140 frames.
  EXPECT_EQ(55 + play.framesUntilGone("objBird"), bird.x + bird.width);
  EXPECT_TRUE(play.picture(sprShining));
}

TEST(Music, TheSwitchMutesTheLevelsButNotTheMenu) {
  Play play;
  // The finger goes down and stays down until up() below, so it still rests there when the switch
  // is replaced by its other form 9 frames later.
  play.toLevel().down(play.regionOf(key::mute).centre());
  play.frames(1);
  EXPECT_EQ(play.tune(), "");
  EXPECT_EQ(play.framesUntilShown("objBtnSnOff"), 9);
  play.frames(20);
  EXPECT_TRUE(play.globals().Mut) << "a slow tap pressed the new switch too";
  play.up();

  // The mute must outlast the change of room: level 2 starts silent with the switch already off,
  // yet the menu plays its tune regardless.
  play.win();
  play.framesUntilRoom(rmM(2));
  EXPECT_EQ(play.tune(), "");
  EXPECT_EQ(play.count("objBtnSnOff"), 1);
  play.press(key::pause);
  play.press(key::pauseToMenu);
  EXPECT_EQ(play.toMenu().tune(), "snMmenu");
  play.lookAround();

  play.toLevel().press(key::mute);
  EXPECT_THAT(play.tune(), testing::MatchesRegex("snM[1-7]"));
  EXPECT_EQ(play.framesUntilShown("objBtnSn"), 9);
}

// Each of the first six tracks has one chance in six, thrown anew if the tracks before it failed,
// and the seventh takes what is left. Track 2 thus gets 5/6 * 1/6 = 13.9 percent and track 7 gets
// (5/6)^6 = 33.5. Over 20000 starts the widest standard deviation is about 0.33 points, so the
// tolerance of 1 is some three of them.
TEST(Music, EachTrackGetsAFreshThrowOfTheDie) {
  constexpr int starts = 20000;
  Play play;
  std::map<std::string, int> chosen;
  for (int i = 0; i < starts; ++i) {
    scMusic(play.game());
    ++chosen[play.tune()];
  }
  const double percents[] = {16.7, 13.9, 11.6, 9.6, 8.0, 6.7, 33.5};
  for (int track = 0; track < 7; ++track) {
    EXPECT_NEAR(chosen["snM" + std::to_string(track + 1)] * 100.0 / starts, percents[track], 1);
  }
}

TEST(LevelList, ThreePagesHoldTheButtonsInReadingOrderWithCoversOverTheUnwon) {
  constexpr int progress = 40;
  Play play(saved(progress));
  play.toMenu().press(key::list);
  int level = 1;
  for (const RoomId page : {rmMa, rmMb, rmMc}) {
    EXPECT_EQ(play.framesUntilRoom(page), page == rmMa ? 11 : 9);
    play.lookAround();
    // The level number runs on across the pages, while last starts afresh on each one, as an empty
    // box at the right edge that the first button passes.
    for (Box last{screen.width, 0, 0, 0}; play.count("objBtnM" + std::to_string(level)) > 0; ++level) {
      const Box box = play.the("objBtnM" + std::to_string(level)).box();
      EXPECT_TRUE(box.width >= 48 && box.height >= 48);
      // Reading order is from right to left: a button lies either below the previous one or in the
      // same row, wholly to its left.
      EXPECT_TRUE(box.y >= last.y + last.height || (box.y == last.y && box.x + box.width <= last.x)) << level;
      for (const Region& region : play.game().world().regions) EXPECT_FALSE(region.box.overlaps(box)) << level;
      const std::string cover = "objLock" + std::to_string(level);
      EXPECT_TRUE(level <= progress ? play.count(cover) == 0 : play.the(cover).box() == box) << level;
      last = box;
    }
    EXPECT_EQ(play.hasRegion(key::lastPage), page != rmMa);
    if (page != rmMc) play.press(key::nextPage);
  }
  // The loop stops one past the last button, so 101 means 100 levels.
  EXPECT_EQ(level, 101);
  EXPECT_FALSE(play.hasRegion(key::nextPage));
  for (const RoomId page : {rmMb, rmMa}) {
    play.press(key::lastPage);
    EXPECT_EQ(play.framesUntilRoom(page), 9);
    play.lookAround();
  }
}

TEST(LevelList, OnlyWonLevelsAndTheFirstOpen) {
  for (const auto& [progress, open] : {std::pair{0, 1}, {7, 7}}) {
    Play play(saved(progress));
    play.toMenu().press(key::list);
    play.framesUntilRoom(rmMa);
    // The finger lands on a locked level and rests there for 10 frames, leaving a dot in each but
    // opening nothing. Sliding on to an open level, without lifting, then opens it in one frame.
    play.down(play.the("objBtnM" + std::to_string(open + 1)).box().centre());
    play.frames(10);
    EXPECT_EQ(play.count("objDot2"), 10);
    play.move(play.the("objBtnM" + std::to_string(open)).box().centre());
    EXPECT_EQ(play.framesUntilRoom(rmM(open)), 1);
  }
}

TEST(EndOfGame, PaysOnceAndContinuingKeepsLaterCoins) {
  Play play(saved(99, 0));
  play.toLevel().win();
  play.framesUntilRoom(rmEnd);
  // 205 is the 5 for a first win plus 200 for reaching the end, starting from 0 coins.
  EXPECT_EQ(play.disk.files["Gcoin.ini"], coinText(205));
  EXPECT_TRUE(play.hears(snTashvig));
  EXPECT_EQ(play.count("objPaperRain"), 1);
  EXPECT_EQ(play.regionOf(key::backAtOnce), (Box{130, 570, 160, 80}));
  play.press(key::backAtOnce);
  EXPECT_EQ(play.room(), "rmMenu");
  EXPECT_FALSE(play.hears(snTashvig) || play.host.started.contains(&snTashvig));
  EXPECT_EQ(play.globals().Lock, 100);

  play.press(key::wheel);
  play.press(key::spin);
  play.toMenu().press(key::proceed);
  EXPECT_EQ(play.room(), "rmEnd");
  // The spin added 20 to the 205. A second payment of the 200 would give 425, and going back to an
  // older balance would lose the 20.
  EXPECT_EQ(play.globals().Coin, 225);
  EXPECT_EQ(play.count("objPaperRain"), 0);
  EXPECT_FALSE(play.hears(snTashvig));
}

}  // namespace
}  // namespace vazhebaf
