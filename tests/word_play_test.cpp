/*
 * Plays levels by touch and checks how letters become words and what words, hints, gifts, wins and
 * the pause menu do to the coins, the files and the screen. A finger over the tiles gathers
 * letters into kalme, and after the release the word is judged: an accepted word empties kalme,
 * while a refused one stays there until the reset. drag() leaves the finger down, so a test can
 * look at the word before up(). Progress is one less than the level played, so saved(3) leads to
 * level 4, and a save without a coin count starts with 15.
 */
#include "core/letter_tile.h"
#include "core/style.h"
#include "tests/testing.h"

namespace vazhebaf {
namespace {

/// Level 9 has two targets, extra words and a repeat-only word.
constexpr int beforeLevel9 = 8;

TEST(Gesture, GathersEachTileOnceAndResetsFiveFramesAfterTheLastHeldOne) {
  Play play(saved(11));
  const std::string word = play.toLevel().level().letters.substr(0, 3);
  // The stroke ends back on its first tile, which must not be added a second time.
  play.drag(word + word[0]);
  EXPECT_EQ(play.globals().kalme, word);
  EXPECT_TRUE(play.hears(snOnWord));
  ASSERT_TRUE(play.text(toPersian(word)));
  EXPECT_EQ(play.text(toPersian(word))->colour, black);

  play.up();
  EXPECT_EQ(play.framesUntilGone("objDot"), 5);
  EXPECT_EQ(play.globals().kalme, "");
  play.drag(word);
  EXPECT_EQ(play.globals().kalme, word);
}

// No frame passes between down() and the first move, nor between the last move and up(), so no
// frame sees the finger resting on either tile. Both letters must still count. They are the whole
// of level 1's first target.
TEST(Gesture, TakesBothEndsOfASwipeThatIsMovingAsItLandsAndLifts) {
  Play play;
  const std::string word = play.toLevel().target(0);
  play.down(play.tile(word[0]));
  play.move((play.tile(word[0]) + play.tile(word[1])) * 0.5);
  play.frames(2);
  play.move(play.tile(word[1]));
  play.up();
  play.frames(2);
  EXPECT_TRUE(play.filled(0));
}

TEST(Gesture, TakesATileNearItsRimButNotOneThatABowedStrokePasses) {
  Play play(saved(99));
  play.toLevel();
  const std::vector<TilePlace> ring = tileRing(play.level());
  ASSERT_EQ(ring.size(), 6);
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const char first = ring[i].code, between = ring[(i + 1) % 6].code, last = ring[(i + 2) % 6].code;
    const Point from = play.tile(first), to = play.tile(last), middle = (from + to) * 0.5;
    // A vector of length 1 from the middle of the straight line towards the tile that lies between
    // the two ends, so the factors below are distances in pixels.
    const Point outward = (play.tile(between) - middle) * (1 / distance(play.tile(between), middle));
    play.down(from);
    for (int step = 0; step <= 40; ++step) {
      const double t = step / 40.0;
      // The stroke bows outwards as a parabola: 0 at both ends, 15 at t = 0.25 and 20 at t = 0.5.
      // That brings it nearer to the tile between, which must still be left out.
      play.move(from + (to - from) * t + outward * (20 * 4 * t * (1 - t)));
      play.frames(1);
    }
    EXPECT_EQ(play.globals().kalme, (std::string{first, last}));
    // 32 pixels beyond the centre of the tile still takes it, so this bounds the reach from the
    // other side.
    play.move(play.tile(between) + outward * 32);
    play.frames(1);
    EXPECT_EQ(play.globals().kalme, (std::string{first, last, between}));
    play.up();
    play.framesUntilGone("objDot");
  }
}

TEST(Gesture, DropsDotsOnlyBelowTheLineAndOnlyUnderTheFirstFinger) {
  Play play;
  // The line lies between y 508 and 509. The first finger drops nothing above it, and the second
  // finger drops nothing although it rests on a tile. Below the line one dot comes in each frame.
  play.toLevel().down({200, 508});
  play.down(play.tile(play.target(0)[0]), 1);
  play.frames(3);
  EXPECT_EQ(play.count("objDot"), 0);
  play.move({200, 509});
  play.frames(3);
  EXPECT_EQ(play.count("objDot"), 3);

  play.move({200, 300});  // keeps the reset away
  play.frames(20);
  EXPECT_EQ(play.count("objDot"), 3);
  play.move(play.the("objManager1").position());  // does not
  // The finger is still on the screen here, so the reset does not need a lift.
  EXPECT_EQ(play.framesUntilGone("objDot"), 5);
}

// Unlike a longer stroke, whose word is cleared five frames after the release, a single tap keeps
// its letter, so a word can be continued 30 frames later.
TEST(Gesture, ATouchOfOneFrameStaysInTheWord) {
  Play play;
  const std::string word = play.toLevel().target(0);
  play.tap(play.tile(word[0]));
  play.frames(30);
  EXPECT_EQ(play.globals().kalme, word.substr(0, 1));
  play.spell(word.substr(1));
  EXPECT_TRUE(play.filled(0));
}

TEST(Gesture, IsResetUnderTheFingerWhenPlayGoesOff) {
  Play play;
  play.toLevel().drag(play.target(0));
  // The second finger presses pause while the first still holds a complete word. The word is
  // cleared under that finger, and lifting it afterwards fills no row.
  play.press(key::pause, 1);
  EXPECT_EQ(play.framesUntilGone("objDot"), 4);
  play.up();
  play.frames(1);
  EXPECT_FALSE(play.filled(0));
}

TEST(Words, ATargetFillsItsRowOnce) {
  Play play(saved(3));
  play.toLevel().spell(play.target(1));
  EXPECT_TRUE(play.filled(1));
  EXPECT_EQ(play.globals().kalme, "");
  EXPECT_EQ(play.framesUntil([&] { return play.hears(snSet); }), 1);
  play.frames(snSet.frames);
  for (const char code : play.target(1)) {
    EXPECT_TRUE(play.text(toPersian({&code, 1}), play.the(std::string("obw") + code).box())) << code;
  }

  // Spelling a found target again must be silent and must create nothing, which the unchanged
  // number of instances shows.
  const std::size_t instances = play.game().world().instances.size();
  play.spell(play.target(1));
  play.frames(1);
  EXPECT_FALSE(play.hears(snSet));
  EXPECT_EQ(play.game().world().instances.size(), instances);
}

TEST(Words, ANewWordIsIgnoredWhileTheFoundSoundPlays) {
  for (const std::string& word : {levelRecord(4).targets[0].word, levelRecord(4).extras[0]}) {
    Play play(saved(3));
    play.toLevel().spell(play.target(1));
    play.frames(4);
    play.spell(word);
    // A word left in kalme was gathered but not accepted. Once the sound has run out the same word
    // is taken, and kalme is empty.
    EXPECT_EQ(play.globals().kalme, word);
    play.frames(snSet.frames);
    play.spell(word);
    EXPECT_EQ(play.globals().kalme, "");
  }
}

TEST(Words, AnExtraWordPaysOneCoinAtTheCounterAndThenOnlyShowsTheNotice) {
  Play play(saved(beforeLevel9));
  const std::string extra = play.toLevel().level().extras[0];
  play.spell(extra);
  // Only the distance from the starting point is checked, so the direction of the flight is left
  // open.
  EXPECT_NEAR(distance(play.the("objExtraWord").position(), {80, 400}), 6, 1e-9);
  EXPECT_EQ(play.count("objExtraWR"), 0);
  play.press(key::pause);
  EXPECT_TRUE(play.hears(snExtraW));
  // The pause button does nothing while the extra word is on its way. The press at the end of this
  // test, made once nothing is under way, opens the menu.
  EXPECT_EQ(play.count("objPauseMenu"), 0);

  // The coin is added later, not at the release: 15 becomes 16 on arrival, and the file then
  // agrees.
  play.framesUntil([&] { return play.globals().Coin == 16; });
  EXPECT_TRUE(play.hears(snAddCoin));
  EXPECT_EQ(play.disk.files["Gcoin.ini"], coinText(16));
  EXPECT_EQ(play.framesUntilGone("objExtraWord"), 30);

  play.spell(extra);
  EXPECT_EQ(play.the("objExtraWR").position(), (Point{206, 100}));
  EXPECT_TRUE(play.hears(snRepet));
  EXPECT_EQ(play.framesUntilGone("objExtraWR"), 60);
  EXPECT_EQ(play.globals().Coin, 16);
  play.press(key::pause);
  EXPECT_EQ(play.count("objPauseMenu"), 1);
}

TEST(Words, ARepeatOnlyWordShowsTheNoticeEveryTimeEvenDuringTheFoundSound) {
  Play play(saved(beforeLevel9));
  const std::string word = play.toLevel().level().repeat_only[0];
  play.spell(play.target(0));
  for (int notices = 1; notices <= 2; ++notices) {
    play.frames(4);
    play.spell(word);
    EXPECT_EQ(play.count("objExtraWR"), notices);
    EXPECT_EQ(play.globals().kalme, word);
    const std::vector<Sounds::Voice>& voices = play.game().sounds().voices();
    // Two notices may be on the screen together, but their sound has a single voice, so it does
    // not pile up.
    EXPECT_EQ(std::count_if(voices.begin(), voices.end(), [](const auto& each) { return each.sound == &snRepet; }), 1);
  }
  play.frames(200);
  EXPECT_EQ(play.globals().Coin, 15);
}

TEST(Win, AFirstWinRecordsTheLevelPaysFiveAndLeadsOn) {
  Play play;
  play.toLevel().spell(play.target(0));
  // The first target is the only one of level 1, so it wins. Play is still on right after the
  // release and goes off in the next frame.
  EXPECT_TRUE(play.globals().bazi);
  play.frames(1);
  EXPECT_TRUE(play.hears(snWin) && play.hears(snSet));
  EXPECT_FALSE(play.globals().bazi);
  EXPECT_EQ(play.the("objWinMenu").position(), (Point{62, 40}));
  EXPECT_EQ(play.count("objPaperRain"), 1);
  EXPECT_EQ(play.disk.files["MLock.ini"], progressText(1));
  // The file records the win at once, whereas Lock in memory stays at 0 until the next room, where
  // it is 1.
  EXPECT_EQ(play.globals().Lock, 0);

  EXPECT_EQ(play.framesUntil([&] { return play.picture(sprWinMenu); }), 50);
  // Neither press may hold up or divert the move to level 2 while the win menu is shown.
  play.press(key::pause);
  play.press(key::coins);
  EXPECT_EQ(play.framesUntilRoom(rmM(2)), 98);
  EXPECT_FALSE(play.hears(snWin));
  EXPECT_EQ(play.globals().Lock, 1);
  EXPECT_EQ(play.disk.files["Gcoin.ini"], coinText(20));
  EXPECT_EQ(play.framesUntil([&] { return play.disk.files["save.ini"].find("rmM2") != std::string::npos; }), 7);
}

TEST(Win, AReplayPaysNothingSavesNothingAndReturnsToTheList) {
  Play play(saved(30));
  play.toMenu().press(key::list);
  play.framesUntilRoom(rmMa);
  // Forgets the writes made so far, so that the check at the end covers the replay alone.
  play.disk.writes.clear();
  play.tap(play.the("objBtnM30").box().centre());
  play.frames(10);
  play.say(play.level().extras[0]);
  EXPECT_TRUE(play.hears(snExtraW));
  play.win();
  EXPECT_EQ(play.count("objPaperRain"), 0);
  EXPECT_EQ(play.framesUntil([&] { return play.picture(sprWinMenu2); }), 50);
  EXPECT_EQ(play.framesUntilRoom(rmMa), 100);
  // The list is silent when opened from the menu, but after a replay the level's music plays on.
  EXPECT_NE(play.tune(), "");
  EXPECT_EQ(play.globals().Coin, 15);
  EXPECT_THAT(play.disk.writes, testing::IsEmpty());
}

TEST(Hint, CostsTwentyAndWarnsWhenLessIsLeft) {
  // The note depends on what is left, not on whether the hint was bought: it shows below 20. With
  // 39 coins the hint is bought and 19 remain, so it comes; with 40 the remaining 20 would pay for
  // another, so it does not.
  const struct { int coins, left, notes; } cases[] = {{19, 19, 1}, {20, 0, 1}, {39, 19, 1}, {40, 20, 0}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.coins);
    Play play(saved(3, each.coins));
    play.toLevel().press(key::hint);
    const bool bought = each.left != each.coins;
    EXPECT_EQ(play.filled(0), bought);
    EXPECT_EQ(play.hears(snCashUse), bought);
    EXPECT_EQ(play.count("objKasr20"), bought);
    EXPECT_EQ(play.count("objText2"), each.notes);
    play.frames(1);
    EXPECT_EQ(play.disk.files["Gcoin.ini"], coinText(each.left));
    // The revealed row must be on the disk as well, since it is still filled after a restart.
    EXPECT_EQ(play.restart().toLevel().filled(0), bought);
  }
}

