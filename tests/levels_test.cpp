#include <algorithm>

#include "core/letter_tile.h"
#include "tests/testing.h"

namespace vazhebaf {
namespace {

struct Shape {
  int number;
  std::string layout;
  std::string targetLengths;
  std::size_t letters;
  std::string extraLengths;
  std::string repeatOnlyLengths;
  int gift;
};

std::string sortedLengths(const std::vector<std::string>& words) {
  std::string lengths;
  for (const std::string& word : words) lengths += std::to_string(word.size());
  std::sort(lengths.begin(), lengths.end());
  return lengths;
}

const std::string& targetOf(int level, int number) { return levelRecord(level).targets.at(number - 1).word; }

std::size_t sharedExtras(int one, int other) {
  const std::vector<std::string>& theirs = levelRecord(other).extras;
  const std::vector<std::string>& ours = levelRecord(one).extras;
  return std::count_if(ours.begin(), ours.end(),
                       [&](const std::string& word) { return std::count(theirs.begin(), theirs.end(), word) > 0; });
}

TEST(Levels, EachHasItsShape) {
  const Shape shapes[] = {
#include "tests/level_shapes.inc"
  };
  ASSERT_EQ(levelRecords().size(), std::size(shapes));
  for (const Shape& shape : shapes) {
    SCOPED_TRACE("level " + std::to_string(shape.number));
    const LevelRecord& record = levelRecord(shape.number);
    std::string lengths;
    std::size_t split = 0;
    for (const Target& target : record.targets) {
      const bool half = target.slot_kind == SlotKind::obwEmpty2;
      lengths += (lengths.empty() ? "" : ",") + std::to_string(target.word.size()) + (half ? "h" : "");
      split += half;
    }
    const std::string splitRows = std::to_string(split) + "S" + std::to_string(record.half_row_offset) + "+";
    EXPECT_EQ((split ? splitRows : "") + std::to_string(record.targets.size() - 2 * split) + "F", shape.layout);
    EXPECT_EQ(record.board, shape.number <= 12 ? Board::FourByFour : Board::SixBySix);
    EXPECT_EQ(lengths, shape.targetLengths);
    EXPECT_EQ(record.letters.size(), shape.letters);
    EXPECT_EQ(sortedLengths(record.extras), shape.extraLengths);
    EXPECT_EQ(sortedLengths(record.repeat_only), shape.repeatOnlyLengths);
    EXPECT_EQ(record.gift, shape.gift);
    EXPECT_EQ(record.letters.find_first_of("H79"), std::string::npos);
  }
}

TEST(Levels, SomeShareWordsOrPlayWithTheirLetters) {
  const int sameTargets[][4] = {{1, 1, 2, 1},   {1, 1, 11, 1},  {2, 2, 11, 2},  {3, 4, 9, 1},  {23, 3, 25, 3},
                                {23, 5, 25, 9}, {30, 1, 27, 4}, {30, 4, 27, 2}, {45, 5, 46, 2}};
  for (const auto& [level, target, otherLevel, otherTarget] : sameTargets) {
    EXPECT_EQ(targetOf(level, target), targetOf(otherLevel, otherTarget)) << level << " and " << otherLevel;
  }
  std::vector<std::string> returning = levelRecord(6).repeat_only;
  returning.push_back(levelRecord(9).repeat_only[0]);
  EXPECT_THAT(levelRecord(3).extras, testing::IsSupersetOf(returning));
  EXPECT_THAT(levelRecord(23).extras, testing::Contains(targetOf(25, 1)));
  EXPECT_EQ(sharedExtras(27, 30), 2);
  EXPECT_EQ(sharedExtras(42, 49), 1);
  EXPECT_EQ(sharedExtras(45, 50), 1);
  EXPECT_EQ(targetOf(28, 1), std::string(targetOf(28, 2).rbegin(), targetOf(28, 2).rend()));
  for (const int level : {43, 47}) {
    std::set<char> used;
    for (const std::string& word : levelRecord(level).extras) used.insert(word.begin(), word.end());
    EXPECT_EQ(used.size() + 1, levelRecord(level).letters.size()) << level;
  }
}

TEST(Levels, TargetsStandInTheirRows) {
  const std::map<int, std::vector<std::pair<Point, Point>>> firstAndLastSlots = {
      {11, {{{324, 75}, {252, 75}}, {{324, 150}, {180, 150}}, {{324, 226}, {180, 226}}, {{324, 300}, {108, 300}}}},
      {17, {{{333, 41}, {270, 41}}, {{81, 73}, {18, 73}}, {{333, 108}, {207, 108}}, {{144, 140}, {18, 140}}}},
      {21, {{{333, 41}, {270, 41}}, {{144, 41}, {18, 41}}, {{333, 108}, {207, 108}}, {{81, 108}, {18, 108}}}},
      {55,
       {{{333, 41}, {207, 41}},
        {{144, 60}, {18, 60}},
        {{333, 108}, {144, 108}},
        {{333, 174}, {144, 174}},
        {{333, 240}, {144, 240}},
        {{333, 306}, {144, 306}},
        {{333, 372}, {18, 372}}}}};
  for (const auto& [level, slots] : firstAndLastSlots) {
    const LevelRecord& record = levelRecord(level);
    for (std::size_t i = 0; i < slots.size(); ++i) {
      const Target& target = record.targets[i];
      EXPECT_EQ(std::pair(record.place(target, 0), record.place(target, target.word.size() - 1)), slots[i]) << level;
    }
  }
}

TEST(Levels, AnEntryThatBreaksARuleIsNamedWithItsWord) {
  const std::pair<LevelEntry, const char*> cases[] = {
      {{.number = 1, .targets = "كم"}, "level 1: كم holds something"},  // an Arabic kaf
      {{.number = 2, .targets = "و"}, "level 2: و is too short"},
      {{.number = 3, .targets = "پنجره"}, "level 3: پنجره is too short or too long"},
      {{.number = 4, .targets = "داد"}, "level 4: داد holds a letter twice"},
      {{.number = 5, .targets = "در", .repeat_only = "در"}, "level 5: در is listed twice"},
      {{.number = 6, .targets = "در", .extras = "سر"}, "level 6: سر needs a letter"},
      {{.number = 7, .targets = "در سگ مو تب"}, "level 7: تب brings a seventh"},
      {{.number = 8, .targets = "در رد سر رس سد"}, "level 8: too many targets"},
      {{.number = 9, .gift = 30, .targets = "در"}, "level 9: a gift"},
      {{.number = 13, .targets = "در رد سر"}, "level 13: too few targets"},
      {{.number = 14, .split_rows = 1, .targets = "درس سرد در سر"}, "level 14: سرد would run into"},
      {{.number = 15, .split_rows = 1, .targets = "درست سر در رد"}, "level 15: درست is too long for a split row"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { makeRecord(each.first); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(each.second)));
  }
}

TEST(Levels, CodesFollowTheAlphabet) {
  EXPECT_EQ(toCodes("آب"), "AB");
  EXPECT_EQ(toPersian("8VROED"), "خورشید");
  EXPECT_EQ(toPersian("6IKT"), "ژاکت");
}

TEST(LevelRooms, NothingLiesOnAnythingElse) {
  for (const LevelRecord& record : levelRecords()) {
    SCOPED_TRACE("level " + std::to_string(record.number));
    Play play(saved(record.number - 1));
    play.toLevel();
    std::vector<const Object*> things = play.all("obwEmpty");
    for (const Object* slot : play.all("obwEmpty2")) things.push_back(slot);
    for (const char code : record.letters) things.push_back(&play.the(std::string("obj") + code));
    for (const char* name : {"objBtnHelp", "objMnum", "objPs", "objBtnCoin", "objBtnSn", "objCoinMark"}) {
      things.push_back(&play.the(name));
    }
    for (const Object* one : things) {
      for (const Object* other : things) {
        ASSERT_TRUE(one == other || !one->box().overlaps(other->box())) << one->name() << " on " << other->name();
      }
    }
  }
}

TEST(LevelRooms, NoControlLiesUnderAPanelsControl) {
  for (const std::vector<int>& presses : {std::vector{key::pause}, {key::coins}, {key::coins, key::freeCoins}}) {
    Play play;
    play.toLevel();
    for (const int button : presses) {
      play.press(button);
      play.frames(10);
    }
    const std::vector<Region>& regions = play.game().world().regions;
    for (const Region& one : regions) {
      for (const Region& other : regions) EXPECT_TRUE(one == other || !one.box.overlaps(other.box)) << one.key;
    }
  }
}

TEST(LevelRooms, AStrokeBetweenTwoTilesClearsTheRestAndTheRingGivesNothingAway) {
  for (const LevelRecord& record : levelRecords()) {
    SCOPED_TRACE("level " + std::to_string(record.number));
    const std::vector<TilePlace> ring = tileRing(record);
    std::string round;
    for (const TilePlace& from : ring) {
      round += from.code;
      EXPECT_GT(from.at.y, 508);
      for (const TilePlace& to : ring) {
        for (const TilePlace& third : ring) {
          if (from.code == to.code || third.code == from.code || third.code == to.code) continue;
          const Point along = to.at - from.at, aside = third.at - from.at;
          ASSERT_GT(std::abs(along.x * aside.y - along.y * aside.x) / distance(from.at, to.at), LetterTile::reach);
        }
      }
    }
    if (ring.size() < 5) continue;
    round += round;
    round += " " + std::string(round.rbegin(), round.rend());
    for (const Target& target : record.targets) {
      const bool longest = std::none_of(record.targets.begin(), record.targets.end(),
                                        [&](const Target& other) { return other.word.size() > target.word.size(); });
      EXPECT_TRUE(!longest || round.find(target.word) == std::string::npos) << toPersian(target.word);
    }
  }
}

TEST(WholeGame, EveryWordOfEveryLevelIsAnsweredAndPaid) {
  Play play;
  play.setClock(31, 5);
  play.afterWord = [&] {
    const std::optional<World> board = play.game().parseSnapshot(play.disk.files["save.ini"]);
    EXPECT_TRUE(board && board->room == play.game().room()) << "the snapshot of " << play.room() << " would not load";
  };
  playWholeGame(play);
  EXPECT_EQ(play.room(), "rmEnd");
  EXPECT_EQ(play.disk.files["MLock.ini"], progressText(100));
  EXPECT_EQ(play.disk.files["Gcoin.ini"], coinText(1181));
}

}  // namespace
}  // namespace vazhebaf
