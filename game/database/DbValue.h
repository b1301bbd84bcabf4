#pragma once
// A value bound to a "?" placeholder of a statement: an integer or a text.
#include <cstdint>
#include <string>
#include <variant>

namespace game {

struct DbValue {
  std::variant<int64_t, std::string> value;

  DbValue(int v) : value(static_cast<int64_t>(v)) {}
  DbValue(int64_t v) : value(v) {}
  DbValue(std::string v) : value(std::move(v)) {}
  DbValue(const char* v) : value(std::string(v)) {}
};

}  // namespace game
