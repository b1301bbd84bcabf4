/*
 * Turns a key/value file into the ad account's identifiers and a mode word into its enum value,
 * logging problems so that the caller always gets a settings object back.
 */
#include "engine/services/AdSettings.h"

#include "engine/core/Log.h"
#include "engine/services/KeyValueFile.h"

namespace engine::services {

AdSettings LoadAdSettings(const std::string& file, const engine::ContentReader& read) {
  AdSettings settings;
  std::string text;
  // An empty file name counts as not found without calling a reader. A supplied reader replaces
  // the disk; there is no fallback from one to the other.
  bool found = !file.empty() && (read ? read(file, text) : ReadDiskFile(file, text));
  auto values = found ? std::optional<KeyValues>(ParseKeyValues(text, file)) : std::nullopt;
  if (!values) {
    LogError("ads: cannot read the ad settings file \"" + file + "\"; no ad unit is configured");
    return settings;
  }
  // A key with an empty value is reported like a missing one. The keys are taken independently, so
  // one gap does not stop the others.
  auto take = [&](const char* key, std::string& into) {
    auto it = values->find(key);
    if (it == values->end() || it->second.empty())
      LogError("ads: " + file + " has no \"" + key + "\"");
    else
      into = it->second;
  };
  take("publisher", settings.publisher);
  take("general_unit", settings.generalUnit);
  take("sandbox_unit", settings.sandboxUnit);
  return settings;
}

std::optional<AdFillMode> ParseAdFillMode(std::string_view text) {
  if (text == "fill") return AdFillMode::Fill;
  if (text == "nofill") return AdFillMode::NoFill;
  if (text == "error") return AdFillMode::Error;
  return std::nullopt;
}

}  // namespace engine::services
