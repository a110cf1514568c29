/*
 * Plays the game from lines of text and answers each with one line of JSON. A line is split into
 * words, the first picks the command, and the rest are checked to the end before the command acts,
 * so a malformed line leaves the game as it was. State and levels answer with descriptions, other
 * commands with an empty object, and anything thrown becomes an error object. Frames pass only on
 * a step command, and the clock stands still until it is set again.
 */
#include "hosts/drive/driver.h"

#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "engine/text.h"
#include "levels/levels.h"

namespace vazhebaf {
namespace {

using Json = nlohmann::ordered_json;

// An indent of -1 keeps everything on one line. Bytes that are not UTF-8 are replaced instead of
// throwing, which matters because error answers may quote the command itself.
std::string oneLine(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

/// 170, not 170.0.
Json number(double value) { return value == std::floor(value) ? Json(static_cast<std::int64_t>(value)) : Json(value); }

// Four plain numbers make a JSON array: a box at 10, 20 of size 30 by 40 becomes [10,20,30,40].
Json describe(const Box& box) { return {number(box.x), number(box.y), number(box.width), number(box.height)}; }

Json describe(const LevelRecord& record) {
  Json targets = Json::array();
  for (const Target& target : record.targets) {
    // A braced list whose items are all pairs starting with a string becomes an object, and the
    // ordered type keeps its keys as written here.
    targets.push_back({{"word", target.word},
                       {"row_y", target.row_y},
                       {"first_x", target.first_x},
                       {"slot_kind", slotKindName(target.slot_kind)}});
  }
  return {{"number", record.number}, {"board", boardName(record.board)},  {"gift", record.gift},
          {"extras", record.extras}, {"repeat_only", record.repeat_only}, {"targets", targets}};
}

std::string describeLevels() {
  Json levels = Json::array();
  for (const LevelRecord& record : levelRecords()) levels.push_back(describe(record));
  return oneLine({{"levels", levels}});
}

}  // namespace

std::optional<WallClock> parseClock(const std::string& text) {
  // Only the day and the minute are captured, since a WallClock is made of those two:
  // 2026-01-05T12:34:00 gives 5 and 34. The whole text must match, so the conversions below always
  // get two digits.
  static const std::regex form(R"(\d{4}-(?:0[1-9]|1[0-2])-(0[1-9]|[12]\d|3[01])T(?:[01]\d|2[0-3]):([0-5]\d):[0-5]\d)");
  std::smatch match;
  if (!std::regex_match(text, match, form)) return std::nullopt;
  return WallClock{std::stoi(match[1]), std::stoi(match[2])};
}

// Gathers keepers, then the world's instances, then its marks into one list. With no message
// showing, that key is null rather than left out.
std::string describeState(Game& game, const HeadlessHost& host) {
  const Globals& globals = game.globals();
  Json instances = Json::array();
  for (const Instances* list : {&game.keepers(), &game.world().instances, &game.world().marks}) {
    for (const auto& instance : *list) {
      // Destroyed instances can still be in the lists, but they are no longer part of the state.
      if (instance->destroyed()) continue;
      instances.push_back({{"object", instance->name()},
                           {"x", number(instance->position().x)},
                           {"y", number(instance->position().y)},
                           {"box", describe(instance->box())}});
    }
  }
  Json regions = Json::array();
  for (const Region& region : game.world().regions) {
    regions.push_back({{"key", region.key}, {"box", describe(region.box)}});
  }
  Json playing = Json::array();
  for (const Sounds::Voice& voice : game.sounds().voices()) playing.push_back(voice.sound->name);
  const std::optional<Message>& message = game.message();

  return oneLine({{"frame", game.frame()},
                  {"room", game.roomName(game.room())},
                  {"ended", game.ended()},
                  {"globals",
                   {{"Coin", globals.Coin},
                    {"Lock", globals.Lock},
                    {"Mut", int{globals.Mut}},
                    {"kalme", globals.kalme},
                    {"bazi", int{globals.bazi}},
                    {"Once", globals.Once},
                    {"DOnce", globals.DOnce},
                    {"score", globals.score}}},
                  {"instances", instances},
                  {"regions", regions},
                  {"playing", playing},
                  {"message", message ? Json{{"text", message->text}, {"modal", message->modal}} : Json()},
                  {"opened", host.opened}});
}

/// A command line, taken word by word. Throws at what does not fit.
class Driver::Words {
 public:
  explicit Words(const std::string& line) : stream_(line) {}

