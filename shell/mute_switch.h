#pragma once

#include "shell/music.h"

namespace vazhebaf {

/// `objBtnSn`, shown while the music is on, and `objBtnSnOff`. A press acts at once; the other takes its place later.
class MuteSwitch final : public GameObject {
 public:
  explicit MuteSwitch(bool off) : GameObject(off ? "objBtnSnOff" : "objBtnSn"), off_(off) {}

  void create() override { game().addRegion(snkey()); }

  void keyPress(int key) override {
    if (key != snkey().key) return;
    globals().Mut = !off_;
    if (off_) {
      scMusic(game());
    } else {
      scMusicStop(game());
    }
    arm(Swap, 9);
  }

  void alarm(int) override {
    game().create<MuteSwitch>(position(), !off_);
    destroy();
  }

  Look look() const override { return {&sprBtnSn, off_ ? 1 : 0, Layer::Front}; }

 private:
  enum Alarm { Swap };

  Region snkey() const { return region(116, {0, 0, 31, 33}); }

  bool off_;
};

}  // namespace vazhebaf
