#pragma once
// Scene builders for watch-an-ad offers: the round ad button with its reward tag, and the
// offer that runs a scene's loader before the advertisement.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class LoaderOverlay;
class RewardedOffer;

// The round ad button `name` at `position`, tagged "+" `reward`; a button drawn at a `scale`
// below 1 writes its reward larger, so that it stays readable.
engine::Button* BuildWatchAdButton(engine::GameObject* parent, const std::string& name, engine::Vec2 position,
                                   int reward, float scale = 1);
// An offer on `controller`'s object that runs `loader` (bar over `loaderTime`, hidden after
// `closeAfter`) and asks for the advertisement after `adAfter` seconds.
RewardedOffer* AddRewardedOffer(engine::GameObject* controller, LoaderOverlay* loader, float loaderTime = 1,
                                float closeAfter = 1.5f, float adAfter = 1);

}  // namespace game
