#pragma once
// One open descriptor or handle, closed when it goes: the one owner of an open file for the
// whole core. The platform halves (base/scoped_handle_posix.h, base/scoped_handle_win32.h)
// name it ScopedHandle over the system's own type.

#include <utility>

namespace installer {

// `Traits` gives the system's type (`Native`), the value that holds nothing (`none()`),
// whether a value is open (`is_open`) and how to close one (`close`).
template <typename Traits>
class Scoped {
 public:
  using Native = typename Traits::Native;

  Scoped() = default;
  explicit Scoped(Native handle) : handle_(handle) {}
  ~Scoped() { reset(); }
  Scoped(Scoped&& other) noexcept : handle_(other.release()) {}
  Scoped& operator=(Scoped&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  Scoped(const Scoped&) = delete;
  Scoped& operator=(const Scoped&) = delete;

  Native get() const { return handle_; }
  explicit operator bool() const { return Traits::is_open(handle_); }
  // Hands the handle over; this one then holds nothing.
  Native release() { return std::exchange(handle_, Traits::none()); }
  // Closes what it holds (a failure to close is not reported: use release() and close it
  // yourself where a delayed write error matters), then holds `handle`.
  void reset(Native handle = Traits::none()) {
    if (Traits::is_open(handle_)) Traits::close(handle_);
    handle_ = handle;
  }

 private:
  Native handle_ = Traits::none();
};

}  // namespace installer
