/*
 * Looks up the privacy policy's address in the settings file on each request and hands it to the
 * system browser. An unreadable file, an absent key and an empty value all end as an empty
 * address, which opens nothing.
 */
#include "game/menu/PrivacyPage.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/KeyValueFile.h"

namespace game {

std::string PrivacyPageUrl(engine::Engine& engine) {
  const std::string file = engine.resources.File(kPrivacySettingsFile);
  auto values = file.empty() ? std::nullopt : engine::services::ReadKeyValueFile(file);
  if (!values) {
    engine::LogError(std::string("privacy policy: cannot read ") + kPrivacySettingsFile);
    return "";
  }
  auto it = values->find("privacy_url");
  if (it == values->end() || it->second.empty()) {
    engine::LogError(std::string("privacy policy: ") + kPrivacySettingsFile + " has no privacy_url");
    return "";
  }
  return it->second;
}

void OpenPrivacyPage(engine::Engine& engine) {
  if (std::string url = PrivacyPageUrl(engine); !url.empty()) engine.application.OpenURL(url);
}

}  // namespace game
