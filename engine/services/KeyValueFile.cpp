/*
 * Converts between "key = value" text and a map. Parsing skips blank lines and comments and logs
 * malformed lines without giving up on the rest, and writing goes through WriteFileReplacing.
 */
#include "engine/services/KeyValueFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/services/FileExchange.h"

#include "engine/core/Log.h"

namespace engine::services {
namespace {
std::string Trim(const std::string& s) {
  // The carriage return is included so that files with Windows line ends parse the same way.
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}
}  // namespace

KeyValues ParseKeyValues(const std::string& text, const std::string& origin) {
  KeyValues values;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#' || trimmed[0] == ';') continue;
    // The first equals sign splits the line, so "a = b=c" gives key "a" and value "b=c".
    size_t eq = trimmed.find('=');
    std::string key = eq == std::string::npos ? std::string() : Trim(trimmed.substr(0, eq));
    // Catches both a line without an equals sign and one with nothing before it, such as "= x".
    if (key.empty()) {
      LogError(origin + ":" + std::to_string(number) + ": expected \"key = value\", got \"" + trimmed + "\"");
      continue;
    }
    // A repeated key keeps its last value, and an empty value is stored as an empty string.
    values[key] = Trim(trimmed.substr(eq + 1));
  }
  return values;
}

std::optional<KeyValues> ReadKeyValueFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Only a failed open gives nullopt; a file without entries gives an empty map.
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return ParseKeyValues(text.str(), path);
}

bool WriteKeyValueFile(const std::string& path, const KeyValues& values) {
  std::string text;
  for (const auto& [key, value] : values) text += key + " = " + value + "\n";
  return WriteFileReplacing(path, text);
}

}  // namespace engine::services
