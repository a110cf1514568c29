#pragma once

#include "core/files.h"
#include "core/overlays/objCoinMark.h"
#include "core/overlays/objPs.h"

namespace vazhebaf {

/// A spinning coin on its way to the top-left corner, with a tag that tells its worth.
class FlyingCoin : public GameObject {
 public:
  void create() override { moveToward({0, 0}, speed_); }
  Look look() const override { return {&sprCoin, animated(sprCoin, 0.5), Layer::Notice}; }

  void draw(Canvas& canvas) const override {
    GameObject::draw(canvas);
    canvas.draw(Layer::Notice, Picture{.sprite = coins_ == 1 ? &sprPlus1 : &sprPlus5, .at = position()});
  }

 protected:
  FlyingCoin(std::string name, int coins, double speed) : GameObject(std::move(name)), coins_(coins), speed_(speed) {}

  void pay() {
    globals().addCoins(coins_);
    sounds().play(snAddCoin);
  }

 private:
  int coins_;
  double speed_;
};

/// A flying coin that pays when it touches the coin counter mark, and refuses pause until 30 frames after that.
class CoinReward : public FlyingCoin {
 public:
  void create() override {
    setPused(game(), true);
    FlyingCoin::create();
  }

  void collide() override {
    const objCoinMark* mark = once ? nullptr : game().find<objCoinMark>();
    if (!mark || !box().overlaps(mark->box())) return;
    once = true;
    pay();
    arm(End, 30);  // before any snapshot, or pause would stay refused after continuing from it
    credited();
  }

  void alarm(int) override {
    setPused(game(), false);
    destroy();
    if (game().inNextUnwonLevel()) saveSnapshot(game());
  }

  void fields(Archive& archive) override { archive.flag("once", once); }

 protected:
  using FlyingCoin::FlyingCoin;

 private:
  enum Alarm { End };

  virtual void credited() {}

  bool once = false;  ///< it has paid
};

}  // namespace vazhebaf
