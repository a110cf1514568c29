/*
 * Runs a real App on a watched host and a store, and plays it by touches and frames. Touches only
 * enter the game's input; frames() makes the ticks that act on them, and the waiting and spelling
 * methods are built on it. What is done to the game is also written to the script, where each
 * restart begins a new run. The queries read the world, its regions and the draw list. The free
 * functions at the end string these steps into longer plays.
 */
#include "tests/play.h"

#include <cstdio>
#include <stdexcept>

#include "core/files.h"
#include "engine/text.h"

namespace vazhebaf {

std::string progressText(int level) { return "[MLock]\nNumber=" + std::to_string(level) + "\n"; }
std::string coinText(int coins) { return "[Gcoin]\nNumber=" + std::to_string(coins) + "\n"; }

std::string timerText(int freezTime, int once, int day, int dailyOnce) {
  return "[Ftime]\nNumber=" + std::to_string(freezTime) + "\nNumberOnce=" + std::to_string(once) +
         "\n\n\n[DFtime]\nDNumber=" + std::to_string(day) + "\nDNumberOnce=" + std::to_string(dailyOnce) + "\n";
}

Files saved(int progress, int coins) { return {{"MLock.ini", progressText(progress)}, {"Gcoin.ini", coinText(coins)}}; }

// Only the number after the label is replaced. Without a label, or without a line break after it,
// the text comes back unchanged, because find() from npos gives npos as well.
std::string resealed(const std::string& snapshot) {
  const std::size_t label = snapshot.find("Checksum=");
  const std::size_t lineEnd = snapshot.find('\n', label);
  if (lineEnd == std::string::npos) return snapshot;
  const std::string body = snapshot.substr(lineEnd + 1);
  return snapshot.substr(0, label) + "Checksum=" + std::to_string(checksum(body)) + "\n" + body;
}

Play::Play(Files files, std::uint32_t seed, FileStore* otherDisk) : seed_(seed), store_(otherDisk ? *otherDisk : disk) {
  script = "data=$(mktemp -d)\n";
  for (const auto& [name, content] : files) script += "cat >$data/" + name + " <<END\n" + content + "END\n";
  disk.files = std::move(files);
  restart();
}

// The store and the seed outlive the old game, so the new one finds what was saved. The host's
// sounds are cleared before the new App is built, so that they hold just what is played from then
// on.
Play& Play::restart() {
  if (game_) script += "END\n";
  script += "build/drive --data $data --seed " + std::to_string(seed_) + " --clock " + clockText() + " <<END\n";
  host.started = host.looping = {};
  game_ = std::make_unique<App>(host, store_, seed_);
  return *this;
}

Play& Play::toMenu() {
  framesUntilRoom(rmMenu);
  frames(1);
  return *this;
}

Play& Play::toLevel() {
  toMenu();
  press(key::start);
  frames(9 + 7);
  return *this;
}

void Play::setClock(int day, int minute) {
  host.time = {day, minute};
  script += "clock " + clockText() + "\n";
}

void Play::frames(int count) {
  // Recorded first, so that the script holds the frame that fails.
  script += "step " + std::to_string(count) + "\n";
  for (int i = 0; i < count; ++i) {
    game_->tick();
    // Also runs within taps, words and waits, since they all tick through here.
    if (afterFrame) afterFrame();
  }
}

int Play::framesUntil(const std::function<bool()>& done, int limit) {
  int count = 0;
  // The condition is tested first, so no frame runs if it already holds. With a limit of 3 it is
  // tested four times, around three frames, before this throws.
  for (; !done(); ++count) {
    if (count == limit) throw std::runtime_error("waited in vain in " + room());
    frames(1);
  }
  return count;
}

int Play::framesUntilRoom(RoomId room) {
  return framesUntil([&] { return game_->room() == room; });
}

// Returns at once if the object is not there yet, so one that comes late must first be awaited
// with framesUntilShown.
int Play::framesUntilGone(const std::string& object) {
  return framesUntil([&] { return count(object) == 0; });
}

int Play::framesUntilShown(const std::string& object) {
  return framesUntil([&] { return count(object) > 0; });
}

void Play::down(Point at, int finger) {
  record("down", at, finger);
  game_->input().down(finger, at);
}

void Play::move(Point at, int finger) {
  record("move", at, finger);
  game_->input().move(finger, at);
}

void Play::up(int finger) {
  script += "up " + std::to_string(finger) + "\n";
  game_->input().up(finger);
}

void Play::tap(Point at, int finger) {
  down(at, finger);
  frames(1);
  up(finger);
}

void Play::drag(const std::string& word) {
  constexpr double flick = 45;
  std::vector<Point> tiles;
  for (const char code : word) tiles.push_back(tile(code));
  // The word must have at least one letter, since the touch starts on the first one's tile.
  Point at = tiles.front();
  down(at);
  frames(1);
  for (const Point next : tiles) {
    while (at != next) {
      // A step is at most 45 long and gets a frame of its own: 100 units take steps of 45, 45 and
      // 10. The last step lands on the tile's very centre, which lets the exact comparison above
      // end the loop.
      const double left = distance(at, next);
      at = left <= flick ? next : at + (next - at) * (flick / left);
      move(at);
      frames(1);
    }
  }
}

void Play::spell(const std::string& word) {
  drag(word);
  up();
  frames(1);
}

void Play::say(const std::string& word) {
  spell(word);
  frames(snSet.frames + 1);
  if (afterWord) afterWord();
}

void Play::win() {
  for (std::size_t i = 0; i < level().targets.size(); ++i) {
    if (filled(i)) continue;
    // Waits before each word and not after it, so that the win's first frame is also the last one
    // run.
    frames(snSet.frames + 1);
    spell(target(i));
  }
  frames(1);
}

void Play::dismiss() {
  script += "dismiss\n";
  game_->dismissMessage();
}

std::vector<const Object*> Play::all(const std::string& object) {
  std::vector<const Object*> found;
  for (const Instances* list : {&game_->world().instances, &game_->world().marks}) {
    for (const auto& instance : *list) {
      if (instance->name() == object && !instance->destroyed()) found.push_back(instance.get());
    }
  }
  return found;
}

const Object& Play::the(const std::string& object) {
  const std::vector<const Object*> found = all(object);
  if (found.size() != 1) throw std::runtime_error(room() + " holds " + std::to_string(found.size()) + " of " + object);
  return *found.front();
}

bool Play::hasRegion(int key) {
  const std::vector<Region>& regions = game_->world().regions;
  return std::any_of(regions.begin(), regions.end(), [&](const Region& region) { return region.key == key; });
}

Box Play::regionOf(int key) {
  const std::vector<Region>& regions = game_->world().regions;
  // Codes are reused: 114 is both pause and advertLink. Searching from the back finds the region
  // that was added last.
  for (auto newest = regions.rbegin(); newest != regions.rend(); ++newest) {
    if (newest->key == key) return newest->box;
  }
  throw std::runtime_error(room() + " has no region of key code " + std::to_string(key));
}

bool Play::filled(std::size_t index) {
  const Target& wanted = level().targets.at(index);
  for (std::size_t k = 0; k < wanted.word.size(); ++k) {
    const std::vector<const Object*> tiles = all(std::string("obw") + wanted.word[k]);
    // The position has to match exactly, so a tile that is still on its way does not count.
    const auto inPlace = [&](const Object* tile) { return tile->position() == level().place(wanted, k); };
    if (std::none_of(tiles.begin(), tiles.end(), inPlace)) return false;
  }
  return true;
}

std::string Play::tune() {
  std::string names;
  for (const Sound* sound : host.looping) names += sound->name;
  return names;
}

const Picture* Play::picture(const Sprite& sprite) {
  for (const DrawCommand& command : game_->drawList()) {
    const Picture* found = std::get_if<Picture>(&command);
    if (found && found->sprite == &sprite) return found;
  }
  return nullptr;
}

const Text* Play::text(const std::string& words, Box within) {
  for (const DrawCommand& command : game_->drawList()) {
    const Text* found = std::get_if<Text>(&command);
    if (found && found->text == words && within.contains(found->at)) return found;
  }
  return nullptr;
}

void Play::record(const std::string& command, Point at, int finger) {
  char words[80];
  // Seventeen digits bring a double back unchanged, so the script repeats the touch at the very
  // same point.
  std::snprintf(words, sizeof words, " %.17g %.17g %d\n", at.x, at.y, finger);
  script += command + words;
}

std::string Play::clockText() const {
  char time[48];
  std::snprintf(time, sizeof time, "2026-01-%02dT12:%02d:00", host.time.day, host.time.minute);
  return time;
}

void tour(Play& play) {
  play.toLevel();
  play.press(key::hint);
  play.frames(40);
  play.say(play.level().extras.front());
  play.say(play.level().repeat_only.front());
  play.framesUntilGone("objExtraWord");

  play.press(key::coins);
  play.frames(10);
  play.press(key::freeCoins);
  play.framesUntilShown("objAdd5");
  play.framesUntilGone("objAdd5");

  play.win();
  play.framesUntilRoom(rmM(10));
  play.say(play.target(0));
  // The first target of level 10 brings a gift message, which has to be tapped away before the
  // play goes on.
  play.framesUntil([&] { return !play.message().empty(); });
  play.tap(screen.centre());

  play.press(key::mute);
  play.press(key::pause);
  play.press(key::pauseToMenu);
  play.toMenu();
  play.press(key::wheel);
  play.press(key::spin);
  play.toMenu();
}

void playWholeGame(Play& play) {
  play.toLevel();
  for (const LevelRecord& record : levelRecords()) {
    const auto require = [&](bool answered, const std::string& word) {
      if (!answered) throw std::runtime_error(play.room() + " did not answer " + toPersian(word));
    };
    // Extras and repeats come before the targets, since the last target wins the level and ends
    // its room.
    for (const std::string& word : record.extras) {
      play.say(word);
      require(play.hears(snExtraW), word);
    }
    for (const std::string& word : record.repeat_only) {
      play.say(word);
      require(play.count("objExtraWR") > 0, word);
      // Otherwise the object that this word left behind could answer for the next one too.
      play.framesUntilGone("objExtraWR");
    }
    for (std::size_t i = 0; i < record.targets.size(); ++i) {
      play.say(play.target(i));
      require(play.filled(i), play.target(i));
      if (i > 0 || record.gift == 0) continue;
      play.framesUntil([&] { return !play.message().empty(); });
      play.tap(screen.centre());
    }
    play.framesUntilRoom(rmM(record.number + 1));
  }
}

int storedProgress(Play& play) {
  const std::optional<std::string> text = play.game().storage().load(progressFile);
  // Takes the number after the first equals sign; stoi stops at the line break. Without the file
  // the progress counts as 0.
  return text ? std::stoi(text->substr(text->find('=') + 1)) : 0;
}

namespace {

/// One move towards winning whatever is on the screen.
void moveOn(Play& play) {
  const RoomId room = play.game().room();
  // The order matters: an ended game has to be restarted first, and a message would swallow a
  // touch, so both are dealt with before the room is looked at.
  if (play.game().ended()) {
    play.restart();
  } else if (play.game().message()) {
    play.dismiss();
  } else if (room == rmMenu) {
    play.press(key::start);
  } else if (levelOf(room) == 0) {
    for (const int wayOut : {key::back, key::backAtOnce, key::leaveCoinRoom, key::spin}) {
      // A press runs a frame that can change the room or its regions, so both are checked again
      // for each key.
      if (play.game().room() == room && play.hasRegion(wayOut)) play.press(wayOut);
    }
  } else if (play.count("objPauseMenu") > 0) {
    play.press(key::resume);
  } else if (play.hasRegion(key::closeCoins)) {
    play.press(key::closeCoins);
  } else if (play.globals().bazi) {
    // The search stops at the last target even if all are filled, so next stays a valid index.
    std::size_t next = 0;
    while (next + 1 < play.level().targets.size() && play.filled(next)) ++next;
    play.spell(play.target(next));
  }
}

}  // namespace

void winNextLevel(Play& play) {
  constexpr int mostMoves = 300;
  // With progress 4 the level to win is 5 and the goal is room 6; past the last level the goal
  // stays at the room that follows it. This is read once, before playing, because the win raises
  // the progress.
  const int goal = std::min(storedProgress(play) + 2, levelCount + 1);
  play.up(0);
  play.up(1);
  for (int moves = 0; play.game().room() < rmM(goal); ++moves) {
    if (moves == mostMoves) throw std::runtime_error("stuck in " + play.room());
    // With the next tap's own frame this puts 21 frames between two touches, one more than a
    // double tap can span.
    play.frames(20);
    // The frames just run may already have reached the goal, and a further move would then play on
    // in the new room.
    if (play.game().room() < rmM(goal)) moveOn(play);
  }
}

}  // namespace vazhebaf
