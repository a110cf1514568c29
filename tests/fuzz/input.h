#pragma once

#include <string>
#include <string_view>

#include "engine/text.h"
#include "tests/play.h"

namespace vazhebaf {

// A fuzzer's input is the game's four files, each ended by a zero byte.

inline constexpr const char* fuzzedFiles[] = {"MLock.ini", "Gcoin.ini", "Ftime.ini", "save.ini"};

inline std::string packFiles(Files files) {
  std::string input;
  for (const char* name : fuzzedFiles) input += files[name] + '\0';
  return input;
}

/// The snapshot gets a true checksum, or no changed one would ever be looked into.
inline Files unpackFiles(std::string_view input) {
  Files files;
  for (const char* name : fuzzedFiles) files[name] = takeUntil(input, '\0');
  files["save.ini"] = resealed(files["save.ini"]);
  return files;
}

}  // namespace vazhebaf
