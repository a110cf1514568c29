/*
 * Checks what pays coins apart from winning: the offer that opens at certain minutes, the coin
 * panel and coin room with their advertisement, and the daily wheel. Each test plays on a
 * simulated disk and clock, presses keys and counts frames, then compares the globals with the
 * text of the files. Time matters throughout, since presses act some frames later and the tests
 * aim other presses into that gap. Unless a test says otherwise, the player starts with 15 coins.
 */
#include "shell/rewards/objGrD.h"
#include "shell/store_links.h"
#include "tests/testing.h"

namespace vazhebaf {
namespace {

// Works on its own copy of the files and leaves the mark, the first number, at 0.
Files withTimers(Files files, int once, int day, int dailyOnce) {
  files["Ftime.ini"] = timerText(0, once, day, dailyOnce);
  return files;
}

void openCoinPanel(Play& play) {
  play.toLevel().press(key::coins);
  play.framesUntilShown("objByCoin");
}

// Starts with the offer closed, so that opening it shows in the file. Minute 10 must end as mark 1
// with the offer open after one write; minute 11 must leave the file as it was, with no write in
// 100 frames.
TEST(Timers, SixMinutesOfTheHourOpenTheOfferWithOneWrite) {
  // Maps the minute to the mark that is stored for it. The sixth mark belongs to minute 1, not to
  // minute 0.
  const std::map<int, int> marks{{10, 1}, {20, 2}, {30, 3}, {40, 4}, {50, 5}, {1, 6}};
  for (int minute = 0; minute < 60; ++minute) {
    Play play(withTimers({}, 0, 5, 0));
    play.setClock(5, minute);  // from the first frame, before any room has read the file
    play.frames(100);
    const bool mark = marks.contains(minute);
    EXPECT_EQ(play.disk.files["Ftime.ini"], timerText(mark ? marks.at(minute) : 0, mark, 5, 0)) << minute;
    EXPECT_EQ(play.disk.writes.size(), mark) << minute;
  }
}

TEST(Timers, ANewDayOpensTheWheelInTheMenuOnly) {
  // The wheel is already used up for day 31, and the clock first stays on that day.
  Play play(withTimers({}, 1, 31, 0));
  play.setClock(31, 5);
  play.toMenu().press(key::wheel);
  EXPECT_EQ(play.message(), "گردونه شانس هر روز یک بار فعال میشود");
  EXPECT_TRUE(play.picture(sprGargooneBtnOff));

  // The day goes from 31 to 1, so a new day has to be told by a different number and not by a
  // greater one.
  play.toLevel().setClock(1, 5);
  play.frames(300);
  EXPECT_EQ(play.message(), "");
  // 300 frames in the level have not opened the wheel; going back to the menu does.
  EXPECT_EQ(play.globals().DOnce, 0);
  play.press(key::pause);
  play.press(key::pauseToMenu);
  play.toMenu();
  EXPECT_EQ(play.disk.files["Ftime.ini"], timerText(0, 1, 1, 1));
  EXPECT_TRUE(play.picture(sprGargooneBtn));
}

TEST(CoinButton, SparklesAndOpensAPanelThatRefusesPause) {
  Play play;
  play.toLevel();
  EXPECT_EQ(7 + play.framesUntilShown("objShine"), 100);
  EXPECT_EQ(play.framesUntilGone("objShine"), 11);
  // The 11 frames for which it was visible count too: 120 frames lie between the start of one
  // sparkle and the start of the next.
  EXPECT_EQ(11 + play.framesUntilShown("objShine"), 120);

  play.press(key::coins);
  play.frames(4);
  play.press(key::coins);
  // Counted from the second press, which came while the first was still waiting to open the panel.
  EXPECT_EQ(play.framesUntilShown("objByCoin"), 9);
  EXPECT_FALSE(play.globals().bazi);
  EXPECT_EQ(play.regionOf(key::closeCoins), (Box{355, 49, 45, 45}));
  EXPECT_EQ(play.regionOf(key::freeCoins), (Box{80, 521, 270, 50}));
  play.press(key::pause);
  EXPECT_EQ(play.count("objPauseMenu"), 0);
  // The refused pause puts up a text instead, which goes away by itself.
  EXPECT_EQ(play.framesUntilGone("objTxt"), 45);

  play.press(key::closeCoins);
  EXPECT_EQ(play.framesUntilGone("objByCoin"), 11);
  EXPECT_FALSE(play.hasRegion(key::closeCoins) || play.hasRegion(key::freeCoins));
  play.press(key::coins);
  // Comes before the panel has opened. The pause must win and the pending panel must be dropped,
  // as 20 frames are more than the 9 it needs.
  play.press(key::pause);
  play.frames(20);
  EXPECT_EQ(play.count("objPauseMenu"), 1);
  EXPECT_EQ(play.count("objByCoin"), 0);
}

TEST(FreeCoins, TheAdvertisementPaysFiveInALevelAndClosesTheOffer) {
  Play play;
  openCoinPanel(play);
  play.press(key::freeCoins);
  EXPECT_EQ(play.framesUntilShown("objTkavel"), 9);
  EXPECT_EQ(play.the("objKavel").position(), (Point{60, 150}));
  EXPECT_EQ(play.regionOf(key::advertLink), (Box{60, 630, 270, 130}));
  play.press(key::advertLink);
  play.tap(play.the("objPs").box().centre());  // the same key code
  EXPECT_THAT(play.host.opened, testing::ElementsAre(advertisedStorePage, advertisedStorePage));
  // The frames of the press and the tap belong to the 890 that the advertisement lasts. Play is
  // allowed again when bazi turns true.
  EXPECT_EQ(2 + play.framesUntil([&] { return play.globals().bazi; }), 890);
  EXPECT_EQ(play.count("objKavel") + play.count("objPauseMenu"), 0);
  EXPECT_EQ(play.framesUntilShown("objAdd5"), 2);
  // The offer, the second number, is now 0, while the daily wheel is untouched.
  EXPECT_EQ(play.disk.files["Ftime.ini"], timerText(0, 0, 5, 1));
  play.framesUntil([&] { return play.globals().Coin == 20; });
  EXPECT_EQ(play.framesUntilGone("objAdd5"), 30);
  EXPECT_EQ(play.disk.files["Gcoin.ini"], coinText(20));
  // In a level that has not been won before, the payment also goes into the snapshot.
  EXPECT_THAT(play.disk.files["save.ini"], testing::HasSubstr("Coin:20"));

  play.press(key::coins);
  play.frames(10);
  // The offer is used up, so this gives a message that does not block play, and no advertisement.
  play.press(key::freeCoins);
  play.frames(20);
  EXPECT_EQ(play.message(), "جهت استفاده مجدد از تبلیغات باید دقایقی صبر کنید");
  EXPECT_FALSE(play.game().message()->modal);
  EXPECT_EQ(play.count("objTkavel"), 0);
}

TEST(FreeCoins, OnAReplayTheyArePaidButTakeNoSnapshot) {
  // With progress 5, level 2 has been won already and opening it from the list is a replay.
  Play play(saved(5));
  play.toMenu().press(key::list);
  play.framesUntilRoom(rmMa);
  play.tap(play.the("objBtnM2").box().centre());
  play.press(key::coins);
  play.frames(10);
  play.press(key::freeCoins);
  // Longer than the 890 frames of the advertisement, so the reward has been paid by then.
  play.frames(1000);
  EXPECT_EQ(play.disk.files["Gcoin.ini"], coinText(20));
  EXPECT_FALSE(play.disk.files.contains("save.ini"));
}

TEST(FreeCoins, ACloseThatIsPendingWhenTheAdvertisementStartsIsDropped) {
  // Closing takes 11 frames and the advertisement starts after 9. Both waits therefore put the
  // press before the start and its effect after it.
  for (const int wait : {0, 7}) {
    Play play;
    openCoinPanel(play);
    play.press(key::freeCoins);
    play.frames(wait);
    play.press(key::closeCoins);
    play.frames(100);
    // The advertisement still holds the game after 100 frames. Had the close gone through, play
    // would be allowed again.
    EXPECT_FALSE(play.globals().bazi);
    play.frames(900);
    EXPECT_EQ(play.globals().Coin, 20);
  }
}

TEST(FreeCoins, TheCoinButtonPressedAsTheAdvertisementEndsDoesNotBlockPause) {
  Play play;
  openCoinPanel(play);
  play.press(key::freeCoins);
  play.frames(890);
  play.press(key::coins);  // acts between the advertisement's end and the reward
  play.frames(200);
  // Fails if the late press has left the game believing that a coin panel is open.
  play.press(key::pause);
  EXPECT_EQ(play.count("objPauseMenu"), 1);
}

TEST(CoinRoom, PaysOnceEvenIfThePlayerContinuesAtOnce) {
  Play play;
  play.toLevel().restart().toMenu().press(key::coinRoom);
  play.framesUntilRoom(rmBuyCoin);
  EXPECT_FALSE(play.regionOf(key::closeCoins).overlaps(play.regionOf(key::leaveCoinRoom)));
  // The box is where the link to the store lies once the advertisement is up.
  EXPECT_FALSE(play.regionOf(key::freeCoins).overlaps({60, 630, 270, 130})) << "a double tap would open the store";
  play.press(key::freeCoins);
  EXPECT_EQ(play.framesUntilRoom(rmMenu), 901);
  EXPECT_EQ(play.globals().Coin, 20);
  play.press(key::proceed);  // before the coin keeper has written
  play.frames(300);
  EXPECT_EQ(play.globals().Coin, 20);
  EXPECT_EQ(play.disk.files["Gcoin.ini"], coinText(20));
}

TEST(CoinRoom, LeavingEarlyPaysNothingAndKeepsTheOffer) {
  // One way leaves without having started the advertisement, the other while it is running.
  for (const int way : {key::closeCoins, key::leaveCoinRoom}) {
    Play play;
    play.toMenu().press(key::coinRoom);
    play.framesUntilRoom(rmBuyCoin);
    if (way == key::leaveCoinRoom) play.press(key::freeCoins);
    play.frames(100);
    play.press(way);
    EXPECT_EQ(play.framesUntilRoom(rmMenu), 11);
    // Longer than the advertisement, so a reward that was still pending would have arrived.
    play.frames(1000);
    EXPECT_EQ(play.globals().Coin, 15);
    EXPECT_EQ(play.globals().Once, 1);
  }
}

TEST(Wheel, ATapPaysTwentyAndALongHoldThirtyFive) {
  // The angle decides the prize: 273 lies above 251 and not above 287, which pays 20; 173 lies
  // above 143 and not above 179, which pays 35.
  const struct { int hold, turning, angle, prize; } cases[] = {{1, 50, 273, 20}, {60, 250, 173, 35}};
  for (const auto& each : cases) {
    Play play;
    play.toMenu().press(key::wheel);
    const Point button = play.regionOf(key::spin).centre();
    play.down(button);
    play.frames(each.hold);
    // The wheel stands at 18 degrees after 1 frame of holding and after 60; the length of the hold
    // shows in how long it turns afterwards.
    EXPECT_EQ(play.picture(sprWheel)->angle, 18);
    play.up();
    // Drops the writes made so far, so that the list below holds just those of the spin.
    play.disk.writes.clear();
    EXPECT_EQ(play.framesUntil([&] { return play.globals().score != 0; }), each.turning);
    EXPECT_NEAR(play.picture(sprWheel)->angle, each.angle, 1e-6);
    // Both files are written by the frame in which the prize appears, the coins before the used-up
    // wheel.
    EXPECT_THAT(play.disk.writes, testing::ElementsAre("Gcoin.ini", "Ftime.ini"));
    EXPECT_EQ(play.disk.files["Gcoin.ini"], coinText(15 + each.prize));
    EXPECT_EQ(play.disk.files["Ftime.ini"], timerText(0, 1, 5, 0));

    // The pointer is painted at a bearing of 323 degrees, where 0 is straight down.
    const Point label = play.text(std::to_string(each.prize))->at - play.the("objGrD").position();
    // atan2 gives angles from -180 to 180 degrees, so 323 is written as -37. With x first and y
    // pointing down, 0 is straight down. Ten prizes take 36 degrees each, so 22 is a little more
    // than half a sector.
    EXPECT_NEAR(std::atan2(label.x, label.y), radians(323 - 360), radians(22));

    play.tap(button);  // changes nothing any more
    EXPECT_EQ(1 + play.framesUntilShown("objShine"), 90);
    EXPECT_TRUE(play.hears(snAddCoin));
    EXPECT_EQ(play.framesUntilRoom(rmMenu), 80);
    EXPECT_EQ(play.message(), "سکه ها افزوده شدند");
    EXPECT_EQ(play.globals().Coin, 15 + each.prize);
  }
}

TEST(Wheel, ThePrizeFollowsTheAngleAllTheWayRound) {
  // A sector includes its upper edge: 35 still pays 60 and 35.1 pays 50. The sector of 60 runs
  // across zero, from just above 359 to 35.
  const std::pair<double, int> cases[] = {{0, 60},   {35, 60},  {35.1, 50}, {107, 45}, {143, 40}, {179, 35},  {215, 30},
                                          {251, 25}, {287, 20}, {323, 15},  {324, 10}, {359, 10}, {359.5, 60}};
  for (const auto& [angle, prize] : cases) EXPECT_EQ(objGrD::prizeAt(angle), prize) << angle;
}

TEST(Wheel, ShortHoldsStopAndGiveEveryPrize) {
  std::set<int> prizes;
  for (std::uint32_t seed = 0; seed < 100; ++seed) {
    Play play({}, seed);
    play.toMenu().press(key::wheel);
    play.down(play.regionOf(key::spin).centre());
    play.frames(5);
    play.up();
    // Read after the return to the menu, so the prize has been credited; taking off the 15
    // starting coins leaves the prize alone.
    prizes.insert(play.toMenu().globals().Coin - 15);
  }
  // A set is sorted and free of duplicates, so this asks for all ten prizes and no other amount.
  // There is no 55.
  EXPECT_THAT(prizes, testing::ElementsAre(10, 15, 20, 25, 30, 35, 40, 45, 50, 60));
}

}  // namespace
}  // namespace vazhebaf
