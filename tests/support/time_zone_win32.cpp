#include <cstdlib>
#include <ctime>

#include "support/time_zone.h"

namespace installer::test {

TimeZone::TimeZone(const std::string& rule) {
  if (const char* value = std::getenv("TZ")) earlier_ = value;
  _putenv_s("TZ", rule.c_str());
  _tzset();
}

TimeZone::~TimeZone() {
  _putenv_s("TZ", earlier_ ? earlier_->c_str() : "");
  _tzset();
}

}  // namespace installer::test
