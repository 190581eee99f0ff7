#pragma once
// The times the program records (in UTC, "2027-01-02 01:18:42 UTC", as the journal keeps
// them) as people and scripts read them.

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace installer {

// "2027-01-02 01:18:42 UTC" as the machine's local time with its offset from UTC,
// "2027-01-02 03:18:42 +02:00" (the zone in force at that moment, TZ where it is set); a
// text of another form comes back as it is. Safe on any thread.
std::string local_time_text(std::string_view utc_text);

// `time` broken down in the machine's local zone (TZ where it is set); nothing when the system
// cannot tell. Safe on any thread.
std::optional<std::tm> local_parts(std::time_t time);

// `time` broken down in UTC; nothing when the system cannot tell. Safe on any thread.
std::optional<std::tm> utc_parts(std::time_t time);

// The same moment in RFC 3339, in UTC: "2027-01-02T01:18:42Z"; nothing for another form.
std::optional<std::string> rfc3339_utc(std::string_view utc_text);

}  // namespace installer
