#pragma once

#include "engine/engine.h"

namespace vazhebaf {

inline constexpr int levelCount = 100;

// The rooms, in the room order. What each holds is in app/rooms.cpp.
inline constexpr RoomId rmLogo{0};
inline constexpr RoomId rmMenu{1};
inline constexpr RoomId rmMa{2};
inline constexpr RoomId rmMb{3};
inline constexpr RoomId rmMc{4};
inline constexpr RoomId rmHelp{5};
inline constexpr RoomId rmAbout{6};
inline constexpr RoomId rmBuyCoin{7};
inline constexpr RoomId rmChance{8};
constexpr RoomId rmM(int level) { return RoomId{static_cast<int>(rmChance) + level}; }
inline constexpr RoomId rmEnd = rmM(levelCount + 1);

/// The level that a room plays, or 0 if it is no level room.
constexpr int levelOf(RoomId room) {
  return room > rmChance && room < rmEnd ? static_cast<int>(room) - static_cast<int>(rmChance) : 0;
}

}  // namespace vazhebaf
