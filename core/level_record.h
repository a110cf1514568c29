#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace vazhebaf {

enum class Board { FourByFour, SixBySix };
/// `obwEmpty2` is for half rows: the left-hand word of a row that holds two.
enum class SlotKind { obwEmpty, obwEmpty2 };

const char* boardName(Board board);
const char* slotKindName(SlotKind kind);

/// A level as it is written in the tables: words in Persian letters, separated by spaces.
struct LevelEntry {
  int number = 0;
  int split_rows = 0;       ///< how many rows, from the top, hold two targets
  int half_row_offset = 0;  ///< how far the left-hand word of such a row sits below the right-hand one: 0, 19 or 32
  int gift = 0;             ///< the coins that spelling the first target brings: 0, 20 or 40
  std::string_view targets = {};
  std::string_view extras = {};
  std::string_view repeat_only = {};
};

struct Target {
  std::string word;
  int row_y = 0;
  int first_x = 0;
  SlotKind slot_kind = SlotKind::obwEmpty;
};

/// A level as it is played: words as letter codes, and every target in its place.
struct LevelRecord {
  static constexpr std::size_t maxTargets = 9;
  static constexpr std::size_t maxExtras = 24;

  int number = 0;
  Board board = Board::FourByFour;
  std::vector<Target> targets;           ///< all must be found; hints reveal them in this order
  std::string letters;                   ///< the codes of the targets, each once
  std::vector<std::string> extras;       ///< pay a coin when first found
  std::vector<std::string> repeat_only;  ///< answered, but never paid
  int gift = 0;
  int half_row_offset = 0;

  /// Where a target's code number `k`, counted from 0, stands. Words run from right to left.
  Point place(const Target& target, std::size_t k) const;
  /// Changes with anything that would make a snapshot of the level wrong.
  std::uint32_t fingerprint() const;
};

/// Throws `std::invalid_argument`, naming the level and the word, if the entry breaks a rule of the game.
LevelRecord makeRecord(const LevelEntry& entry);

}  // namespace vazhebaf
