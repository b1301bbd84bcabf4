// The menu's sounds: music and effects as two switches, and the effects of the daily reward
// and the safes.
#include <algorithm>

#include "game/boot/SoundEffects.h"
#include "tests/menu/MenuFixture.h"

namespace game_test {
namespace {

// Checks which effects the menu plays, in what order, and that the two sound switches act apart
// and are stored. StartListening marks the current end of the engine's list of played sounds, and
// Heard returns what was added since. Call it after the preparing taps, because these may sound
// too.
class MenuSounds : public MenuTest {
 protected:
  // The effects played from now on.
  void StartListening() { heard_ = eng->audio.PlayedSounds().size(); }
  std::vector<std::string> Heard() const {
    const auto& all = eng->audio.PlayedSounds();
    // The mark is capped at the list's length: a mark of 5 on a list of 2 gives an empty result,
    // not a range that starts past the end.
    return {all.begin() + static_cast<long>(std::min(heard_, all.size())), all.end()};
  }
  bool HeardAny(const std::string& clip) const {
    // Heard returns a fresh copy at each call, so it is kept here for begin and end to belong to
    // one vector.
    auto h = Heard();
    return std::find(h.begin(), h.end(), clip) != h.end();
  }
  float Look(const std::string& name) { return eng->FindActive(name)->GetComponent<engine::Image>()->color.a; }
  void OpenSettings() {
    Tap("btnSettings");
    Seconds(0.2f);
  }

 private:
  size_t heard_ = 0;
};

TEST_F(MenuSounds, TheEffectsSwitchSilencesEffectsNotMusicAndTheMusicSwitchTheReverse) {
  OpenMenu([](game::BootScene& b) { b.DBSetSound(1); });
  ASSERT_TRUE(eng->audio.IsMusicPlaying());
  OpenSettings();
  Tap("btnEffects");
  EXPECT_FALSE(game::StoredEffectsOn(boot()));
  EXPECT_FLOAT_EQ(Look("btnEffects"), 0.3f);
  // Placed after the switch's own tap, so that only the next tap is judged.
  StartListening();
  Tap("btnLangEN");
  EXPECT_TRUE(Heard().empty()) << "taps are silent with the effects off";
  EXPECT_TRUE(eng->audio.IsMusicPlaying()) << "the music plays on";

  Tap("btnEffects");
  EXPECT_TRUE(game::StoredEffectsOn(boot()));
  EXPECT_FLOAT_EQ(Look("btnEffects"), 1);
  StartListening();
  Tap("sound");
  EXPECT_FALSE(eng->audio.IsMusicPlaying());
  EXPECT_TRUE(HeardAny("sounds/button")) << "the effects play on without the music";

  // Both are stored: a new run starts as the player left them.
  Tap("btnEffects");
  // By now the effects went off, on and off again and the music went off, so both must come back
  // off.
  Restart();
  OpenMenu();
  EXPECT_FALSE(eng->audio.EffectsOn());
  EXPECT_FALSE(eng->audio.IsMusicPlaying());
  OpenSettings();
  EXPECT_FLOAT_EQ(Look("btnEffects"), 0.3f);
  EXPECT_FLOAT_EQ(Look("sound"), 0.3f);
}

TEST_F(MenuSounds, TheDailyClaimSoundsThenItsCountUpStartsAndLands) {
  OpenMenu({}, false);
  Tap("world0");
  Seconds(0.6f);
  ASSERT_TRUE(Shown("btnRewardClaim"));
  StartListening();
  Tap("btnRewardClaim");
  // The count-up needs 50 / 60, about 0.83 s, so its landing sound falls within the wait.
  Seconds(1.5f);  // 50 coins, one a frame
  EXPECT_EQ(Heard(), (std::vector<std::string>{"sounds/reward", "sounds/countup", "sounds/coin"}))
      << "the claim's own sound, not the tap's, then the count-up's start and landing";
}

TEST_F(MenuSounds, ASafeClicksKeyByKeyThenSaysTheCodeIsRightAndOpens) {
  OpenMenu();
  Tap("btnSafe");
  Seconds(0.2f);
  StartListening();
  for (char digit : std::to_string(boot().DBGetCode(2))) Tap(std::string(1, digit));
  Seconds(0.8f);
  // The whole list is compared, so an extra button click or a changed order fails as well.
  EXPECT_EQ(Heard(), (std::vector<std::string>{"sounds/key", "sounds/key", "sounds/key", "sounds/key",
                                             "sounds/coderight", "sounds/safeopen", "sounds/panel"}))
      << "keys click as keys, not as buttons; the claim panel opens last";
}

}  // namespace
}  // namespace game_test
