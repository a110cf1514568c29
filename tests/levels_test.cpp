/*
 * Checks the words of the levels, how they are laid out and how they play. Some tests read the
 * level records and compare them with the shapes in the included table or with the shared words
 * listed here; two others feed made-up entries to makeRecord to check its placing and its
 * refusals. The room tests look for controls, slots and tiles that lie too close together, and the
 * last test plays the game from start to end. Helpers turn letter codes into Persian text for the
 * failure messages.
 */
#include <algorithm>
#include <iomanip>
#include <sstream>

#include "core/letter_tile.h"
#include "tests/testing.h"

namespace vazhebaf {
namespace {

// Whoever edits the words reads these tests' failures, so they name the level and give the words in Persian letters.

using Words = std::vector<std::string>;

std::string inPersian(const Words& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + toPersian(word);
  return "\"" + text + "\"";
}

Words targetsOf(const LevelRecord& record) {
  Words words;
  for (const Target& target : record.targets) words.push_back(target.word);
  return words;
}

// A level's outline in numbers and lengths, without its words. Two shapes are compared through
// line(), so a failure can print the very text that would fit.
struct Shape {
  int number;
  std::string layout;
  // One length for each target in the record's order, with commas between and an h after those in
  // obwEmpty2 slots, as in 4,3h,2.
  std::string targetLengths;
  std::size_t letters;
  std::string extraLengths;
  std::string repeatOnlyLengths;
  int gift;

