#pragma once
// Local calendar dates: today (from the clock or an injected date), text forms, differences.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct LocalDate {
  int year = 1970, month = 1, day = 1;
  bool operator==(const LocalDate&) const = default;
  // Days since 1970-01-01.
  long DayNumber() const;
  static LocalDate FromDayNumber(long days);
  LocalDate AddDays(long days) const { return FromDayNumber(DayNumber() + days); }
};

// Formats with the tokens yyyy, MM, dd (other characters are copied).
std::string FormatDate(const LocalDate& date, std::string_view format = "yyyy-MM-dd");
// Parses text written by FormatDate with the same format; nullopt for anything else.
std::optional<LocalDate> ParseDate(std::string_view text, std::string_view format = "yyyy-MM-dd");
// Whole days from `from` to `to` (negative when `to` is earlier).
long DaysBetween(const LocalDate& from, const LocalDate& to);

class Clock {
 public:
  // Today's local date: the injected one when set, else the system's.
  LocalDate Today() const;
  void SetToday(std::optional<LocalDate> date) { injected_ = date; }

 private:
  std::optional<LocalDate> injected_;
};

}  // namespace engine
