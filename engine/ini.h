#pragma once

#include <initializer_list>

#include "engine/storage.h"

namespace vazhebaf {

/// A variable, its place in an INI file and the range of its values.
struct IniNumber {
  const char* section;
  const char* key;
  int& value;
  int least;
  int most;
};

/// A variable keeps its value where the file or its key is missing, or the key holds no whole number in range.
void loadIni(Storage& storage, const File& file, std::initializer_list<IniNumber> numbers);
/// Replaces the file with one that holds just these numbers, in this order.
void saveIni(Storage& storage, const File& file, std::initializer_list<IniNumber> numbers);

}  // namespace vazhebaf