TEST(Hint, RevealsTargetsInOrderAndTheLastOneWinsAtTheRelease) {
  Play play(saved(16, 500));
  play.toLevel().say(play.target(2));
  // Target 2 is already found, so the hints pass over it.
  for (const std::size_t next : {0, 1, 3, 4, 5, 6}) {
    ASSERT_FALSE(play.filled(next));
    play.press(key::hint);
    play.frames(1);
    ASSERT_TRUE(play.filled(next));
  }
  play.down(play.regionOf(key::hint).centre());
  play.frames(30);
  // The last row is filled, but play stays on while the finger rests on the button. The win comes
  // two frames after the release.
  EXPECT_TRUE(play.filled(7) && play.globals().bazi);
  play.up();
  EXPECT_EQ(play.framesUntilShown("objWinMenu"), 2);
  // Seven hints at 20 turn 500 into 360. The payment for the win has not been added yet.
  EXPECT_EQ(play.globals().Coin, 500 - 7 * 20);
}

TEST(Hint, TakesNothingWithEveryTargetFoundOrPlayOff) {
  Play play(saved(0, 100));
  play.toLevel().press(key::pause);
  play.press(key::hint);
  EXPECT_EQ(play.globals().Coin, 100);
  play.press(key::resume);

  play.down({200, 400});  // no release of the finger, so no win yet
  play.press(key::hint, 1);
  // Longer than the first hint's sound and its 36-frame banner, so anything heard or seen
  // afterwards would come from the second press.
  play.frames(60);
  play.press(key::hint, 1);
  EXPECT_EQ(play.globals().Coin, 80);
  EXPECT_FALSE(play.hears(snCashUse));
  EXPECT_EQ(play.count("objKasr20"), 0);
}

