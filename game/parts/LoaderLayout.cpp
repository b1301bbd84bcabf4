/*
 * Builds the loading overlay as one layer holding a shade, a spinner, a caption and the framed
 * bar. The LoaderOverlay on that layer keeps a reference to the LoaderBar that BuildLoaderBar put
 * on its holder. Spinner and caption are placed relative to barY, so that one number moves all
 * three together.
 */
#include "game/parts/LoaderLayout.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/boot/GenericButtons.h"
#include "game/boot/LoaderBar.h"
#include "game/kit/SceneKit.h"
#include "game/parts/LoaderOverlay.h"

namespace game {

engine::GameObject* BuildLoaderBar(engine::GameObject* parent, float y) {
  engine::GameObject* frame =
      kit::AddImage(parent, "loaderFrame", "ui/loaderbar_frame", {0, y}, {470, 60})->gameObject();
  // Half of the 470-unit frame is 235, so -221 starts the bar 14 units in from the left edge.
  engine::GameObject* holder = kit::Node(frame, "loaderBar", {-221, 0});
  auto* loaderBar = holder->AddComponent<LoaderBar>();
  // The bar is sized in world units; drawn on the canvas, one of them is 128 canvas units.
  loaderBar->displayScale = engine::Canvas::kUnitsPerWorldUnit;
  auto* sprite = kit::Node(holder, "bar")
                     ->AddComponent<engine::SpriteRenderer>(
                         "ui/loaderbar_fill", LoaderBar::kStartSize * engine::Canvas::kUnitsPerWorldUnit);
  // The pivot on the left edge pins that end, so a change of width shows as growth to the right.
  sprite->pivot = {0, 0.5f};
  sprite->sliceLeft = sprite->sliceRight = 18;
  loaderBar->bar = sprite;
  return holder;
}

LoaderOverlay* BuildLoader(engine::GameObject* parent, bool shown, float barY) {
  engine::GameObject* overlay = kit::Stretched(parent, "loaderCanvas");
  kit::AddShade(overlay, "shade", {0.06f, 0.03f, 0.12f, 0.92f}, true);
  engine::Image* spinner = kit::AddImage(overlay, "spinner", "ui/spinner", {0, barY + 130}, {96, 96});
  overlay->AddComponent<Loader>()->loader = spinner;
  kit::AddText(overlay, "loadingText", kit::Localized("loading"), {0, barY + 55}, {500, 50}, {32});
  auto* loader = overlay->AddComponent<LoaderOverlay>();
  loader->bar = BuildLoaderBar(overlay, barY)->GetComponent<LoaderBar>();
  if (!shown) overlay->SetActive(false);
  return loader;
}

}  // namespace game
