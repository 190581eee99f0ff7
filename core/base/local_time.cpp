#include "base/local_time.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace installer {

namespace {

struct CivilTime {
  int year, month, day, hour, minute, second;
};

// The fields of "YYYY-MM-DD HH:MM:SS UTC", checked for range.
std::optional<CivilTime> parsed(std::string_view text) {
  if (text.size() != 23 || !text.ends_with(" UTC")) return std::nullopt;
  const auto number = [&](std::size_t at, std::size_t length) -> std::optional<int> {
    int value = 0;
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + length, value);
    if (error != std::errc() || end != first + length) return std::nullopt;
    return value;
  };
  for (const auto& [at, separator] : {std::pair{4, '-'}, {7, '-'}, {10, ' '}, {13, ':'}, {16, ':'}}) {
    if (text[static_cast<std::size_t>(at)] != separator) return std::nullopt;
  }
  const auto year = number(0, 4), month = number(5, 2), day = number(8, 2);
  const auto hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  if (*month < 1 || *month > 12 || *day < 1 || *day > 31 || *hour > 23 || *minute > 59 || *second > 60)
    return std::nullopt;
  return CivilTime{*year, *month, *day, *hour, *minute, *second};
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar (H. Hinnant's
// days_from_civil).
std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

std::int64_t seconds_of(const CivilTime& t) {
  return days_from_civil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)) * 86400 +
         t.hour * 3600 + t.minute * 60 + t.second;
}

}  // namespace

namespace {

// std::localtime's and std::gmtime's result is shared by every caller (one buffer for both
// in some C libraries): copied out under one lock.
std::optional<std::tm> broken_down(std::time_t time, std::tm* (*convert)(const std::time_t*)) {
  static std::mutex shared_result;
  const std::lock_guard lock(shared_result);
  const std::tm* result = convert(&time);
  if (result == nullptr) return std::nullopt;
  return *result;
}

}  // namespace

// The zone is read from TZ or the system.
std::optional<std::tm> local_parts(std::time_t time) { return broken_down(time, [](const std::time_t* t) { return std::localtime(t); }); }

std::optional<std::tm> utc_parts(std::time_t time) { return broken_down(time, [](const std::time_t* t) { return std::gmtime(t); }); }

std::string local_time_text(std::string_view utc_text) {
  const std::optional<CivilTime> utc = parsed(utc_text);
  if (!utc) return std::string(utc_text);
  const std::int64_t moment = seconds_of(*utc);
  const std::optional<std::tm> parts = local_parts(static_cast<std::time_t>(moment));
  if (!parts) return std::string(utc_text);
  const std::tm& local = *parts;
  const CivilTime shown{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
  const std::int64_t offset_minutes = (seconds_of(shown) - moment) / 60;
  const std::int64_t magnitude = offset_minutes < 0 ? -offset_minutes : offset_minutes;
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d %c%02d:%02d", shown.year, shown.month, shown.day,
                shown.hour, shown.minute, shown.second, offset_minutes < 0 ? '-' : '+', static_cast<int>(magnitude / 60),
                static_cast<int>(magnitude % 60));
  return text;
}

std::optional<std::string> rfc3339_utc(std::string_view utc_text) {
  if (!parsed(utc_text)) return std::nullopt;
  std::string text(utc_text.substr(0, 19));
  text[10] = 'T';
  return text + "Z";
}

}  // namespace installer
