#pragma once
// The privacy policy page: its address is a content setting (settings/privacy.ini).
#include <string>

namespace engine {
class Engine;
}

namespace game {

inline constexpr const char* kPrivacySettingsFile = "settings/privacy.ini";

// The address of the privacy policy; "" with a log line when the setting is missing.
std::string PrivacyPageUrl(engine::Engine& engine);
// Opens the privacy policy in the system browser.
void OpenPrivacyPage(engine::Engine& engine);

}  // namespace game
