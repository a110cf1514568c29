#include "engine/archive.h"

#include <cmath>
#include <cstdio>

#include "engine/text.h"

namespace vazhebaf {

void Archive::real(std::string_view name, double& value, double least, double most) {
  if (out_) {
    if (value == std::trunc(value)) {  // most are, and in WebAssembly printing a real takes many times as long
      if (value != 0) put(name, std::to_string(static_cast<std::int64_t>(value)));
      return;
    }
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.17g", value);  // enough to come back bit for bit
    put(name, digits);
    return;
  }
  const std::optional<double> read = parseReal(take(name, "0"));
  if (read && *read >= least && *read <= most) {
    value = *read;
  } else {
    failed_ = true;
  }
}

void Archive::word(std::string_view name, std::string& value, std::string_view alphabet) {
  if (out_) {
    if (!value.empty()) put(name, value);
    return;
  }
  const std::string_view read = take(name, "");
  if (read.find_first_not_of(alphabet) == std::string_view::npos) {
    value = read;
  } else {
    failed_ = true;
  }
}

std::int64_t Archive::exchange(std::string_view name, std::int64_t value, std::int64_t least, std::int64_t most) {
  if (out_) {
    if (value != 0) put(name, std::to_string(value));
    return value;
  }
  const std::optional<std::int64_t> read = parseWhole<std::int64_t>(take(name, "0"));
  if (read && *read >= least && *read <= most) return *read;
  failed_ = true;
  return value;
}

void Archive::put(std::string_view name, std::string_view value) {
  if (!out_->empty() && out_->back() != '=') out_->push_back(' ');
  out_->append(name).append(1, ':').append(value);
}

std::string_view Archive::take(std::string_view name, std::string_view ifMissing) {
  std::string_view rest = line_;
  std::string_view value = takeUntil(rest, ' ');
  if (takeUntil(value, ':') != name) return ifMissing;
  line_ = rest;
  return value;
}

}  // namespace vazhebaf
