#pragma once
// Strict number parsing for flags and script lines: the whole text must be the number.
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace app {

inline std::optional<long long> ParseInt(std::string_view text) {
  long long value = 0;
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

inline std::optional<uint64_t> ParseUnsigned(std::string_view text) {
  uint64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A finite decimal number ("1.5", "-3", "2e1"); no "nan" or "inf".
inline std::optional<float> ParseFloat(std::string_view text) {
  float value = 0;
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 17000
  // Older libc++ (the browser build's) cannot read floats with from_chars; strtof reads the
  // same decimal forms once what from_chars refuses (signs, spaces, hex) is turned away.
  if (text.empty() || text.front() == '+' || std::isspace(static_cast<unsigned char>(text.front())) ||
      text.find_first_of("xX") != std::string_view::npos)
    return std::nullopt;
  std::string copy(text);
  char* end = nullptr;
  value = std::strtof(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
#else
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
#endif
  return value;
}

}  // namespace app
