#pragma once
// Local calendar dates: today (from the clock or an injected date), text forms, differences;
// and the wall clock in seconds, for what keeps counting while the game is closed.
#include <cstdint>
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

// Seconds since 1970-01-01 00:00 UTC of `date` at `secondsIntoDay`.
int64_t EpochSeconds(const LocalDate& date, int secondsIntoDay = 0);
// "HH:MM" or "HH:MM:SS" as seconds into the day; nullopt for anything else.
std::optional<int> ParseTimeOfDay(std::string_view text);

// What a test or script sets the clock to: a date, and the time into it (midnight unless
// given).
struct ClockSetting {
  LocalDate date;
  int secondsIntoDay = 0;
};
// "YYYY-MM-DD", "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS"; nullopt for anything else.
std::optional<ClockSetting> ParseClockSetting(std::string_view text);

class Clock {
 public:
  // Today's local date: the injected one when set, else the system's.
  LocalDate Today() const;
  void SetToday(std::optional<LocalDate> date) { injected_ = date; }

  // The wall clock in seconds since 1970 (UTC): an injected time runs on with game time
  // from the moment it was set, so headless runs count down exactly; else the system's.
  int64_t Now() const;
  void SetNow(std::optional<int64_t> seconds);
  // Sets both today and the wall clock.
  void Set(const ClockSetting& setting);
  // Game time passing (the engine calls this once per frame).
  void Advance(double dt);

 private:
  std::optional<LocalDate> injected_;
  std::optional<int64_t> injectedNow_;
  double sinceInjected_ = 0;
};

}  // namespace engine
