#pragma once
// Small "key = value" text files: the ad settings in the content folder and the answers
// the services remember in the data folder.
#include <map>
#include <optional>
#include <string>

namespace engine::services {

using KeyValues = std::map<std::string, std::string>;

// Parses "key = value" lines; blank lines and lines starting with '#' or ';' are skipped.
// A line without '=' or with an empty key is logged with `origin` and its line number, and
// skipped.
KeyValues ParseKeyValues(const std::string& text, const std::string& origin);
// Reads and parses a file; nullopt when it cannot be read (nothing is logged).
std::optional<KeyValues> ReadKeyValueFile(const std::string& path);
// Replaces the file atomically (written beside it, then renamed); false when it cannot.
bool WriteKeyValueFile(const std::string& path, const KeyValues& values);

}  // namespace engine::services
