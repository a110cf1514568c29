/*
 * Declares the four tables of levels, which readTables joins in ascending order.
 */
#pragma once

#include "core/level_record.h"

namespace vazhebaf {

std::vector<LevelEntry> levels1To25();
std::vector<LevelEntry> levels26To50();
std::vector<LevelEntry> levels51To75();
std::vector<LevelEntry> levels76To100();

}  // namespace vazhebaf
