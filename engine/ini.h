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

/// A variable keeps its value where its key is missing or holds no whole number in range.
void parseIni(const std::string& text, std::initializer_list<IniNumber> numbers);
/// The same for a file, which may be missing too.
void loadIni(Storage& storage, const File& file, std::initializer_list<IniNumber> numbers);
/// Replaces the file with one that holds just these numbers, in this order.
void saveIni(Storage& storage, const File& file, std::initializer_list<IniNumber> numbers);

}  // namespace vazhebaf
