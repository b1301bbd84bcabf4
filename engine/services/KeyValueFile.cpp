#include "engine/services/KeyValueFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine::services {
namespace {
std::string Trim(const std::string& s) {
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
    size_t eq = trimmed.find('=');
    std::string key = eq == std::string::npos ? std::string() : Trim(trimmed.substr(0, eq));
    if (key.empty()) {
      LogError(origin + ":" + std::to_string(number) + ": expected \"key = value\", got \"" + trimmed + "\"");
      continue;
    }
    values[key] = Trim(trimmed.substr(eq + 1));
  }
  return values;
}

std::optional<KeyValues> ReadKeyValueFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return ParseKeyValues(text.str(), path);
}

bool WriteKeyValueFile(const std::string& path, const KeyValues& values) {
  std::string temp = path + ".tmp";
  std::string text;
  for (const auto& [key, value] : values) text += key + " = " + value + "\n";
  // Synced before the rename, so a power cut leaves the old answer or the new one.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  bool written =
      ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  written = ::close(fd) == 0 && written;
  if (!written) {
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    return false;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace engine::services
