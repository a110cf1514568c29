#pragma once

#include "core/overlays/objPaperRain.h"
#include "core/style.h"

namespace vazhebaf {

/// A win banner. It changes its picture after 50 frames and leaves the room after 150.
class WinBanner : public GameObject {
 public:
  void create() override {
    arm(Change, 50);
    arm(Leave, 150);
  }

  void alarm(int number) override {
    if (number == Leave) leave();
  }

  Look look() const override { return poppingUp(armed(Change) ? opening_ : final_, Layer::Panel, age() - wait); }

  void draw(Canvas& canvas) const override {
    drawDusk(canvas, age() - wait);
    GameObject::draw(canvas);
  }

 protected:
  WinBanner(std::string name, const Sprite& opening, const Sprite& final)
      : GameObject(std::move(name)), opening_(opening), final_(final) {}

 private:
  enum Alarm { Leave, Change };

  /// It covers the board, so it lets the last word's tiles land before it pops up.
  static constexpr int wait = 16;

  virtual void leave() = 0;

  const Sprite& opening_;
  const Sprite& final_;
};

/// The banner of a first win, which leads on.
class objWinMenu final : public WinBanner {
 public:
  objWinMenu() : WinBanner("objWinMenu", sprWinMenuOpening, sprWinMenu) {}

  void create() override {
    game().create<objPaperRain>({0, 0});
    WinBanner::create();
  }

 private:
  void leave() override { game().goToNextRoom(); }
};

/// The banner of a replay, which leads back to the level list.
class objWinMenu2 final : public WinBanner {
 public:
  objWinMenu2() : WinBanner("objWinMenu2", sprWinMenu2Opening, sprWinMenu2) {}

 private:
  void leave() override { game().goTo(rmMa); }
};

}  // namespace vazhebaf
