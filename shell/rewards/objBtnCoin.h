#pragma once

#include "core/game.h"

namespace vazhebaf {

/// A level's coin button, which opens the coin panel.
class objBtnCoin final : public GameObject {
 public:
  /// From the opening of its panel until that is closed or starts its advertisement.
  bool open = false;

  objBtnCoin() : GameObject("objBtnCoin") {}

  void create() override;
  void keyPress(int key) override;
  void alarm(int number) override;
  Look look() const override { return {&sprBtnCoin, animated(sprBtnCoin, 0.2)}; }
  void fields(Archive& archive) override { archive.flag("open", open); }

 private:
  enum Alarm { Sparkle, OpenPanel };

  Region coinkey() const { return region(37, {0, 0, 60, 60}); }
  void openPanel();
};

}  // namespace vazhebaf
