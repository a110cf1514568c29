#pragma once

#include "core/game.h"

namespace vazhebaf {

/// The main menu: it answers the buttons, which are art of the room, and shows the coins.
class objMenu final : public GameObject {
 public:
  static constexpr Region startgame{50, {85, 155, 230, 110}};
  static constexpr Region onlinegame{51, {138, 298, 120, 40}};
  static constexpr Region listgame{52, {340, 346, 40, 40}};
  static constexpr Region aboutgame{53, {340, 416, 40, 40}};
  static constexpr Region endgame{54, {340, 488, 40, 40}};
  static constexpr Region freecoingame{55, {310, 596, 80, 85}};  ///< opens the game's store page
  static constexpr Region buygolengame{56, {310, 718, 80, 85}};  ///< opens the coin room
  static constexpr Region helpgame{57, {12, 356, 40, 40}};

  objMenu() : GameObject("objMenu") {}

  void create() override;
  void keyPress(int key) override;
  void alarm(int number) override;
  void messageDismissed() override { sounds().play(snBtn); }
  void draw(Canvas& canvas) const override;

 private:
  enum Alarm { ToList, AskExit, ToCoinRoom, Start };
};

}  // namespace vazhebaf
