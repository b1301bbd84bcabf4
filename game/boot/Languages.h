#pragma once
// The game's interface languages are the string tables' locales: these pick one of them for
// a device and select the one the player chose.
#include <string>

namespace engine {
class Localization;
}

namespace game {

// The language a device asks for ("pl", "pl-PL", "PL_pl" ask for "pl") when the texts have
// it, else the first language of the texts (English).
std::string LanguageOfDevice(const engine::Localization& localization, const std::string& systemLanguage);
// Selects the locale of `lang`, or the first one when the texts have no such language.
void SelectLanguage(engine::Localization& localization, const std::string& lang);

}  // namespace game
