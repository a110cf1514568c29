#pragma once

#include "core/game.h"

namespace vazhebaf {

/// The coin panel, which offers 5 coins for watching the advertisement and waits unseen until that has run.
class objByCoin final : public GameObject {
 public:
  objByCoin() : GameObject("objByCoin") {}

  void create() override;
  void keyPress(int key) override;
  void alarm(int number) override;
  Look look() const override;
  void draw(Canvas& canvas) const override;

 private:
  enum Alarm { Close, Reward, StartAdvertisement };

  Region endkey() const { return region(40, {345, 3, 45, 45}); }
  Region freekey() const { return region(39, {70, 475, 270, 50}); }
  bool advertising() const { return armed(Reward); }
  void askForCoins();
  void withdraw();
};

}  // namespace vazhebaf
