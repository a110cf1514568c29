/*
 * Checks that progress, coins, timers and the board survive closing, failing disks and a second
 * copy of the game. Four files are involved: MLock.ini, Gcoin.ini and Ftime.ini hold the lasting
 * numbers and save.ini a snapshot of the level. The tests change the simulated disk under a
 * running Play, or restart it from what it has written, and compare the two sides. Where a
 * snapshot and the other files disagree, the coins, the progress and the timers of the files
 * count.
 */
#include "tests/testing.h"

namespace vazhebaf {
namespace {

// Replaces the first occurrence. If the text is missing, find() gives npos and replace() throws,
// so a test cannot go on with an unchanged snapshot by mistake.
std::string replaced(std::string text, const std::string& what, const std::string& with) {
  return text.replace(text.find(what), what.size(), with);
}

TEST(Files, AValueThatIsNoWholeNumberInRangeCountsAsMissing) {
  // Each value goes into all three files. The expected numbers are the defaults of a new player:
  // nothing won, 15 coins and an open offer.
  for (const std::string value : {"", "many", "-1", "nan", "1e3", "2.5", "7x", "0x10", "99999999999999999999"}) {
    Play play({{"MLock.ini", "[MLock]\nNumber=" + value},
               {"Gcoin.ini", "[Gcoin]\nNumber=" + value},
               {"Ftime.ini", "[Ftime]\nNumberOnce=" + value}});
    play.toMenu();
    EXPECT_EQ(play.globals().Lock, 0) << value;
    EXPECT_EQ(play.globals().Coin, 15) << value;
    EXPECT_EQ(play.globals().Once, 1) << value;
  }
  // 101 is just beyond the 100 levels and counts as missing too.
  EXPECT_EQ(Play(saved(101)).globals().Lock, 0);
  // A byte order mark, Windows line ends, another section in front and spaces around the equals
  // sign must not hide the value.
  EXPECT_EQ(Play(Files{{"Gcoin.ini", "\xEF\xBB\xBF[Other]\r\nA=1\r\n[Gcoin]\r\nNumber = 70\r\n"}}).globals().Coin, 70);
}

TEST(CoinKeeper, ReadsTheFileBackAfterARoomStartAndWithEverySilentSound) {
  Play play(saved(0, 15));
  play.framesUntilRoom(rmMenu);
  // Changes the file behind the game's back and counts the frames until the game holds the new
  // amount.
  const auto framesUntilRead = [&](int coins) {
    play.disk.files["Gcoin.ini"] = coinText(coins);
    return play.framesUntil([&] { return play.globals().Coin == coins; });
  };
  EXPECT_EQ(framesUntilRead(1), 30);
  // Its count is not checked. It brings the test to the moment of a read, so that the next count
  // covers one whole silent sound.
  framesUntilRead(2);
  EXPECT_EQ(framesUntilRead(3), snSilent.frames);
}

TEST(CoinKeeper, NeverUndoesAChangeInWhicheverFrameItFalls) {
  // The keeper works once per silent sound, so these waits put the hint into each frame of its
  // cycle.
  for (int wait = 0; wait < snSilent.frames; ++wait) {
    Play play(saved(0, 100));
    play.toLevel().frames(wait);
    play.press(key::hint);  // before the keeper's step; the win's coins come after it
    play.framesUntilRoom(rmM(2));
    // 100 coins, less 20 for the hint, which wins level 1 with its single word, and 5 for the win.
    ASSERT_EQ(play.disk.files["Gcoin.ini"], coinText(85)) << wait;
  }
}

TEST(CoinKeeper, KeepsAnUnwrittenChangeWhenThePlayerComesBack) {
  Play play(saved(3, 100));
  play.toLevel().press(key::hint);
  // The file still says 100 here. Reading it on return must not give the 20 coins back.
  play.game().resume();
  EXPECT_EQ(play.globals().Coin, 80);
}

TEST(CoinKeeper, WritesAtOnceWhenTheGameIsClosed) {
  Play play(saved(3, 100));
  play.toLevel().press(key::hint);
  // No frame runs between the hint and this call, so the write has to happen inside suspend().
  play.game().suspend();
  EXPECT_EQ(play.disk.files["Gcoin.ini"], coinText(80));
}

TEST(Files, TheGamePlaysOnWithWhatItCouldNotWrite) {
  Play play(saved(1, 50));
  // With all four files refused, the game has just its memory to go by.
  play.disk.unwritable = {"MLock.ini", "Gcoin.ini", "Ftime.ini", "save.ini"};
  play.toLevel().win();
  play.framesUntilRoom(rmM(3));
  play.say(play.target(0));
  play.press(key::pause);
  play.press(key::pauseToMenu);
  play.lookAround();
  // The level is opened anew from the menu, and the word found before must be there although no
  // snapshot reached the disk.
  play.toLevel().frames(300);
  EXPECT_EQ(play.globals().Lock, 2);
  EXPECT_EQ(play.globals().Coin, 55);
  EXPECT_TRUE(play.filled(0));
  EXPECT_EQ(play.message(), "");
  // The failed writes have left the old files whole.
  EXPECT_EQ(play.disk.files, saved(1, 50));

  play.disk.unwritable.clear();
  // Time for the pending writes to be tried again; the restart then shows that they reached the
  // disk.
  play.frames(300);
  EXPECT_TRUE(play.restart().toLevel().filled(0));
  EXPECT_EQ(play.globals().Coin, 55);
}

TEST(Files, OneThatCannotBeReadIsNotReplacedAndStandsOnceItCan) {
  Play before(saved(60, 900));
  // Leaves a snapshot of level 61 with its second word found, which must outlive all that follows.
  before.toLevel().say(before.target(1));
  const Files stored = before.disk.files;

  Play play(stored);
  play.disk.unreadable = {"MLock.ini", "Gcoin.ini", "Ftime.ini", "save.ini"};
  // Nothing can be read, so the game starts like a new one, at level 1 with 15 coins.
  play.restart().toLevel().win();
  play.framesUntilRoom(rmM(2));
  play.frames(600);
  // Closing forces a write, but even that must not replace a file whose content is unknown.
  play.game().suspend();
  EXPECT_EQ(play.globals().Lock, 1);
  EXPECT_EQ(play.globals().Coin, 20);
  EXPECT_EQ(play.disk.files, stored);

  play.disk.unreadable.clear();
  play.win();
  play.frames(600);
  // The higher progress stands: 60 from the file, not the few levels won meanwhile.
  EXPECT_EQ(play.globals().Lock, 60);
  EXPECT_EQ(play.disk.files["MLock.ini"], progressText(60));
  // The 900 of the file and 5 that were earned. The 15 coins the game had assumed are not added.
  EXPECT_EQ(play.disk.files["Gcoin.ini"], coinText(905));
  EXPECT_TRUE(play.restart().toLevel().filled(1));
}

TEST(Files, WhatWasWonMeanwhileStandsIfTheUnreadFileHeldLessOrWasNotThere) {
  // Either there was no file at all, or one with less progress than the two wins below.
  for (const Files& stored : {Files{}, Files{{"MLock.ini", progressText(1)}}}) {
    Play play(stored);
    play.disk.unreadable = {"MLock.ini", "Gcoin.ini", "save.ini"};
    play.restart().toLevel();
    winNextLevel(play);
    winNextLevel(play);
    play.disk.unreadable.clear();
    play.frames(600);
    EXPECT_EQ(play.disk.files["MLock.ini"], progressText(2));
    // No coin file existed, so here the starting 15 do count, with 5 for each of the two wins.
    EXPECT_EQ(play.disk.files["Gcoin.ini"], coinText(25));
    play.say(play.target(0));
    EXPECT_TRUE(play.restart().toLevel().filled(0));
  }
}

TEST(TwoCopies, TheOneLeftBehindTakesNothingBack) {
  Play left(saved(1, 20));
  left.toLevel().game().suspend();
  // Uses the disk of the first game, as a second copy started on the same folder would.
  Play other({}, 1, &left.disk);
  other.toMenu().press(key::wheel);
  other.press(key::spin);
  other.toLevel();
  // The first copy left progress 1, so three wins bring it to 4 and the board to level 5.
  for (int wins = 0; wins < 3; ++wins) winNextLevel(other);
  other.say(other.target(1));
  const int coins = other.globals().Coin;

  left.setClock(5, 10);  // when the timer keeper saves what it holds
  left.game().resume();
  left.press(key::hint);
  // The first copy still has level 2 open, which the other one has won long since.
  left.win();
  left.framesUntilRoom(rmM(3));
  EXPECT_EQ(left.disk.files["MLock.ini"], progressText(4));
  // The hint and the win are applied as changes to the amount in the file. Writing the first
  // copy's own total would wipe out what the other earned.
  EXPECT_EQ(left.disk.files["Gcoin.ini"], coinText(coins - 20 + 5));
  // The mark comes from the first copy's clock, the used-up wheel from the other copy's spin.
  EXPECT_EQ(left.disk.files["Ftime.ini"], timerText(1, 1, 5, 0));
  // The snapshot of level 5 is still there, although the first copy went on playing level 2 after
  // it.
  EXPECT_TRUE(left.restart().toLevel().room() == "rmM5" && left.filled(1));
}

TEST(Continue, BringsBackTheBoardWithWorkingControlsAndMusic) {
  Play play(saved(16, 30));
  play.toLevel().say(play.target(3));
  // An extra word sends a coin flying, and the game is closed before the coin arrives.
  play.say(play.level().extras[0]);
  play.restart().toLevel().press(key::pause);
  EXPECT_EQ(play.count("objPauseMenu"), 0) << "a coin is in flight";
  EXPECT_TRUE(play.filled(3) && !play.filled(0));
  EXPECT_NE(play.tune(), "");
  play.framesUntilGone("objExtraWord");
  EXPECT_EQ(play.globals().Coin, 31) << "the coin that was in flight";
  // The word was found before the restart, so it must be recognised as a repetition.
  play.spell(play.level().extras[0]);
  EXPECT_EQ(play.count("objExtraWR"), 1);
  // The hint fills the first open word; the fourth is filled already.
  play.press(key::hint);
  EXPECT_TRUE(play.filled(0));
}

TEST(Continue, AllowsPauseAfterTheSnapshotOfACreditedCoin) {
  Play play(saved(8));
  play.toLevel().spell(play.level().extras[0]);
  // Closes the game at the point where the coin has been credited and its snapshot is being taken.
  play.framesUntilShown("objExtraSave");
  play.restart().toLevel().frames(30);
  EXPECT_EQ(play.count("objExtraWord") + play.count("objExtraSave"), 0);
  // 15 and 1: the coin is not paid again after the restart.
  EXPECT_EQ(play.globals().Coin, 16);
  play.press(key::pause);
  EXPECT_EQ(play.count("objPauseMenu"), 1);
}

TEST(Continue, KeepsTheCoinsAndTimersOfTheFiles) {
  Play play;
  play.toLevel().restart().toMenu().press(key::wheel);
  // The spin pays 20 coins and uses up the wheel, both after the snapshot was taken.
  play.press(key::spin);
  play.toMenu().setClock(5, 10);  // when the timer keeper saves what it holds
  play.press(key::proceed);
  // The snapshot was taken with 15 coins, and loading it must not bring them back.
  EXPECT_EQ(play.globals().Coin, 35);
  play.frames(5);
  EXPECT_EQ(play.disk.files["Ftime.ini"], timerText(1, 1, 5, 0));
}

TEST(Continue, DuringTheBannerIsStillAFirstWinThatLeadsOnByItselfAndPaysOnce) {
  // From 15 coins, level 5 leads to 20, while level 100 pays 205 in all.
  for (const auto& [level, coins] : {std::pair{5, 20}, {100, 220}}) {
    // Closes the game after 0, 7, 14 and so on up to 147 frames, to hit the different stages of
    // the banner.
    for (int shown = 0; shown < 150; shown += 7) {
      SCOPED_TRACE("level " + std::to_string(level) + ", closed after " + std::to_string(shown) + " frames");
      Play play(saved(level - 1));
      play.toLevel().win();
      play.frames(shown);
      play.restart().toMenu().press(key::proceed);
      // The win has not been counted after loading, which is what makes it a first win still.
      EXPECT_EQ(play.globals().Lock, level - 1);
      play.press(key::pause);
      EXPECT_EQ(play.count("objPauseMenu"), 0);
      EXPECT_EQ(play.count("objWinMenu"), 1);
      // No key is pressed from here on; the banner has to lead on by itself.
      play.framesUntilRoom(rmM(level + 1));
      EXPECT_EQ(play.disk.files["Gcoin.ini"], coinText(coins));
    }
  }
}

TEST(Continue, TheSwitchAndTheMusicFollowTheSnapshotsMut) {
  for (const bool muted : {false, true}) {
    Play play(saved(4));
    play.toLevel();
    if (muted) play.press(key::mute);
    play.frames(10);
    // Finding a word takes the snapshot, which holds the switch as it is now.
    play.say(play.target(0));
    // Leaves the switch in the opposite position, so that the snapshot and the running game
    // disagree.
    play.press(key::mute);  // after the last snapshot
    play.press(key::pause);
    play.press(key::pauseToMenu);
    play.toMenu().press(key::proceed);
    EXPECT_EQ(play.globals().Mut, muted);
    EXPECT_EQ(play.count(muted ? "objBtnSnOff" : "objBtnSn"), 1);
    EXPECT_THAT(play.tune(), testing::MatchesRegex(muted ? "" : "snM[1-7]"));
  }
}

TEST(Continue, StaysMutedIfTheSnapshotWas) {
  Play play(saved(4));
  play.toLevel().press(key::mute);
  play.frames(10);
  play.say(play.target(0));
  // Unlike the test above, this starts the game anew, so the muted state can come from the
  // snapshot alone.
  play.restart().toLevel();
  EXPECT_EQ(play.count("objBtnSnOff"), 1);
  EXPECT_EQ(play.tune(), "");
}

TEST(Continue, StaysMutedOnTheEndScreenWhichHasNoSwitch) {
  Play play(saved(99));
  // Has to be pressed in the level, since the end screen offers no way to mute.
  play.toLevel().press(key::mute);
  play.win();
  play.framesUntilRoom(rmEnd);
  play.restart().toMenu().press(key::proceed);
  EXPECT_EQ(play.room(), "rmEnd");
  EXPECT_EQ(play.tune(), "");
}

TEST(Continue, HasNoMoveOutOfTheLevelPending) {
  for (const int way : {key::pauseToList, key::pauseToMenu}) {
    Play play(saved(4));
    play.toLevel().drag(play.target(0));
    // The first finger still holds the finished word while the second one pauses and chooses a way
    // out. Releasing the word then takes a snapshot with the move already under way.
    play.press(key::pause, 1);
    play.press(way, 1);
    play.up();
    play.frames(1);
    // Time enough for a pending move to show, if the snapshot had kept it.
    play.restart().toLevel().frames(60);
    EXPECT_TRUE(play.room() == "rmM5" && play.filled(0));
    // The pause menu came back with the snapshot and must still let the player go on.
    play.press(key::resume);
    EXPECT_TRUE(play.globals().bazi);
  }
}

TEST(Continue, KnowsThatTheCoinPanelIsOpen) {
  Play play(saved(4));
  play.toLevel().drag(play.target(0));
  play.press(key::coins, 1);
  play.framesUntilShown("objByCoin");
  // The word is released with the panel open, so the snapshot is taken in that state.
  play.up();
  play.frames(1);
  play.restart().toLevel().press(key::pause);
  // The text is the refusal that a press on pause gets while the coin panel is open.
  EXPECT_EQ(play.count("objTxt"), 1);
}

TEST(Continue, TellsOfAGiftWhoseMessageWasUp) {
  Play play(saved(9));
  play.toLevel().spell(play.target(0));
  play.frames(90);
  // Stores the state of exactly this frame, with the message showing, whatever the game itself
  // last saved.
  play.disk.files["save.ini"] = play.game().snapshot();
  play.restart().toLevel().dismiss();
  EXPECT_EQ(play.count("objDuvoCoin20"), 0);
  // 15 and the gift of 20, paid once.
  EXPECT_EQ(play.globals().Coin, 35);
}

TEST(Continue, WithoutASnapshotOpensTheNextUnwonLevel) {
  // Progress 100 means that all levels are won, and the game then begins again at level 1 without
  // losing the progress.
  for (const auto& [progress, room] : {std::pair{0, "rmM1"}, {37, "rmM38"}, {99, "rmM100"}, {100, "rmM1"}}) {
    Play play(saved(progress));
    EXPECT_EQ(play.toLevel().room(), room);
    EXPECT_EQ(play.globals().Lock, progress);
  }
}

TEST(Continue, LoadsNothingOfAnUnusableSnapshot) {
  Play before(saved(16, 77));
  before.toLevel().say(before.target(0));
  const std::string good = before.disk.files["save.ini"];
  // Seals the changed text anew, so that it is refused for the change itself and not for a broken
  // seal.
  const auto edited = [&](const std::string& what, const std::string& with) {
    return resealed(replaced(good, what, with));
  };
  const auto words = [](const LevelRecord& record) { return "words:" + std::to_string(record.fingerprint()); };
  // Swapping two letters gives a fingerprint of the same form for different words, as if the level
  // had been changed since the snapshot.
  LevelRecord otherTarget = before.level(), otherExtra = before.level();
  std::swap(otherTarget.targets[0].word[0], otherTarget.targets[0].word[1]);
  std::swap(otherExtra.extras[0][0], otherExtra.extras[0][1]);
  // Filled with well-formed lines until they alone exceed the limit, so that the size is the one
  // thing wrong.
  std::string dots;
  while (dots.size() <= FileStore::maxSize) dots += "objDot=x:200 y:600\n";

  // Each case names one defect. Those that give no more expect progress 16 and a snapshot that is
  // refused.
  const struct {
    const char* what;
    std::string snapshot;
    int progress = 16;
    bool loads = false;
  } cases[] = {
      {"whole", resealed(good), 16, true},
      {"empty", ""},
      {"cut short", good.substr(0, good.size() - 30)},
      {"altered", replaced(good, "Coin:77", "Coin:99")},
      {"another version", edited("Version=1", "Version=2")},
      {"oversized", resealed(good + dots)},
      {"two levels behind", good, 18},
      {"of another target", edited(words(before.level()), words(otherTarget))},
      {"of another extra word", edited(words(before.level()), words(otherExtra))},
      {"unknown object", edited("objBtnHelp=", "objOther=")},
      {"unknown room", edited("Room=rmM17", "Room=rmM101")},
      {"another level's room", edited("Room=rmM17", "Room=rmM18")},
      {"value out of range", edited("shape:1", "shape:9")},
      {"no number", edited("x:333", "x:nan")},
      {"unknown field", edited("bazi:1", "bazi:1 other:1")},
      {"no letter code", edited("bazi:1", "kalme:a bazi:1")},
  };
  // A refused snapshot must leave no trace: the level after the stored progress opens with its
  // first word empty. The coins are 50 in the accepted case too, as the 77 of the snapshot do not
  // count.
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    Files files = saved(each.progress, 50);
    files["save.ini"] = each.snapshot;
    Play play(files);
    play.toLevel();
    EXPECT_EQ(play.level().number, each.progress + 1);
    EXPECT_EQ(play.filled(0), each.loads);
    EXPECT_EQ(play.globals().Lock, each.progress);
    EXPECT_EQ(play.globals().Coin, 50);
  }
}

TEST(Snapshot, SavingAndLoadingInEveryFrameChangesNothing) {
  // Plays the same tour and records the snapshot and the drawing of each frame. With reloading,
  // the game is also replaced by its own snapshot after each frame, so anything the snapshot
  // leaves out shows up as a difference later on.
  const auto history = [](bool reloading) {
    Play play(tourFiles());
    std::vector<std::pair<std::string, DrawList>> frames;
    play.afterFrame = [&] {
      App& game = play.game();
      // Recorded before the reload, so a frame shows the effect of the reloads before it.
      frames.emplace_back(game.snapshot(), game.drawList());
      // No snapshot can be loaded under a modal message.
      if (reloading && !(game.message() && game.message()->modal)) {
        game.restore(game.parseSnapshot(frames.back().first).value());
      }
    };
    tour(play);
    return std::pair{frames, play.disk.files};
  };
  const auto [plain, plainFiles] = history(false);
  const auto [reloaded, reloadedFiles] = history(true);
  // Checked first, because the loop uses the same index for both histories.
  ASSERT_EQ(reloaded.size(), plain.size());
  for (std::size_t i = 0; i < plain.size(); ++i) {
    ASSERT_EQ(reloaded[i].first, plain[i].first) << "frame " << i + 1;
    // Compared with == inside ASSERT_TRUE, which keeps two whole drawings out of the failure
    // message.
    ASSERT_TRUE(reloaded[i].second == plain[i].second) << "frame " << i + 1 << " looks different";
  }
  EXPECT_EQ(reloadedFiles, plainFiles);
}

}  // namespace
}  // namespace vazhebaf
