// Recorded UTC times as people read them (local, with the offset) and as scripts read them.

#include "base/local_time.h"

#include <gtest/gtest.h>

#include "support/failures.h"
#include "support/time_zone.h"

namespace installer {
namespace {

TEST(LocalTime, ShowsTheZoneInForceAtThatMoment) {
  {
    const test::TimeZone zone("XYZ-2");
    EXPECT_EQ(local_time_text("2027-01-02 01:18:42 UTC"), "2027-01-02 03:18:42 +02:00");
    EXPECT_EQ(local_time_text("2026-12-31 23:30:00 UTC"), "2027-01-01 01:30:00 +02:00");  // across a year
  }
  {
    const test::TimeZone zone("ABC+9:30");
    EXPECT_EQ(local_time_text("2027-01-02 01:18:42 UTC"), "2027-01-01 15:48:42 -09:30");
  }
  if (!test::on_windows()) {  // a POSIX rule for summer time; the Windows C runtime knows only the US rule
    const test::TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(local_time_text("2027-01-02 01:18:42 UTC"), "2027-01-02 02:18:42 +01:00");
    EXPECT_EQ(local_time_text("2027-07-02 01:18:42 UTC"), "2027-07-02 03:18:42 +02:00");
  }
}

TEST(LocalTime, OtherTextsStayAsTheyAre) {
  for (const char* text : {"", "yesterday", "2027-01-02 01:18:42", "2027-13-02 01:18:42 UTC", "2027-01-02T01:18:42Z",
                           "2027-01-02 01:18:4x UTC"}) {
    EXPECT_EQ(local_time_text(text), text);
    EXPECT_EQ(rfc3339_utc(text), std::nullopt) << text;
  }
  EXPECT_EQ(rfc3339_utc("2027-01-02 01:18:42 UTC"), "2027-01-02T01:18:42Z");
}

}  // namespace
}  // namespace installer
