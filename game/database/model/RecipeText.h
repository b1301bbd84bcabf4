#pragma once
// The text of a recipe: ingredient labels joined by "," without spaces.
#include <string>
#include <vector>

namespace game {

// Splits a recipe text at every "," (no trimming; empty parts stay).
inline std::vector<std::string> SplitRecipe(const std::string& connection) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t comma = connection.find(',', start);
    parts.push_back(connection.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return parts;
}

}  // namespace game
