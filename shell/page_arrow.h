/*
 * Serves as all four arrows between the pages of the level list. A Kind supplies the name, key and
 * target page; a press clicks and arms Turn, which changes the room 9 frames later.
 */
#pragma once

#include "core/game.h"

namespace vazhebaf {

/// Turns a page of the level list.
class PageArrow final : public GameObject {
 public:
  struct Kind {
    const char* name;
    int key;
    RoomId page;
  };

  // Next and back need different keys, so that two arrows in one room would not both answer a
  // press.
  static constexpr int nxtkey = 112;
  static constexpr int bkkey = 113;

  static constexpr Kind objArrowRgop2{"objArrowRgop2", nxtkey, rmMb};
  static constexpr Kind objArrowRgop3{"objArrowRgop3", nxtkey, rmMc};
  static constexpr Kind objArrowLgpp1{"objArrowLgpp1", bkkey, rmMa};
  static constexpr Kind objArrowLgpp2{"objArrowLgpp2", bkkey, rmMb};

  explicit PageArrow(const Kind& kind) : GameObject(kind.name), kind_(kind) {}

  void create() override { game().addRegion(region(kind_.key, {0, 0, 53, 39})); }

  void keyPress(int key) override {
    if (key != kind_.key) return;
    sounds().play(snBtn);
    arm(Turn, 9);
  }

  void alarm(int) override { game().goTo(kind_.page); }
  // The key also picks the picture: whatever is not `nxtkey` looks like a back arrow.
  Look look() const override { return {kind_.key == nxtkey ? &sprArrowNext : &sprArrowBack}; }

 private:
  enum Alarm { Turn };

  Kind kind_;
};

}  // namespace vazhebaf
