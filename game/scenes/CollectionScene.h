#pragma once
// The collection scene (build index 3): letter buttons, the chosen letter, the scrolling
// grid of its items and the item card.
namespace engine {
class Engine;
}

namespace game {

void BuildCollectionScene(engine::Engine& engine);

}  // namespace game
