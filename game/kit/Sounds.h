#pragma once
// The game's sound effects by resource path. The player's effects switch silences them all
// in the engine's audio, so callers just play.
namespace game {

inline constexpr const char* kSoundCoin = "sounds/coin";          // a count-up lands
inline constexpr const char* kSoundCountUp = "sounds/countup";    // coins start counting up
inline constexpr const char* kSoundReward = "sounds/reward";      // the daily reward claimed
inline constexpr const char* kSoundKey = "sounds/key";            // a keypad key
inline constexpr const char* kSoundCodeRight = "sounds/coderight";
inline constexpr const char* kSoundSafeOpen = "sounds/safeopen";
inline constexpr const char* kSoundSmash = "sounds/smash";        // the pig breaks
inline constexpr const char* kSoundButton = "sounds/button";      // any button the player taps
inline constexpr const char* kSoundPanel = "sounds/panel";        // a panel opens
inline constexpr const char* kSoundWrong = "sounds/wrong";

}  // namespace game
