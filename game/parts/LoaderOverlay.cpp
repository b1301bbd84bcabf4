#include "game/parts/LoaderOverlay.h"

#include "engine/core/GameObject.h"

namespace game {

void LoaderOverlay::Show(float time) {
  gameObject()->SetActive(true);
  if (bar) bar->AnimateLoader(time);
}

void LoaderOverlay::Hide() { gameObject()->SetActive(false); }

void LoaderOverlay::CloseAfter(float time) {
  // A delayed call, unlike a routine, survives the overlay being hidden and shown again.
  Invoke(&LoaderOverlay::Hide, time);
}

bool LoaderOverlay::IsShown() const { return gameObject()->activeSelf(); }

}  // namespace game
