/*
 * Joins the four tables into one list of records, built on the first call to levelRecords and
 * shared by later ones.
 */
#include "levels/levels.h"

#include <stdexcept>

#include "levels/tables.h"

namespace vazhebaf {
namespace {

std::vector<LevelRecord> readTables() {
  std::vector<LevelRecord> records;
  for (const auto& table : {levels1To25(), levels26To50(), levels51To75(), levels76To100()}) {
    for (const LevelEntry& entry : table) {
      // Keeps level n at index n - 1, where levelRecord looks for it: after 25 records the next
      // entry must be 26.
      if (entry.number != static_cast<int>(records.size()) + 1) {
        throw std::invalid_argument("level " + std::to_string(entry.number) + " is out of order");
      }
      records.push_back(makeRecord(entry));
    }
  }
  return records;
}

}  // namespace

const std::vector<LevelRecord>& levelRecords() {
  static const std::vector<LevelRecord> records = readTables();
  return records;
}

}  // namespace vazhebaf
