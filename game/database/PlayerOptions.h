#pragma once
// Options the player sets beyond the shipped Settings row (sound effects, calmer motion,
// larger text, ...). They live in a table of the game's own, so a content refresh carries
// them as they stand and an older save simply has none yet.
#include <string_view>

namespace game {

class DbManager;

// The names under which the options are stored.
inline constexpr std::string_view kOptionEffects = "effects";            // 1: sound effects on
inline constexpr std::string_view kOptionReduceMotion = "reduceMotion";  // 1: calmer motion
inline constexpr std::string_view kOptionLargerText = "largerText";      // 1: text 1.3x larger
inline constexpr std::string_view kOptionRatingLater = "ratingLater";    // times "not now" was chosen
inline constexpr std::string_view kOptionSandboxHelpSeen = "sandboxHelp";  // 1: the sandbox's help was read

// Creates the table when the working copy has none (a no-op otherwise).
bool EnsurePlayerOptionsTable(DbManager& db);
// The stored value, or `fallback` when it was never set or cannot be read.
int ReadPlayerOption(DbManager& db, std::string_view name, int fallback);
// Stores the value; false when the game data cannot be written.
bool WritePlayerOption(DbManager& db, std::string_view name, int value);

}  // namespace game
