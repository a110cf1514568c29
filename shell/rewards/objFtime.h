#pragma once

#include "core/files.h"

namespace vazhebaf {

/// It records the day's spin as taken, so like the snapshot it waits for the coins.
inline constexpr File timerFile{"Ftime.ini", &coinFile};

void scLoadFtime(Game& game);
void scSaveFtime(Game& game);

/// The timer keeper. It opens the free-coin offer in six minutes of every hour, and the wheel once a day.
class objFtime final : public GameObject {
 public:
  objFtime() : GameObject("objFtime") {}

  void create() override;
  void step() override;
  void resumed() override { scLoadFtime(game()); }
  /// The snapshot's values are older than the file's.
  void loaded() override { scLoadFtime(game()); }
};

}  // namespace vazhebaf
