#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

namespace vazhebaf {

/// Writes fields to one line of a snapshot or reads them from it, so that they are listed once for both.
///
/// A line is `name:value` pairs in the order of the calls; a field that is zero or empty is left out. Reading never
/// gives a field a value outside its range: it makes the archive fail instead.
class Archive {
 public:
  static Archive writing(std::string& out) { return Archive(&out, {}); }
  static Archive reading(std::string_view line) { return Archive(nullptr, line); }

  template <class Whole>
  void whole(std::string_view name, Whole& value, std::int64_t least, std::int64_t most) {
    value = static_cast<Whole>(exchange(name, value, least, most));
  }
  void flag(std::string_view name, bool& value) { whole(name, value, 0, 1); }
  template <std::size_t count>
  void flags(std::string_view name, std::bitset<count>& value) {
    static_assert(count < 63);
    value = exchange(name, static_cast<std::int64_t>(value.to_ullong()), 0, (std::int64_t{1} << count) - 1);
  }
  void real(std::string_view name, double& value, double least, double most);
  /// Text made of the characters of `alphabet`, which holds no white space.
  void word(std::string_view name, std::string& value, std::string_view alphabet);
  /// A number that must be the same at loading as it was at saving.
  void constant(std::string_view name, std::int64_t value) { exchange(name, value, value, value); }

  /// After reading: whether every field was valid and the line held nothing more.
  bool valid() const { return !failed_ && line_.empty(); }

 private:
  Archive(std::string* out, std::string_view line) : out_(out), line_(line) {}

  std::int64_t exchange(std::string_view name, std::int64_t value, std::int64_t least, std::int64_t most);
  void put(std::string_view name, std::string_view value);
  std::string_view take(std::string_view name, std::string_view ifMissing);

  std::string* out_;
  std::string_view line_;
  bool failed_ = false;
};

/// Something that a snapshot holds.
class Archived {
 public:
  virtual ~Archived() = default;
  virtual void fields(Archive&) {}
};

}  // namespace vazhebaf
