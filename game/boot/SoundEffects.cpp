/*
 * Keeps the effects switch in the player options as 1 or 0 and passes it on to the engine's audio.
 */
#include "game/boot/SoundEffects.h"

#include "engine/Engine.h"
#include "game/boot/BootScene.h"
#include "game/database/PlayerOptions.h"
#include "game/kit/Sounds.h"

namespace game {

bool StoredEffectsOn(BootScene& boot) { return ReadPlayerOption(boot.dbManager, kOptionEffects, 1) != 0; }

void SetEffectsOn(BootScene& boot, bool on) {
  WritePlayerOption(boot.dbManager, kOptionEffects, on ? 1 : 0);
  boot.engine().audio.SetEffectsOn(on);
}

void ApplyStoredEffects(BootScene& boot) { boot.engine().audio.SetEffectsOn(StoredEffectsOn(boot)); }

void PlayTapSounds(BootScene& boot) {
  engine::Engine& e = boot.engine();
  // The listener holds the engine by reference, so the engine must outlive it.
  e.events.buttonTapped.AddListener(&boot, [&e](engine::Button&) { e.audio.PlayOneShot(kSoundButton); });
}

}  // namespace game
