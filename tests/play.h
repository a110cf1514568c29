#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "hosts/drive/headless_host.h"
#include "levels/levels.h"

namespace vazhebaf {

using Files = std::map<std::string, std::string>;

/// The files of a player who has come so far.
Files saved(int progress, int coins = 15);
std::string progressText(int level);
std::string coinText(int coins);
std::string timerText(int freezTime, int once, int day, int dailyOnce);
/// Gives a snapshot the checksum of what it now holds.
std::string resealed(const std::string& snapshot);

/// The key codes of the controls.
namespace key {
inline constexpr int hint = 49, pause = 114, resume = 39, pauseToList = 112, pauseToMenu = 113, mute = 116;
inline constexpr int coins = 37, closeCoins = 40, freeCoins = 39, advertLink = 114, leaveCoinRoom = 88;
inline constexpr int start = 50, online = 51, list = 52, about = 53, exit = 54, store = 55, coinRoom = 56, help = 57;
inline constexpr int proceed = 117, wheel = 71, spin = 65, nextPage = 112, lastPage = 113, back = 120, backAtOnce = 49;
}  // namespace key

/// A host that remembers what it was told to play.
class WatchedHost final : public HeadlessHost {
 public:
  std::set<const Sound*> started;  ///< and not stopped since
  std::set<const Sound*> looping;

  void play(const Sound& sound, bool loop) override {
    started.insert(&sound);
    if (loop) looping.insert(&sound);
  }

  void stop(const Sound& sound) override {
    started.erase(&sound);
    looping.erase(&sound);
  }
};

/// Files in memory that remember every write and can refuse reads and writes.
class WatchedStore final : public MemoryStore {
 public:
  std::vector<std::string> writes;
  std::set<std::string> unreadable;
  std::set<std::string> unwritable;

  Content read(const std::string& name) override {
    return unreadable.contains(name) ? Content{Status::Failed, ""} : MemoryStore::read(name);
  }

  bool write(const std::string& name, const std::string& text) override {
    writes.push_back(name);
    return !unwritable.contains(name) && MemoryStore::write(name, text);
  }
};

/// Plays the real game as a player does: by touches and frames. Throws if asked to touch what is not there.
class Play {
 public:
  WatchedHost host;
  WatchedStore disk;
  std::function<void()> afterFrame;
  std::function<void()> afterWord;
  /// All that was done, as a shell script for build/drive.
  std::string script;

  explicit Play(Files files = {}, std::uint32_t seed = 1, FileStore* otherDisk = nullptr);

  /// Kills the game and starts it again, at the logo.
  Play& restart();
  /// From the logo.
  Play& toMenu();
  /// From the logo or the menu, by the start button, until the level has taken its first snapshot.
  Play& toLevel();
  void setClock(int day, int minute);

  void frames(int count);
  /// Runs frames until `done` holds, and tells how many that took.
  int framesUntil(const std::function<bool()>& done, int limit = 2000);
  int framesUntilRoom(RoomId room);
  int framesUntilGone(const std::string& object);
  int framesUntilShown(const std::string& object);

  void down(Point at, int finger = 0);
  void move(Point at, int finger = 0);
  void up(int finger = 0);
  /// Touches for one frame, which this runs. The next frame sees the release.
  void tap(Point at, int finger = 0);
  void press(int key, int finger = 0) { tap(regionOf(key).centre(), finger); }
  /// Lets enough frames pass that the next touch is not the second half of a double tap.
  void lookAround() { frames(20); }
  /// The centre of a letter code's tile.
  Point tile(char code) { return the(std::string("obj") + code).box().centre(); }
  /// Drags over the tiles of these letter codes, in straight flicks, and stays down.
  void drag(const std::string& word);
  /// Drags and lifts. The last frame that this runs is that of the release.
  void spell(const std::string& word);
  /// Spells, then waits until the game will listen to the next word.
  void say(const std::string& word);
  /// Finds every target. The last frame that this runs is the one in which the win starts.
  void win();
  void dismiss();

  App& game() { return *game_; }
  Globals& globals() { return game_->globals(); }
  std::string room() { return game_->roomName(game_->room()); }
  const LevelRecord& level() { return levelRecord(levelOf(game_->room())); }
  const std::string& target(std::size_t index) { return level().targets.at(index).word; }
  std::vector<const Object*> all(const std::string& object);
  int count(const std::string& object) { return static_cast<int>(all(object).size()); }
  const Object& the(const std::string& object);
  bool hasRegion(int key);
  Box regionOf(int key);
  /// Whether the board shows the target in its place.
  bool filled(std::size_t target);
  bool hears(const Sound& sound) { return game_->sounds().playing(sound) && host.started.contains(&sound); }
  /// The tune that the host is playing, or nothing.
  std::string tune();
  const Picture* picture(const Sprite& sprite);
  const Text* text(const std::string& words, Box within = screen);
  std::string message() { return game_->message() ? game_->message()->text : ""; }

 private:
  void record(const std::string& command, Point at, int finger);
  std::string clockText() const;

  std::uint32_t seed_;
  FileStore& store_;
  std::unique_ptr<App> game_;
};

/// What `tour` starts from.
inline Files tourFiles() { return saved(8, 40); }
/// A play that touches everything that is saved: a hint, an extra word, free coins, a win, a gift and the wheel.
void tour(Play& play);
/// Plays a new game to its end, spelling every word of every level. Throws if one gets no answer.
void playWholeGame(Play& play);
/// From wherever the game stands, and by touch alone, wins the next unwon level and arrives in the room after it.
void winNextLevel(Play& play);
/// The progress that the game's storage holds.
int storedProgress(Play& play);

}  // namespace vazhebaf
