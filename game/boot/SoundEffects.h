#pragma once
// The player's sound-effects switch (the music has its own, in the Settings row) and the tap
// sound every button makes.
namespace game {

class BootScene;

// The stored switch; effects are on until the player turns them off.
bool StoredEffectsOn(BootScene& boot);
// Stores the switch and applies it to the engine's audio at once; the switch holds for this
// run even when the game data cannot be written.
void SetEffectsOn(BootScene& boot, bool on);
// Applies the stored switch (at start, once the game data is open).
void ApplyStoredEffects(BootScene& boot);
// From now on, for the whole run, a button the player taps makes the tap sound.
void PlayTapSounds(BootScene& boot);

}  // namespace game
