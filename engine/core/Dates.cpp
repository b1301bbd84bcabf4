/*
 * Converts calendar dates to and from day counts and text, and answers what the date and time are
 * now. Differences and epoch seconds rest on DayNumber; text goes through ParseDate, whose result
 * a clock setting combines with a time of day. Clock prefers injected values over the system's,
 * and an injected time moves on only through Advance.
 */
#include "engine/core/Dates.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace engine {

// Howard Hinnant's days-from-civil algorithm.
long LocalDate::DayNumber() const {
  // January and February count as months of the year before, so a leap day falls at the end of the
  // counted year. 1970-01-01 gives year 1969, era 4, doe 135080 and a result of 0.
  int y = year - (month <= 2);
  // Rounds towards minus infinity, since plain division would cut -1 / 400 to 0 and leave a
  // negative yoe for an unsigned.
  long era = (y >= 0 ? y : y - 399) / 400;
  unsigned yoe = static_cast<unsigned>(y - era * 400);
  unsigned doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long>(doe) - 719468;
}

// Undoes DayNumber step by step: 0 becomes 719468, era 4, yoe 369, doy 306, mp 10, and so January
// 1 of 1970.
LocalDate LocalDate::FromDayNumber(long z) {
  z += 719468;
  long era = (z >= 0 ? z : z - 146096) / 146097;
  unsigned doe = static_cast<unsigned>(z - era * 146097);
  unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long y = static_cast<long>(yoe) + era * 400;
  unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  unsigned mp = (5 * doy + 2) / 153;
  unsigned d = doy - (153 * mp + 2) / 5 + 1;
  unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

std::string FormatDate(const LocalDate& date, std::string_view format) {
  std::string out;
  char buf[8];
  for (size_t i = 0; i < format.size();) {
    if (format.substr(i, 4) == "yyyy") {
      std::snprintf(buf, sizeof buf, "%04d", date.year);
      out += buf;
      i += 4;
    } else if (format.substr(i, 2) == "MM") {
      std::snprintf(buf, sizeof buf, "%02d", date.month);
      out += buf;
      i += 2;
    } else if (format.substr(i, 2) == "dd") {
      std::snprintf(buf, sizeof buf, "%02d", date.day);
      out += buf;
      i += 2;
    } else {
      out += format[i++];
    }
  }
  return out;
}

namespace {
// Reads exactly `digits` ASCII digits; pos moves only on success, while value may hold a partial
// number after a failure.
bool ReadNumber(std::string_view text, size_t& pos, size_t digits, int& value) {
  if (pos + digits > text.size()) return false;
  value = 0;
  for (size_t k = 0; k < digits; ++k) {
    char c = text[pos + k];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  pos += digits;
  return true;
}
int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : days[m - 1];
}
}  // namespace

std::optional<LocalDate> ParseDate(std::string_view text, std::string_view format) {
  LocalDate d;
  size_t pos = 0;
  for (size_t i = 0; i < format.size();) {
    if (format.substr(i, 4) == "yyyy") {
      if (!ReadNumber(text, pos, 4, d.year)) return std::nullopt;
      i += 4;
    } else if (format.substr(i, 2) == "MM") {
      if (!ReadNumber(text, pos, 2, d.month)) return std::nullopt;
      i += 2;
    } else if (format.substr(i, 2) == "dd") {
      if (!ReadNumber(text, pos, 2, d.day)) return std::nullopt;
      i += 2;
    } else {
      if (pos >= text.size() || text[pos] != format[i]) return std::nullopt;
      ++pos;
      ++i;
    }
  }
  // The month range is tested before DaysInMonth, which uses it as an array index. Text left over
  // is refused, and 2023-02-29 fails because that February has 28 days.
  if (pos != text.size() || d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysInMonth(d.year, d.month))
    return std::nullopt;
  return d;
}

long DaysBetween(const LocalDate& from, const LocalDate& to) { return to.DayNumber() - from.DayNumber(); }

LocalDate Clock::Today() const {
  if (injected_) return *injected_;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int64_t EpochSeconds(const LocalDate& date, int secondsIntoDay) {
  return static_cast<int64_t>(date.DayNumber()) * 86400 + secondsIntoDay;
}

std::optional<int> ParseTimeOfDay(std::string_view text) {
  if (text.size() != 5 && text.size() != 8) return std::nullopt;
  int parts[3] = {0, 0, 0};
  // Lengths 5 and 8 put the pairs at 0, 3 and 6, so part stays below 3; 07:30 gives 27000.
  for (size_t i = 0, part = 0; i < text.size(); i += 3, ++part) {
    if (i + 2 > text.size() || !std::isdigit(static_cast<unsigned char>(text[i])) ||
        !std::isdigit(static_cast<unsigned char>(text[i + 1])))
      return std::nullopt;
    if (i + 2 < text.size() && text[i + 2] != ':') return std::nullopt;
    parts[part] = (text[i] - '0') * 10 + (text[i + 1] - '0');
  }
  if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
  return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

std::optional<ClockSetting> ParseClockSetting(std::string_view text) {
  std::string_view datePart = text.substr(0, text.find('T'));
  std::optional<LocalDate> date = ParseDate(datePart);
  if (!date) return std::nullopt;
  ClockSetting setting{*date, 0};
  if (datePart.size() == text.size()) return setting;
  // A trailing T leaves an empty time, which ParseTimeOfDay refuses by its length.
  std::optional<int> seconds = ParseTimeOfDay(text.substr(datePart.size() + 1));
  if (!seconds) return std::nullopt;
  setting.secondsIntoDay = *seconds;
  return setting;
}

void Clock::Set(const ClockSetting& setting) {
  SetToday(setting.date);
  SetNow(EpochSeconds(setting.date, setting.secondsIntoDay));
}

int64_t Clock::Now() const {
  // Fractions are cut only on reading, so three steps of 0.4 add 1.
  if (injectedNow_) return *injectedNow_ + static_cast<int64_t>(sinceInjected_);
  return static_cast<int64_t>(std::time(nullptr));
}

void Clock::SetNow(std::optional<int64_t> seconds) {
  injectedNow_ = seconds;
  // Without this, time counted since an earlier setting would be added to the new one.
  sinceInjected_ = 0;
}

void Clock::Advance(double dt) {
  if (injectedNow_) sinceInjected_ += dt;
}

}  // namespace engine
