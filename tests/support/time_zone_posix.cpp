#include <cstdlib>
#include <ctime>

#include "support/time_zone.h"

namespace installer::test {

TimeZone::TimeZone(const std::string& rule) {
  if (const char* value = std::getenv("TZ")) earlier_ = value;
  ::setenv("TZ", rule.c_str(), 1);
  ::tzset();
}

TimeZone::~TimeZone() {
  if (earlier_) ::setenv("TZ", earlier_->c_str(), 1);
  else ::unsetenv("TZ");
  ::tzset();
}

}  // namespace installer::test
