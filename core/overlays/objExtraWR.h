#pragma once

#include "core/overlays/notice.h"

namespace vazhebaf {

/// The repeat notice: the word is good, but brings nothing.
class objExtraWR final : public Notice {
 public:
  objExtraWR() : Notice("objExtraWR", sprRepeat, 60) {}

  void create() override {
    Notice::create();
    if (!sounds().playing(snRepet)) sounds().play(snRepet);  // notices may overlap; their sound should not
  }
};

}  // namespace vazhebaf
