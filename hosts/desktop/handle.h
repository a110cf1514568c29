#pragma once

#include <memory>

namespace vazhebaf {

template <auto release>
struct Releaser {
  template <class T>
  void operator()(T* pointer) const {
    release(pointer);
  }
};

/// Owns something of a C library and gives it back with `release`.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

}  // namespace vazhebaf
