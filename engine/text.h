#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace vazhebaf {

/// The whole number that is all of `text`.
template <class Whole>
std::optional<Whole> parseWhole(std::string_view text) {
  Whole value{};
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

/// The finite number that is all of `text`.
inline std::optional<double> parseReal(std::string_view text) {
  const std::string terminated(text);
  char* end = nullptr;
  const double value = std::strtod(terminated.c_str(), &end);
  if (text.empty() || end != terminated.data() + terminated.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

/// Takes what stands before the first `separator`, or everything, off the front of `text`, and the separator too.
inline std::string_view takeUntil(std::string_view& text, char separator) {
  const std::string_view front = text.substr(0, text.find(separator));
  text.remove_prefix(front.size() < text.size() ? front.size() + 1 : front.size());
  return front;
}

/// FNV-1a. It notices damage; it does not keep anyone out.
inline std::uint32_t checksum(std::string_view text) {
  std::uint32_t sum = 2166136261;
  for (const char byte : text) sum = (sum ^ static_cast<unsigned char>(byte)) * 16777619;
  return sum;
}

}  // namespace vazhebaf
