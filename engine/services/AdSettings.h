#pragma once
// The ad account of the game: publisher and ad unit identifiers (a content settings file),
// and how the local ad network answers loads (a run option).
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Resources.h"

namespace engine::services {

struct AdSettings {
  std::string publisher;
  std::string generalUnit;
  std::string sandboxUnit;
};

// Reads "publisher", "general_unit" and "sandbox_unit" from a key/value file (through `read`,
// from disk when it is empty). A missing file or key is logged; the missing identifiers stay
// empty (loads for them then fail).
AdSettings LoadAdSettings(const std::string& file, const engine::ContentReader& read = {});

// What a rewarded-ad load returns in this build: an ad, no fill, or an error.
enum class AdFillMode { Fill, NoFill, Error };
// "fill", "nofill" or "error"; nullopt for anything else.
std::optional<AdFillMode> ParseAdFillMode(std::string_view text);

}  // namespace engine::services
