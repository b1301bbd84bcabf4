#pragma once
// Calmer motion, the player's option: stored among the player's options and handed to the
// engine, which every tween and every scene asks. Until the player chooses, the system's
// wish (a browser's prefers-reduced-motion) decides.
namespace engine {
class Engine;
}

namespace game {

class DbManager;

// The stored choice, or the system's wish when there is none.
bool StoredReduceMotion(engine::Engine& engine, DbManager& db);
// Hands the stored choice to the engine (at start).
void ApplyStoredReduceMotion(engine::Engine& engine, DbManager& db);
// Stores the player's choice and applies it at once; the engine follows even when the game
// data cannot be written, so the screen does what the player just asked.
void SetReduceMotion(engine::Engine& engine, DbManager& db, bool reduced);

}  // namespace game