TEST(Hint, ItsBannerSinksThroughFourFramesAndItsNoteDoesNotPileUp) {
  Play play(saved(3, 20));
  play.toLevel().press(key::hint);
  for (int frame = 0; frame < 36; ++frame) {
    // The banner sinks one pixel a frame and changes its picture every nine. In frame 20 it is at
    // y 51 and shows picture 2.
    ASSERT_EQ(play.the("objKasr20").position(), (Point{10, 31.0 + frame}));
    ASSERT_EQ(play.picture(sprKasr20)->frame, frame / 9);
    play.frames(1);
  }
  EXPECT_EQ(play.count("objKasr20"), 0);
  play.press(key::hint);
  EXPECT_EQ(play.the("objText2").position(), (Point{230, 472}));
  // The full 120 frames run from the second press, although the first note was already 36 frames
  // old.
  EXPECT_EQ(play.framesUntilGone("objText2"), 120);
}

TEST(Gift, ComesWithTheFirstTargetSpelledAndIsToldNinetyFramesLater) {
  for (const auto& [level, coins] : {std::pair{10, 20}, {40, 40}}) {
    Play play(saved(level - 1));
    play.toLevel().disk.writes.clear();
    play.spell(play.target(0));
    const std::string gift = "objDuvoCoin" + std::to_string(coins);
    EXPECT_EQ(play.the(gift).position(), (Point{52, 93}));
    // The order matters here: the coins are written before the level's state, and nothing else is.
    EXPECT_THAT(play.disk.writes, testing::ElementsAre("Gcoin.ini", "save.ini"));
    for (const DrawCommand& command : play.game().drawList()) {
      EXPECT_FALSE(std::holds_alternative<Veil>(command)) << "play is on, so nothing is dimmed";
    }
    EXPECT_EQ(play.framesUntil([&] { return !play.message().empty(); }), 90);
    EXPECT_EQ(play.message(),
              "شما " + std::to_string(coins) + " سکه دریافت کردید، دووپیلا باز هم به شما سکه خواهد داد");
    play.dismiss();
    // After a restart the gift does not come again, while its coins remain: 15 + 20 = 35 on level
    // 10 and 55 on level 40.
    EXPECT_EQ(play.restart().toLevel().count(gift), 0);
    EXPECT_EQ(play.globals().Coin, 15 + coins);
  }
}

