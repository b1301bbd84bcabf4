#pragma once
// The loading overlay shared by the scenes: a dim layer, a spinner and the growing bar.
namespace engine {
class GameObject;
}

namespace game {

class LoaderOverlay;

// Builds the overlay `loaderCanvas` under `parent`; with `shown` it starts visible.
LoaderOverlay* BuildLoader(engine::GameObject* parent, bool shown = false, float barY = -420);
// Just the framed bar at `y` (canvas units), its LoaderBar on the returned object.
engine::GameObject* BuildLoaderBar(engine::GameObject* parent, float y);

}  // namespace game
