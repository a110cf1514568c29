/*
 * Turns a level entry into a `LevelRecord` with its targets placed on the board, and throws
 * `std::invalid_argument` at the first broken rule. `RecordMaker` picks the board from the level
 * number, then places the targets and gathers their letters, and last checks the other words
 * against those letters. The three word lists share one memory of words seen, so a word may stand
 * in just one of them, once. `place` later uses the same grid to find the spot of a single letter.
 */
#include "core/level_record.h"

#include <algorithm>
#include <stdexcept>

#include "core/alphabet.h"
#include "engine/text.h"

namespace vazhebaf {
namespace {

constexpr int lastSmallLevel = 12;
constexpr std::size_t maxLetters = 6;

// The measures of a board, in screen units. Columns are counted from the right, as the words are
// written.
struct Grid {
  int firstX;  ///< of the rightmost column
  int step;
  std::size_t size;  ///< in rows, and in columns
  int rows[6];
  std::size_t leastTargets;
};

const Grid& gridOf(Board board) {
  static constexpr Grid small{324, 72, 4, {75, 150, 226, 300}, 1};
  static constexpr Grid large{333, 63, 6, {41, 108, 174, 240, 306, 372}, 4};
  return board == Board::FourByFour ? small : large;
}

// Good for one entry, since the record and the words seen build up in it. It holds the entry by
// reference, so the entry must outlive it.
class RecordMaker {
 public:
  explicit RecordMaker(const LevelEntry& entry) : entry_(entry) {}

  LevelRecord make() {
    record_.number = entry_.number;
    record_.board = entry_.number <= lastSmallLevel ? Board::FourByFour : Board::SixBySix;
    record_.gift = entry_.gift;
    record_.half_row_offset = entry_.half_row_offset;
    require(entry_.gift == 0 || entry_.gift == 20 || entry_.gift == 40, "a gift is 20 or 40 coins");

    // Must come before the other lists: it fills `record_.letters`, against which `otherWords`
    // checks.
    placeTargets(words(entry_.targets, gridOf(record_.board).size));
    record_.extras = otherWords(entry_.extras);
    record_.repeat_only = otherWords(entry_.repeat_only);
    requireAtMost(LevelRecord::maxExtras, record_.extras, "extra words");
    return record_;
  }

 private:
  void require(bool holds, const std::string& fault) const {
    if (!holds) throw std::invalid_argument("level " + std::to_string(entry_.number) + ": " + fault);
  }

  void requireAtMost(std::size_t most, const std::vector<std::string>& list, const std::string& kind) const {
    // This return must stay ahead of the message, because `list[most]` exists only in a list that
    // is too long.
    if (list.size() <= most) return;
    require(false, "no room for " + toPersian(list[most]) + " after " + std::to_string(most) + " " + kind);
  }

  std::vector<std::string> words(std::string_view list, std::size_t longest) {
    std::vector<std::string> result;
    while (!list.empty()) {
      const std::string persian(takeUntil(list, ' '));
      // Two spaces in a row give an empty piece, which is skipped.
      if (persian.empty()) continue;
      const std::optional<std::string> word = toCodes(persian);
      // Throws before the lines below read `word`, which is empty if `toCodes` failed.
      require(word.has_value(), persian + " holds something that is no tile, such as a half-space or an Arabic letter");
      require(word->size() >= 2 && word->size() <= longest,
              persian + " must have 2 to " + std::to_string(longest) + " letters");
      // A tile gives its letter once in a gesture, so a word with a repeated letter could not be
      // spelt.
      for (const char code : *word) require(word->find(code) == word->rfind(code), persian + " holds a letter twice");
      require(std::find(seen_.begin(), seen_.end(), *word) == seen_.end(), persian + " is listed twice");
      seen_.push_back(*word);
      result.push_back(*word);
    }
    return result;
  }

