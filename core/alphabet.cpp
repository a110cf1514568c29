#include "core/alphabet.h"

#include "core/style.h"

namespace vazhebaf {
namespace {

/// In the order of the codes, each two bytes long.
constexpr std::string_view letters = "آابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی";
constexpr std::size_t letterBytes = 2;
static_assert(letters.size() == letterCodes.size() * letterBytes);

/// How far the middle of each letter's ink lies above the baseline, in hundredths of the font size. On a common
/// baseline ر would hang at the bottom of its tile and گ touch the top.
constexpr int inkMiddle[letterCodes.size()] = {40, 34, 8,  3,  26, 31, 6,  6,  6,  18, 26, 37, 2,  15, 19, 7, 22,
                                               9,  21, 34, 34, 10, 22, 39, 21, 35, 41, 22, 4,  12, 7,  25, 9};

}  // namespace

std::string toPersian(std::string_view codes) {
  std::string persian;
  for (const char code : codes) persian += letters.substr(letterCodes.find(code) * letterBytes, letterBytes);
  return persian;
}

std::optional<std::string> toCodes(std::string_view persian) {
  std::string codes;
  for (std::size_t i = 0; i < persian.size(); i += letterBytes) {
    const std::string_view letter = persian.substr(i, letterBytes);
    const std::size_t place = letters.find(letter);
    if (letter.size() != letterBytes || place == std::string_view::npos || place % letterBytes != 0) {
      return std::nullopt;
    }
    codes += letterCodes[place / letterBytes];
  }
  return codes;
}

Text letterGlyph(char code, Point middle, double size) {
  const double drop = size * inkMiddle[letterCodes.find(code)] / 100;
  return {toPersian({&code, 1}), {middle.x, middle.y + drop}, size, ink};
}

}  // namespace vazhebaf
