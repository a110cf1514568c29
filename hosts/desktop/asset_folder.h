#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/assets.h"

namespace vazhebaf {

/// Where the build puts the font, the pictures and the sounds.
class AssetFolder {
 public:
  /// Pictures are rendered at this many pixels to an interface unit.
  static constexpr int density = 2;

  explicit AssetFolder(std::filesystem::path root) : root_(std::move(root)) {}
  static AssetFolder besideProgram() {
    return AssetFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
  }

  std::string font() const { return root_ / "Vazirmatn-FD-Bold.ttf"; }
  std::string icon() const { return root_ / "pictures" / "icon.png"; }
  std::string picture(const Sprite& sprite) const { return root_ / "pictures" / (std::string(sprite.name) + ".png"); }
  std::string sound(const Sound& sound) const { return root_ / "sounds" / (std::string(sound.name) + ".ogg"); }

  /// Throws if a file is missing. They are loaded only when needed, which would be a bad time to find out.
  void check() const {
    require(font());
    require(icon());
    for (const Sprite* sprite : allSprites) require(picture(*sprite));
    for (const Sound* each : allSounds) require(sound(*each));
  }

 private:
  static void require(const std::string& path) {
    if (!std::filesystem::is_regular_file(path)) throw std::runtime_error("missing asset " + path);
  }

  std::filesystem::path root_;
};

}  // namespace vazhebaf
