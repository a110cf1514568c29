#pragma once

#include "core/assets.h"
#include "core/globals.h"
#include "core/rooms.h"
#include "engine/engine.h"

namespace vazhebaf {

/// The engine with this game's globals. The app completes it with the rooms.
class Game : public Engine {
 public:
  Globals& globals() const { return globalsOf(world()); }
  static Globals& globalsOf(const World& world) { return static_cast<Globals&>(*world.globals); }

  /// Whether the current room plays the level after the last one won. Only that level pays and takes snapshots.
  bool inNextUnwonLevel() const { return levelOf(room()) == globals().Lock + 1; }

  // All that word play needs of the shell around it.
  virtual void stopMusic() = 0;
  virtual bool coinPanelOpen() const = 0;

 protected:
  Game(Host& host, FileStore& files, std::uint32_t seed) : Engine(host, files, seed, std::make_unique<Globals>()) {}

 private:
  std::unique_ptr<Archived> makeGlobals() const override { return std::make_unique<Globals>(); }
};

/// The base of all the game's objects.
class GameObject : public Object {
 protected:
  using Object::Object;

  Game& game() const { return static_cast<Game&>(engine()); }
  Globals& globals() const { return game().globals(); }
};

}  // namespace vazhebaf
