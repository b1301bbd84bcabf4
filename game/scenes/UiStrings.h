#pragma once
// Interface texts of the scenes in English and Polish (locale 0 and 1).
namespace engine {
class Localization;
}

namespace game {

// Adds every interface text to the localisation tables.
void RegisterUiStrings(engine::Localization& localization);

}  // namespace game
