/*
 * Formats fields and appends them through `put` when there is an output string; otherwise fetches
 * their text through `take` and checks it before changing them. A bad value only sets a flag, so
 * the calls after it still run.
 */
#include "engine/archive.h"

#include <cmath>
#include <cstdio>

#include "engine/text.h"

namespace vazhebaf {
namespace {

/// With enough digits to come back bit for bit. A finger's trail is hundreds of reals, and in WebAssembly printf would
/// spend most of a frame on them; from 1 up, 17 decimals do as well.
std::string exactly(double value) {
  // The fixed 17 decimals below would cost a small number significant digits, and its whole part
  // of 0 would lose the minus sign of -0.5.
  if (std::abs(value) < 1) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.17g", value);
    return digits;
  }
  const auto digitsOf = [](double number) { return std::to_string(static_cast<std::int64_t>(number)); };
  const double fraction = std::abs(value - std::trunc(value));
  if (fraction == 0) return digitsOf(value);
  const std::string decimals = digitsOf(fraction * 1e17);
  // 2.0625 has the fraction 0.0625, which becomes the 16 digits 6250000000000000, so one zero goes
  // in front to keep their place.
  return digitsOf(value) + "." + std::string(17 - decimals.size(), '0') + decimals;
}

}  // namespace

void Archive::real(std::string_view name, double& value, double least, double most) {
  if (out_) {
    if (value != 0) put(name, exactly(value));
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
  // On another name the line stays as it is for the next call: asking `x:3 z:5` for x, y and z
  // gives 3, the default and 5.
  if (takeUntil(value, ':') != name) return ifMissing;
  line_ = rest;
  return value;
}

}  // namespace vazhebaf
