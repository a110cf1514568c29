#pragma once

// Inside the game a word is a string of letter codes, one character to a Persian letter, first letter first.

#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas.h"

namespace vazhebaf {

/// In the order of the Persian alphabet, آ first.
inline constexpr std::string_view letterCodes = "AIBPT9JXH8D7RZ6SOC5W4Y3FGKQLMNVUE";

std::string toPersian(std::string_view codes);
/// Nothing if the word holds anything but the 33 letters.
std::optional<std::string> toCodes(std::string_view persian);

/// One letter as a tile shows it, optically centred on `middle`.
Text letterGlyph(char code, Point middle, double size);

}  // namespace vazhebaf