  std::vector<std::string> otherWords(std::string_view list) {
    std::vector<std::string> result = words(list, 5);
    for (const std::string& word : result) {
      require(word.find_first_not_of(record_.letters) == std::string::npos,
              toPersian(word) + " needs a letter that no target has");
    }
    return result;
  }

  // A split row holds two short words. The first 2 * `split` targets fill these rows in pairs, the
  // right word before the left, and the rest get a row each.
  void placeTargets(const std::vector<std::string>& targets) {
    const Grid& grid = gridOf(record_.board);
    const auto split = static_cast<std::size_t>(entry_.split_rows);
    const int offset = entry_.half_row_offset;
    require(split == 0 || record_.board == Board::SixBySix, "only the 6x6 board has split rows");
    require(offset == 0 || (split > 0 && (offset == 19 || offset == 32)), "half rows sit 0, 19 or 32 units lower");
    // Every split row needs both its words: three split rows ask for 6 targets, while one still
    // asks for the 4 of the large board.
    const std::size_t least = std::max(grid.leastTargets, 2 * split);
    require(targets.size() >= least, "too few targets; the board needs " + std::to_string(least));
    // Each split row makes room for one target more: 6 rows with 2 split hold 8, unless
    // `maxTargets` is lower.
    requireAtMost(std::min(LevelRecord::maxTargets, grid.size + split), targets, "targets");

    for (std::size_t i = 0; i < targets.size(); ++i) {
      const std::string& word = targets[i];
      const bool onSplitRow = i < 2 * split;
      // With two split rows, targets 0 and 1 share row 0, targets 2 and 3 share row 1, and target
      // 4 goes to row 4 - 2 = 2.
      Target target{word, grid.rows[onSplitRow ? i / 2 : i - split], grid.firstX};
      require(!onSplitRow || word.size() <= 3, toPersian(word) + " is too long for a split row");
      if (onSplitRow && i % 2 == 1) {
        // On a level row one column must stay free between the words: 3 and 2 letters fit into 6
        // columns, 3 and 3 do not. A lowered left word needs no gap.
        require(offset != 0 || targets[i - 1].size() + word.size() < grid.size,
                toPersian(word) + " would run into the word on its right");
        target.row_y += offset;
        // Moves the left word so that its last letter stands in the leftmost column. Three letters
        // start at 333 - 63 * 3 = 144 and end at 18, the sixth column.
        target.first_x -= grid.step * static_cast<int>(grid.size - word.size());
        target.slot_kind = SlotKind::obwEmpty2;
      }
      record_.targets.push_back(target);

      // Each letter is kept once, in order of first appearance. `tileRing` makes one tile of each.
      for (const char code : word) {
        if (record_.letters.find(code) == std::string::npos) record_.letters += code;
      }
      require(record_.letters.size() <= maxLetters, toPersian(word) + " brings a seventh letter");
    }
  }

  const LevelEntry& entry_;
  LevelRecord record_;
  std::vector<std::string> seen_;
};

}  // namespace

const char* boardName(Board board) { return board == Board::FourByFour ? "4x4" : "6x6"; }
const char* slotKindName(SlotKind kind) { return kind == SlotKind::obwEmpty ? "obwEmpty" : "obwEmpty2"; }

// `k` counts letters from 0 at the right, so each further letter lies one step to the left.
Point LevelRecord::place(const Target& target, std::size_t k) const {
  return {target.first_x - gridOf(board).step * static_cast<double>(k), static_cast<double>(target.row_y)};
}

// Changes with the target words, their order, their rows and the extras. The gift and the
// repeat-only words are left out, so editing those keeps the value.
std::uint32_t LevelRecord::fingerprint() const {
  std::string text;
  for (const Target& target : targets) text += target.word + " " + std::to_string(target.row_y) + " ";
  for (const std::string& extra : extras) text += extra + " ";
  return checksum(text);
}

LevelRecord makeRecord(const LevelEntry& entry) { return RecordMaker(entry).make(); }

}  // namespace vazhebaf
