#pragma once
// The player's larger-text option: every label and panel text drawn 1.3 times its size. It
// is stored with the other player options and sizes the texts of every scene at once.
namespace engine {
class Engine;
}

namespace game {

class DbManager;

inline constexpr float kLargerTextScale = 1.3f;

// Whether larger text is stored as on.
bool IsLargerTextOn(DbManager& db);
// Sizes every text by the stored option.
void ApplyStoredTextSize(engine::Engine& engine, DbManager& db);
// Stores the option and sizes every text by it; false when it could not be stored (the
// texts follow the choice anyway, for this run).
bool SetLargerText(engine::Engine& engine, DbManager& db, bool on);

}  // namespace game