  /// As it is written in level_shapes.inc.
  std::string line() const {
    std::ostringstream out;
    out << "{" << number << ", " << std::quoted(layout) << ", " << std::quoted(targetLengths) << ", " << letters << ", "
        << std::quoted(extraLengths) << ", " << std::quoted(repeatOnlyLengths) << ", " << gift << "},";
    return out.str();
  }
};

// The digits are sorted, so the order of the words does not count: words of 4, 2 and 3 letters
// give 234. This works as long as no word has ten letters.
std::string sortedLengths(const Words& words) {
  std::string lengths;
  for (const std::string& word : words) lengths += std::to_string(word.size());
  std::sort(lengths.begin(), lengths.end());
  return lengths;
}

// A target in obwEmpty2 slots marks a split row, and a split row takes two targets. Seven targets
// with one such mark at offset 19 therefore give 1S19+5F; without a mark they give 7F.
Shape shapeOf(const LevelRecord& record) {
  std::string lengths;
  std::size_t split = 0;
  for (const Target& target : record.targets) {
    const bool half = target.slot_kind == SlotKind::obwEmpty2;
    lengths += (lengths.empty() ? "" : ",") + std::to_string(target.word.size()) + (half ? "h" : "");
    split += half;
  }
  const std::string splitRows = std::to_string(split) + "S" + std::to_string(record.half_row_offset) + "+";
  const std::string layout = (split ? splitRows : "") + std::to_string(record.targets.size() - 2 * split) + "F";
  return {record.number,
          layout,
          lengths,
          record.letters.size(),
          sortedLengths(record.extras),
          sortedLengths(record.repeat_only),
          record.gift};
}

TEST(Levels, EachHasItsShape) {
  const Shape shapes[] = {
#include "tests/level_shapes.inc"
  };
  // The loop below looks levels up by the numbers of the shapes, so a level without a line would
  // go unnoticed but for this count.
  ASSERT_EQ(levelRecords().size(), std::size(shapes));
  for (const Shape& shape : shapes) {
    const LevelRecord& record = levelRecord(shape.number);
    EXPECT_EQ(record.board, shape.number <= 12 ? Board::FourByFour : Board::SixBySix) << "level " << shape.number;
    if (shapeOf(record).line() == shape.line()) continue;
    ADD_FAILURE() << "level " << shape.number << ": the words do not fit its line in tests/level_shapes.inc"
                  << "\n  targets      " << inPersian(targetsOf(record)) << "\n  extras       "
                  << inPersian(record.extras) << "\n  repeat_only  " << inPersian(record.repeat_only)
                  << "\n  the line is  " << shape.line() << "\n  they need    " << shapeOf(record).line();
  }
}

TEST(Levels, ThreeLettersAreNeverUsed) {
  for (const LevelRecord& record : levelRecords()) {
    for (const Target& target : record.targets) {
      for (const char code : target.word) {
        if (code != '9' && code != 'H' && code != '7') continue;
        ADD_FAILURE() << "level " << record.number << ": " << toPersian(target.word) << " holds "
                      << toPersian({&code, 1}) << ", which no level may use";
      }
    }
  }
}

/// Some of a level's words, and what a failure calls them.
struct Selection {
  std::string name;
  Words words;
};

Selection named(int level, const std::string& what, const Words& words) {
  return {"level " + std::to_string(level) + "'s " + what + " " + inPersian(words), words};
}

Selection extras(int level) { return named(level, "extras", levelRecord(level).extras); }
Selection repeatOnly(int level) { return named(level, "repeat_only", levelRecord(level).repeat_only); }

// Counts from 1. A number past the last target gives an empty list instead of reading beyond the
// end, and the test below then reports that nothing is shared.
Selection nthTarget(int level, std::size_t number) {
  const Words all = targetsOf(levelRecord(level));
  return named(level, "target " + std::to_string(number), number <= all.size() ? Words{all[number - 1]} : Words{});
}

TEST(Levels, SomeShareWords) {
  const struct {
    Selection one, other;
    // Cases that leave this out expect exactly one shared word; a 0 demands that the two have none
    // in common.
    std::size_t shared = 1;
  } cases[] = {
      {nthTarget(1, 1), nthTarget(2, 1)},   {nthTarget(1, 1), nthTarget(11, 1)},
      {nthTarget(2, 2), nthTarget(11, 2)},  {nthTarget(3, 4), nthTarget(9, 1)},
      {extras(3), repeatOnly(6), 2},        {extras(3), repeatOnly(9)},
      {repeatOnly(6), repeatOnly(9), 0},    {extras(23), nthTarget(25, 1)},
      {nthTarget(23, 3), nthTarget(25, 3)}, {nthTarget(23, 5), nthTarget(25, 9)},
      {nthTarget(27, 4), nthTarget(30, 1)}, {nthTarget(27, 2), nthTarget(30, 4)},
      {extras(27), extras(30), 2},          {extras(42), extras(49)},
      {nthTarget(45, 5), nthTarget(46, 2)}, {extras(45), extras(50)},
  };
  for (const auto& [one, other, shared] : cases) {
    Words both;
    for (const std::string& word : one.words) {
      if (std::count(other.words.begin(), other.words.end(), word) > 0) both.push_back(word);
    }
    if (both.size() == shared) continue;
    ADD_FAILURE() << one.name << " and " << other.name << " must share " << shared << (shared == 1 ? " word" : " words")
                  << ", but share " << (both.empty() ? "none" : inPersian(both));
  }
}

TEST(Levels, SomePlayWithTheirLetters) {
  const Words pair = targetsOf(levelRecord(28));
  // Reversing works because a code takes one char for each letter; the bytes of reversed UTF-8
  // would no longer be letters.
  EXPECT_TRUE(pair[1] == std::string(pair[0].rbegin(), pair[0].rend()))
      << nthTarget(28, 2).name << " must be " << nthTarget(28, 1).name << " backwards";

  for (const int level : {43, 47}) {
    std::string unused = levelRecord(level).letters;
    for (const std::string& word : levelRecord(level).extras) {
      // std::erase drops each occurrence, so what stays are the letters that no extra uses.
      for (const char code : word) std::erase(unused, code);
    }
    EXPECT_TRUE(unused.size() == 1) << extras(level).name << " must leave one of its letters unused, but leave "
                                    << (unused.empty() ? "none" : inPersian({unused}));
  }
}

TEST(Levels, TargetsStandInTheirRows) {
  // Words run from right to left, so the first slot has the larger x. Slots stand 72 apart in
  // level 11 and 63 in the others, so four letters from 333 end at 144. The second word of a split
  // row ends at 18, and half_row_offset moves it down: 41 + 32 = 73.
  const std::pair<LevelEntry, std::vector<std::pair<Point, Point>>> firstAndLastSlots[] = {
      {{.number = 11, .targets = "شن شنا نقش نقاش"},
       {{{324, 75}, {252, 75}}, {{324, 150}, {180, 150}}, {{324, 226}, {180, 226}}, {{324, 300}, {108, 300}}}},
      {{.number = 17, .split_rows = 2, .half_row_offset = 32, .targets = "در تر دست دسر"},
       {{{333, 41}, {270, 41}}, {{81, 73}, {18, 73}}, {{333, 108}, {207, 108}}, {{144, 140}, {18, 140}}}},
      {{.number = 21, .split_rows = 2, .targets = " لب قلب  قله به "},  // stray spaces are no words
       {{{333, 41}, {270, 41}}, {{144, 41}, {18, 41}}, {{333, 108}, {207, 108}}, {{81, 108}, {18, 108}}}},
      {{.number = 55, .split_rows = 1, .half_row_offset = 19, .targets = "دست گاه ساده دسته ستاد دهات دستگاه"},
       {{{333, 41}, {207, 41}},
        {{144, 60}, {18, 60}},
        {{333, 108}, {144, 108}},
        {{333, 174}, {144, 174}},
        {{333, 240}, {144, 240}},
        {{333, 306}, {144, 306}},
        {{333, 372}, {18, 372}}}}};
  for (const auto& [entry, slots] : firstAndLastSlots) {
    const LevelRecord record = makeRecord(entry);
    std::vector<std::pair<Point, Point>> places;
    for (const Target& each : record.targets) {
      places.emplace_back(record.place(each, 0), record.place(each, each.word.size() - 1));
    }
    EXPECT_EQ(places, slots) << entry.number;
  }
}

TEST(Levels, AnEntryThatBreaksARuleIsNamedWithItsWord) {
  // A refusal must name the level, and the word where one is to blame. The level's number also
  // picks the rules: level 3 turns away a word of five letters, while level 55 above takes one of
  // six.
  const std::pair<LevelEntry, const char*> cases[] = {
      {{.number = 1, .targets = "كم"}, "level 1: كم holds something"},  // an Arabic kaf
      {{.number = 2, .targets = "و"}, "level 2: و must have 2 to 4"},
      {{.number = 3, .targets = "پنجره"}, "level 3: پنجره must have 2 to 4"},
      {{.number = 4, .targets = "داد"}, "level 4: داد holds a letter twice"},
      {{.number = 5, .targets = "در", .repeat_only = "در"}, "level 5: در is listed twice"},
      {{.number = 6, .targets = "در", .extras = "سر"}, "level 6: سر needs a letter"},
      {{.number = 7, .targets = "در سگ مو تب"}, "level 7: تب brings a seventh"},
      {{.number = 8, .targets = "در رد سر رس سد"}, "level 8: no room for سد after 4 targets"},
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
  // One char stands for one letter, while UTF-8 takes two bytes for it. That is why word.size()
  // counts letters in these tests.
  EXPECT_EQ(toCodes("آب"), "AB");
  EXPECT_EQ(toPersian("8VROED"), "خورشید");
  EXPECT_EQ(toPersian("6IKT"), "ژاکت");
}

TEST(LevelRooms, NothingLiesOnAnythingElse) {
  for (const LevelRecord& record : levelRecords()) {
    SCOPED_TRACE("level " + std::to_string(record.number));
    // The start button opens the level after the saved progress, so progress 4 leads to level 5.
    Play play(saved(record.number - 1));
    play.toLevel();
    std::vector<const Object*> things = play.all("obwEmpty");
    for (const Object* slot : play.all("obwEmpty2")) things.push_back(slot);
    for (const char code : record.letters) things.push_back(&play.the(std::string("obj") + code));
    // the() throws unless exactly one such object is in the room, so a missing or doubled control
    // fails here too.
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
  // The keys of a list are pressed in order, since the freeCoins button is reached through the
  // coin panel.
  for (const std::vector<int>& presses : {std::vector{key::pause}, {key::coins}, {key::coins, key::freeCoins}}) {
    Play play;
    play.toLevel();
    for (const int button : presses) {
      play.press(button);
      play.frames(10);
    }
    const std::vector<Region>& regions = play.game().world().regions;
    for (const Region& one : regions) {
      // This compares the regions and not their addresses, so a region also passes against an
      // equal one.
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
          // The cross product over the length is how far the third tile lies from the line through
          // the other two. With along (60, 80) and aside (80, 0) that is 6400 / 100 = 64. The line
          // is taken as endless, which asks more than the stroke between the tiles would.
          const Point along = to.at - from.at, aside = third.at - from.at;
          ASSERT_GT(std::abs(along.x * aside.y - along.y * aside.x) / distance(from.at, to.at), LetterTile::reach);
        }
      }
    }
    if (ring.size() < 5) continue;
    // Doubling lets a word be found that runs over the ring's seam, and the reversed copy below
    // covers the other direction. The ring ABCDE holds EAB in the first part and BAE in the
    // second; the space keeps a match from spanning both.
    round += round;
    round += " " + std::string(round.rbegin(), round.rend());
    for (const Target& target : record.targets) {
      // Targets that tie for the longest are all checked; shorter ones may stand in the ring.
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
  int coins = 15 + 200;  // a new game's, and the end screen's
  // A level pays 5, one coin for each extra, and its gift; repeat_only words add nothing. Three
  // extras and a gift of 10 make 18. The stored sum must match exactly, so a word paid twice would
  // show.
  for (const LevelRecord& record : levelRecords()) coins += 5 + static_cast<int>(record.extras.size()) + record.gift;
  EXPECT_EQ(play.disk.files["Gcoin.ini"], coinText(coins));
}

}  // namespace
}  // namespace vazhebaf
