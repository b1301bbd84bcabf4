#pragma once
// Options the player sets beyond the shipped Settings row (sound effects, calmer motion,
// larger text, ...). They live in a table of the game's own, so a content refresh carries
// them as they stand; the table is made with the first option stored, so a save where the
// player never set one (an older one too) simply reads the defaults.
#include <string_view>

namespace game {

class DbManager;

// The names under which the options are stored.
inline constexpr std::string_view kOptionEffects = "effects";            // 1: sound effects on
inline constexpr std::string_view kOptionReduceMotion = "reduceMotion";  // 1: calmer motion
inline constexpr std::string_view kOptionLargerText = "largerText";      // 1: text 1.3x larger
inline constexpr std::string_view kOptionRatingLater = "ratingLater";    // times "not now" was chosen
inline constexpr std::string_view kOptionSandboxHelpSeen = "sandboxHelp";  // 1: the sandbox's help was read

// Creates the table when the working copy has none (a no-op otherwise); storing does it too.
bool EnsurePlayerOptionsTable(DbManager& db);
// The stored value, or `fallback` when it was never set or cannot be read.
int ReadPlayerOption(DbManager& db, std::string_view name, int fallback);
// Stores the value (making the table first if need be); false when the game data cannot be written.
bool WritePlayerOption(DbManager& db, std::string_view name, int value);

}  // namespace game
