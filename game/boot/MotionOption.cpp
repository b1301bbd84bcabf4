/*
 * Keeps the stored option and the engine's motion flag in step: reads fall back to the system's
 * wish, and a change is written to the database, then set on the engine.
 */
#include "game/boot/MotionOption.h"

#include "engine/Engine.h"
#include "game/database/PlayerOptions.h"

namespace game {

bool StoredReduceMotion(engine::Engine& engine, DbManager& db) {
  int fallback = engine.application.systemReducedMotion ? 1 : 0;
  return ReadPlayerOption(db, kOptionReduceMotion, fallback) != 0;
}

void ApplyStoredReduceMotion(engine::Engine& engine, DbManager& db) {
  engine.motion.reduced = StoredReduceMotion(engine, db);
}

void SetReduceMotion(engine::Engine& engine, DbManager& db, bool reduced) {
  WritePlayerOption(db, kOptionReduceMotion, reduced ? 1 : 0);
  engine.motion.reduced = reduced;
}

}  // namespace game
