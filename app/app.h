#pragma once

#include "core/game.h"

namespace vazhebaf {

/// The whole game, standing at the logo. This is what a host runs.
class App final : public Game {
 public:
  App(Host& host, FileStore& files, std::uint32_t seed);

  std::string roomName(RoomId room) const override;
  void stopMusic() override;
  bool coinPanelOpen() const override;

 private:
  int roomCount() const override { return static_cast<int>(rmEnd) + 1; }
  void fillRoom() override;
  void drawRoom(Canvas& canvas) override;
  const MessageStyle& messageStyle(bool modal) const override;
  std::unique_ptr<Object> makeObject(std::string_view name) const override;
};

}  // namespace vazhebaf