// The hint spends all 20 coins and fills the first target. Spelling that target afterwards must
// not bring the gift of level 10, which would show as 20 coins.
TEST(Gift, DoesNotComeWithAHint) {
  Play play(saved(9, 20));
  play.toLevel().press(key::hint);
  play.say(play.target(0));
  EXPECT_EQ(play.globals().Coin, 0);
}

TEST(Pause, TurnsPlayOffUntilResumed) {
  Play play;
  play.toLevel().press(key::pause);
  EXPECT_TRUE(play.hears(snBtn));
  EXPECT_EQ(play.regionOf(key::pauseToList), (Box{70, 95, 270, 80}));
  EXPECT_EQ(play.regionOf(key::resume), (Box{340, 60, 40, 40}));
  EXPECT_EQ(play.regionOf(key::pauseToMenu), (Box{70, 208, 270, 80}));
  play.say(play.target(0));
  EXPECT_FALSE(play.filled(0));

  play.press(key::pauseToMenu);
  play.press(key::resume);  // takes the pending move away
  // Long enough for the move to the menu to have happened if it were still pending.
  play.frames(30);
  EXPECT_EQ(play.room(), "rmM1");
  EXPECT_FALSE(play.hasRegion(key::resume) || play.hasRegion(key::pauseToList) || play.hasRegion(key::pauseToMenu));
  play.spell(play.target(0));
  EXPECT_TRUE(play.filled(0));
}

// In the pause menu a second request does not replace the first, so the list opens and not the
// menu.
TEST(Pause, TheMoveAskedForFirstWinsAndStopsTheMusic) {
  Play play;
  play.toLevel().press(key::pause);
  play.press(key::pauseToList);
  play.press(key::pauseToMenu);
  EXPECT_EQ(play.framesUntilRoom(rmMa), 8);
  EXPECT_EQ(play.tune(), "");
}

TEST(Level, ShowsItsNumberTheCoinsAndEachTilesLetter) {
  Play play(saved(36, 123));
  play.toLevel();
  ASSERT_TRUE(play.text("37") && play.text("123"));
  // The number is placed relative to objMnum, so it moves along with it, while the coins have a
  // fixed centre.
  EXPECT_EQ(*play.text("37"), font1.text("37", play.the("objMnum").position() + Point{32, 3}, magenta, Align::Left));
  EXPECT_EQ(*play.text("123"), font2.text("123", {64, 7}, black, Align::Centre));
  for (const char code : play.level().letters) {
    EXPECT_TRUE(play.text(toPersian({&code, 1}), play.the(std::string("obj") + code).box())) << code;
  }
}

}  // namespace
}  // namespace vazhebaf
