/*
 * Turns the stored larger-text option into the engine's one text scale, 1.3 when on and 1 when
 * off.
 */
#include "game/boot/TextSize.h"

#include "engine/Engine.h"
#include "game/database/PlayerOptions.h"

namespace game {
namespace {

void Apply(engine::Engine& engine, bool on) { engine.textScale = on ? kLargerTextScale : 1.f; }

}  // namespace

// Exactly 1 counts as on; any other stored value reads as off.
bool IsLargerTextOn(DbManager& db) { return ReadPlayerOption(db, kOptionLargerText, 0) == 1; }

void ApplyStoredTextSize(engine::Engine& engine, DbManager& db) { Apply(engine, IsLargerTextOn(db)); }

bool SetLargerText(engine::Engine& engine, DbManager& db, bool on) {
  Apply(engine, on);
  return WritePlayerOption(db, kOptionLargerText, on ? 1 : 0);
}

}  // namespace game
