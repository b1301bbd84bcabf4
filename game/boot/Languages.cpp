/*
 * Turns a device's language tag into one of the available locale codes, and selects a locale by
 * code; both fall back to the first locale.
 */
#include "game/boot/Languages.h"

#include <cctype>

#include "engine/core/Localization.h"

namespace game {

std::string LanguageOfDevice(const engine::Localization& localization, const std::string& systemLanguage) {
  std::string asked;
  for (char c : systemLanguage) {
    // The cast matters: isalpha is undefined for a negative char.
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    asked += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  const auto& locales = localization.AvailableLocales();
  for (const engine::Locale& locale : locales)
    if (asked == locale.code) return locale.code;
  // Needs at least one locale.
  return locales.front().code;
}

void SelectLanguage(engine::Localization& localization, const std::string& lang) {
  const int index = localization.FindLocale(lang);
  localization.SelectLocale(index < 0 ? 0 : index);
}

}  // namespace game
