#pragma once

#include "core/level_record.h"

namespace vazhebaf {

/// All the records, in level order. Throws `std::invalid_argument` if a table breaks a rule of the game.
const std::vector<LevelRecord>& levelRecords();

inline const LevelRecord& levelRecord(int number) { return levelRecords().at(number - 1); }

}  // namespace vazhebaf
