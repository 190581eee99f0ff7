#pragma once
// A test's own time zone, so that local times read the same on every machine.

#include <optional>
#include <string>

namespace installer::test {

// Sets TZ (a POSIX rule, e.g. "XYZ-2" for two hours east of UTC with no summer time; the
// C runtime on Windows reads the same form) for the object's life, and puts back what was.
class TimeZone {
 public:
  explicit TimeZone(const std::string& rule);
  ~TimeZone();
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

 private:
  std::optional<std::string> earlier_;
};

}  // namespace installer::test
