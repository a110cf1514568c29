#pragma once

#include <vector>

#include "core/level_record.h"
#include "core/objDot.h"
#include "core/style.h"

namespace vazhebaf {

/// `objA` to `objE`: a round tile that adds its letter to the current word, once in a gesture.
class LetterTile final : public GameObject {
 public:
  static constexpr double radius = sprLetterTile.width / 2;
  /// How near its centre a trail dot takes it: a little short of its rim, so that a bowed stroke can pass it by.
  static constexpr double reach = 34;

  explicit LetterTile(char code) : GameObject(std::string("obj") + code), code_(code) {}

  void create() override { globals().Btn_(code_) = true; }

  void collide() override {
    const std::optional<Point> dot = newestDot(game());
    if (!dot || used() || distance(*dot, box().centre()) > reach) return;
    globals().kalme += code_;
    globals().Btn_(code_) = false;
    sounds().play(snOnWord);
  }

  Look look() const override { return {&sprLetterTile, used() ? 1 : 0, Layer::Main, scale()}; }

  void draw(Canvas& canvas) const override {
    GameObject::draw(canvas);
    canvas.draw(Layer::Main, letterGlyph(code_, box().centre() - Point{0, 2}, 43 * scale()));
  }

 private:
  bool used() const { return !globals().Btn_(code_); }
  double scale() const { return used() ? 1.08 : spring(0.6, ramp(age(), 14)); }

  char code_;
};

/// Makes every letter tile available again.
inline void scBtnFalse(Game& game) { game.globals().letterFlags.set(); }

struct TilePlace {
  char code;
  Point at;
};

/// A level's letter tiles, going round their ring. The order is mixed but always the same.
std::vector<TilePlace> tileRing(const LevelRecord& record);

}  // namespace vazhebaf
