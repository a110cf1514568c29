#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/canvas.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/message.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/sounds.h"
#include "engine/storage.h"

namespace vazhebaf {

/// A room, by its place in the room order. The game starts in the first.
enum class RoomId : int {};

using Instances = std::vector<std::unique_ptr<Object>>;

/// All that a snapshot holds.
struct World {
  RoomId room{};
  std::unique_ptr<Archived> globals;
  std::vector<Region> regions;
  Instances instances;  ///< in order of creation
  Instances marks;      ///< see `Engine::mark`

  /// The oldest instance of a class, or null.
  template <class T>
  T* find() const {
    for (const auto& instance : instances) {
      T* found = instance->destroyed() ? nullptr : dynamic_cast<T*>(instance.get());
      if (found) return found;
    }
    return nullptr;
  }
};

/// Runs rooms of objects, one frame at a time. A game derives from it and says what its rooms and objects are.
class Engine {
 public:
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  virtual ~Engine() = default;

  // For the host.

  Input& input() { return input_; }
  /// Called 60 times a second. Runs a frame, unless a modal message is up or the game has ended.
  void tick();
  const DrawList& drawList() const { return drawList_; }
  void dismissMessage();
  /// Gets everything to the store. For when the game is hidden or closed.
  void suspend();
  /// For when the game comes back into view, before its next frame.
  void resume();
  bool ended() const { return ended_; }

  // What there is to see.

  std::int64_t frame() const { return frame_; }
  const World& world() const { return world_; }
  RoomId room() const { return world_.room; }
  virtual std::string roomName(RoomId room) const = 0;
  const Instances& keepers() const { return keepers_; }
  const std::optional<Message>& message() const { return message_; }

  // For objects.

  Host& host() { return host_; }
  Sounds& sounds() { return sounds_; }
  Storage& storage() { return storage_; }
  Random& random() { return random_; }

  template <class T, class... Args>
  void create(Point at, Args&&... args) {
    adopt(world_.instances, std::make_unique<T>(std::forward<Args>(args)...), at);
  }
  /// Creates an instance that gets no events and is not drawn, so that thousands of them cost a frame nothing.
  template <class T>
  void mark(Point at) {
    adopt(world_.marks, std::make_unique<T>(), at);
  }
  void clearMarks() { world_.marks.clear(); }
  template <class T>
  T* find() const {
    return world_.find<T>();
  }
  template <class T>
  void destroyAll() {
    while (T* instance = find<T>()) instance->destroy();
  }

  /// A region lasts as long as the room. Adding one that is there already changes nothing.
  void addRegion(const Region& region);
  void deleteRegion(const Region& region) { std::erase(world_.regions, region); }

  // The first room change or load that a frame asks for takes place when the frame ends.
  void goTo(RoomId room);
  void goToNextRoom();
  void load(World world);

  void showMessage(std::string text);
  /// `owner` gets `messageDismissed`.
  void showModalMessage(std::string text, Object& owner);
  void end() { ended_ = true; }

  /// The state at this very moment, as text.
  std::string snapshot();
  /// The world that a snapshot holds, if all of it is valid. The running game is not touched.
  std::optional<World> parseSnapshot(std::string_view text);
  /// Replaces the running world at once and tells no one. Only between frames; objects use `load`.
  void restore(World world);

 protected:
  Engine(Host& host, FileStore& files, std::uint32_t seed, std::unique_ptr<Archived> globals)
      : host_(host), sounds_(host), storage_(files), random_(seed) {
    world_.globals = std::move(globals);
  }

  /// Creates an instance that lives through every room change and load, and gets each event before the others.
  template <class T>
  void createKeeper() {
    adopt(keepers_, std::make_unique<T>(), {});
  }
  void enter(RoomId room);

  virtual int roomCount() const = 0;
  /// Creates the instances of the room that has just been entered.
  virtual void fillRoom() = 0;
  /// Draws what the current room shows besides its instances.
  virtual void drawRoom(Canvas& canvas) = 0;
  virtual const MessageStyle& messageStyle(bool modal) const = 0;
  /// A blank instance for a snapshot to fill, or null if no object has that name.
  virtual std::unique_ptr<Object> makeObject(std::string_view name) const = 0;
  virtual std::unique_ptr<Archived> makeGlobals() const = 0;

 private:
  void adopt(Instances& list, std::unique_ptr<Object> instance, Point at);
  template <class Event>
  void forEach(Event event);
  void runFrame();
  void fireAlarms();
  void moveInstances();
  void draw();
  void changeWorld();
  bool readLine(World& world, std::string_view section, std::string_view key, std::string_view value);

  Host& host_;
  Input input_;
  Sounds sounds_;
  Storage storage_;
  Random random_;
  Canvas canvas_;
  DrawList drawList_;

  std::int64_t frame_ = 0;
  Instances keepers_;
  World world_;
  std::variant<std::monostate, RoomId, World> change_;
  std::optional<Message> message_;
  Object* messageOwner_ = nullptr;
  bool ended_ = false;
};

}  // namespace vazhebaf