  std::string word() {
    std::string next;
    if (!(stream_ >> next)) throw std::invalid_argument("too few words");
    return next;
  }

  int count() {
    const std::optional<int> value = parseWhole<int>(word());
    if (!value || *value < 0) throw std::invalid_argument("expected a whole number, 0 or more");
    return *value;
  }

  Point point() {
    // Both words are taken before either is tested, so a lone X is reported as too few words, not
    // as a bad point.
    const std::optional<double> x = parseReal(word());
    const std::optional<double> y = parseReal(word());
    if (!x || !y) throw std::invalid_argument("expected X and Y");
    return {*x, *y};
  }

  /// The optional last word of a touch command.
  int finger() {
    // A command without this word means finger 0. As the call also insists on the end of the line,
    // it must come after all other words are taken.
    const int id = atEnd() ? 0 : count();
    finish();
    return id;
  }

  std::string rest() {
    std::string text;
    // Spaces inside the text are kept, so a file name may contain them. Leading ones are skipped,
    // and nothing left counts as an error.
    if (!std::getline(stream_ >> std::ws, text)) throw std::invalid_argument("too few words");
    return text;
  }

  void finish() {
    if (!atEnd()) throw std::invalid_argument("too many words");
  }

 private:
  // Blanks are skipped first, so trailing ones do not count as another word.
  bool atEnd() { return (stream_ >> std::ws).eof(); }

  std::istringstream stream_;
};

// The game is constructed with the host, so the host must stay declared before it.
Driver::Driver(FileStore& files, std::uint32_t seed, WallClock time, Camera camera)
    : game_(host_, files, seed), camera_(std::move(camera)) {
  host_.time = time;
}

std::string Driver::run(const std::string& command) {
  try {
    Words words(command);
    // An exception ends only this command; the driver goes on to take the next one.
    return perform(words);
  } catch (const std::exception& error) {
    return oneLine({{"error", error.what()}});
  }
}

std::string Driver::perform(Words& words) {
  const std::string verb = words.word();
  if (verb == "down") {
    // The point gets a statement of its own because C++ does not fix the order of arguments, and X
    // and Y must be read before the finger.
    const Point at = words.point();
    game_.input().down(words.finger(), at);
  } else if (verb == "move") {
    const Point at = words.point();
    game_.input().move(words.finger(), at);
  } else if (verb == "up") {
    game_.input().up(words.finger());
  } else if (verb == "step") {
    const int frames = words.count();
    words.finish();
    for (int i = 0; i < frames; ++i) game_.tick();
  } else if (verb == "dismiss") {
    words.finish();
    // With no message showing this does nothing, and still answers as a success.
    if (game_.message()) game_.dismissMessage();
  } else if (verb == "clock") {
    const std::optional<WallClock> time = parseClock(words.rest());
    if (!time) throw std::invalid_argument("expected a time like 2026-01-05T12:05:00");
    host_.time = *time;
  } else if (verb == "shot" && camera_) {
    // Without a camera this branch is passed over, and the command is answered as unknown.
    camera_(game_.drawList(), words.rest());
  } else if (verb == "state") {
    words.finish();
    return describeState(game_, host_);
  } else if (verb == "levels") {
    words.finish();
    return describeLevels();
  } else {
    throw std::invalid_argument("unknown command " + verb);
  }
  return "{}";
}

}  // namespace vazhebaf
