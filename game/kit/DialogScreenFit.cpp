#include "game/kit/DialogScreenFit.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"

namespace game::kit {
namespace {
bool Stretched(const engine::Transform& t) { return !(t.anchorMin == t.anchorMax); }

// Grows `extent` by `o`'s rectangle and its pieces', mapped into the panel by `toPanel`.
// Stretched pieces (the shade, full-panel layers) follow the panel and are not the card; a
// scrolling list counts as its window.
void Extend(const engine::GameObject* o, const engine::Affine& toPanel, bool& any, engine::Rect& extent) {
  const engine::Transform& t = o->transform();
  if (!Stretched(t)) {
    const engine::Rect r = t.LocalRect();
    for (engine::Vec2 corner : {engine::Vec2{r.x, r.y}, engine::Vec2{r.x + r.w, r.y}, engine::Vec2{r.x, r.y + r.h},
                                engine::Vec2{r.x + r.w, r.y + r.h}}) {
      const engine::Vec2 p = toPanel.Apply(corner);
      if (!any) {
        extent = {p.x, p.y, 0, 0};
        any = true;
        continue;
      }
      const float left = std::min(extent.x, p.x), bottom = std::min(extent.y, p.y);
      const float right = std::max(extent.x + extent.w, p.x), top = std::max(extent.y + extent.h, p.y);
      extent = {left, bottom, right - left, top - bottom};
    }
  }
  if (o->GetComponent<engine::ScrollView>() || o->GetComponent<engine::Mask>()) return;
  for (const engine::GameObject* child : o->children())
    Extend(child, toPanel * child->transform().LocalToParent(), any, extent);
}
}  // namespace

float DialogScale(engine::Rect card, engine::Rect safe, float margin) {
  // Centred on the safe screen, so the side that reaches furthest from the centre decides.
  const float halfW = std::max(card.x + card.w, -card.x), halfH = std::max(card.y + card.h, -card.y);
  float scale = 1;
  if (halfW > 0) scale = std::min(scale, (safe.w / 2 - margin) / halfW);
  if (halfH > 0) scale = std::min(scale, (safe.h / 2 - margin) / halfH);
  return std::clamp(scale, 0.3f, 1.f);
}

engine::Rect DialogScreenFit::Measure() const {
  bool any = false;
  engine::Rect extent;
  for (const engine::GameObject* child : gameObject()->children())
    Extend(child, child->transform().LocalToParent(), any, extent);
  return extent;
}

void DialogScreenFit::Update() {
  // The builder adds the card after the fit: measure it in the first frame it is there.
  if (!measured_) {
    card_ = Measure();
    measured_ = true;
    Fit();
    return;
  }
  MiddleFit::Update();
}

void DialogScreenFit::Refit() {
  const engine::Rect safe = engine().SafeCanvasRect();
  // With no bars the room is the safe screen, its middle the panel's centre.
  MiddlePlacement place = PlaceMiddle(safe, bars);
  if (measured_) place.scale = DialogScale(card_, safe, margin);
  Place(place);
}

DialogScreenFit* FitDialog(engine::GameObject* panel) {
  auto* fit = panel->AddComponent<DialogScreenFit>();
  fit->Follow(panel);
  return fit;
}

}  // namespace game::kit
