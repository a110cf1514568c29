// A snapshot is text in the manner of an INI file:
//
//   [Snapshot]
//   Version=1
//   Checksum=2791634451      of everything after this line
//   [World]
//   Room=rmM3
//   Globals=Coin:25 Lock:2
//   Region=key:49 x:330 y:439 width:64 height:64
//   [Instances]
//   objD=x:170 y:530 age:7
//   [Marks]
//   objDot=x:206 y:566

#include "engine/engine.h"
#include "engine/text.h"

namespace vazhebaf {
namespace {

/// Raise the version whenever an object's fields or their meaning change.
constexpr std::string_view header = "[Snapshot]\nVersion=1\nChecksum=";

/// Far more than any room holds, and few enough that no snapshot can make frames crawl.
constexpr std::size_t maxInstances = 2000;

void archiveRegion(Archive& archive, Region& region) {
  archive.whole("key", region.key, 0, 255);
  archive.real("x", region.box.x, 0, screen.width);
  archive.real("y", region.box.y, 0, screen.height);
  archive.real("width", region.box.width, 0, screen.width);
  archive.real("height", region.box.height, 0, screen.height);
}

}  // namespace

std::string Engine::snapshot() {
  std::string body = "[World]\nRoom=" + roomName(room()) + "\nGlobals=";
  Archive archive = Archive::writing(body);
  world_.globals->fields(archive);
  for (Region& region : world_.regions) {
    body += "\nRegion=";
    archiveRegion(archive, region);
  }
  const auto section = [&](std::string_view title, const Instances& list) {
    body.append("\n").append(title);
    for (const auto& instance : list) {
      if (instance->destroyed()) continue;
      body.append("\n").append(instance->name()).append("=");
      instance->archive(archive, frame_);
    }
  };
  section("[Instances]", world_.instances);
  section("[Marks]", world_.marks);
  body += "\n";
  return std::string(header) + std::to_string(checksum(body)) + "\n" + body;
}

std::optional<World> Engine::parseSnapshot(std::string_view text) {
  if (text.size() > FileStore::maxSize || !text.starts_with(header)) return std::nullopt;
  text.remove_prefix(header.size());
  const std::optional<std::uint32_t> sum = parseWhole<std::uint32_t>(takeUntil(text, '\n'));
  if (sum != checksum(text)) return std::nullopt;

  World world;
  world.room = RoomId{-1};
  std::string_view section;
  while (!text.empty()) {
    std::string_view line = takeUntil(text, '\n');
    if (line.starts_with('[')) {
      section = line;
      continue;
    }
    const std::string_view key = takeUntil(line, '=');
    if (!readLine(world, section, key, line)) return std::nullopt;
  }
  if (world.room == RoomId{-1} || !world.globals || world.instances.size() > maxInstances) return std::nullopt;
  return world;
}

bool Engine::readLine(World& world, std::string_view section, std::string_view key, std::string_view value) {
  Archive archive = Archive::reading(value);
  if (section == "[Instances]" || section == "[Marks]") {
    std::unique_ptr<Object> instance = makeObject(key);
    if (!instance) return false;
    instance->engine_ = this;
    instance->archive(archive, frame_);
    (section == "[Marks]" ? world.marks : world.instances).push_back(std::move(instance));
    return archive.valid();
  }
  if (section != "[World]") return false;
  if (key == "Globals") {
    world.globals = makeGlobals();
    world.globals->fields(archive);
    return archive.valid();
  }
  if (key == "Region") {
    archiveRegion(archive, world.regions.emplace_back());
    return archive.valid();
  }
  for (int room = 0; key == "Room" && room < roomCount(); ++room) {
    if (roomName(RoomId{room}) != value) continue;
    world.room = RoomId{room};
    return true;
  }
  return false;
}

}  // namespace vazhebaf
