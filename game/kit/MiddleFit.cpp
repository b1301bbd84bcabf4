/*
 * Fits objects placed for the reference screen into the room between the bars. Follow and
 * FollowBySize record each object's reference position and its scale or size; Refit turns the
 * current safe rectangle into a MiddlePlacement, and Place applies that to the records. Since the
 * records stay unchanged, a refit can run any number of times.
 */
#include "game/kit/MiddleFit.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/kit/ScreenEdges.h"

namespace game::kit {
// A safe layer's origin is the safe screen's centre, asked of the engine since the layer may
// refit after this in the frame.
engine::Vec2 OriginOnScreen(const engine::GameObject* parent) {
  engine::Vec2 at{};
  // The root's own position is left out. Offsets are summed unscaled, so the layers in between are
  // expected to stand at scale 1.
  for (const engine::GameObject* p = parent; p && p->parent(); p = p->parent())
    at = at + (p->GetComponent<engine::SafeArea>() ? p->engine().SafeCanvasRect().Center()
                                                    : p->transform().localPosition.xy());
  return at;
}

MiddlePlacement PlaceMiddle(engine::Rect safe, Bars bars) {
  const float fullRoom = kReferenceScreen.y - bars.top - bars.bottom;
  const float room = safe.h - bars.top - bars.bottom;
  MiddlePlacement p;
  float byHeight = fullRoom > 0 ? room / fullRoom : 1;
  // Bars of 100 and 180 leave 1000 of the reference height; a safe height of 1080 leaves 800, so
  // the scale is 0.8 if the width allows it. Taller screens stay at 1.
  p.scale = std::clamp(std::min(byHeight, safe.w / kReferenceScreen.x), 0.3f, 1.f);
  p.room = room;
  p.heightBound = byHeight < 1 && byHeight <= safe.w / kReferenceScreen.x;
  p.roomMiddle = safe.y + bars.bottom + room / 2;
  p.roomTop = safe.y + safe.h - bars.top;
  p.referenceMiddle = -kReferenceScreen.y / 2 + bars.bottom + fullRoom / 2;
  return p;
}

void MiddleFit::Add(engine::GameObject* o, bool bySize) {
  const engine::Transform& t = o->transform();
  // Placed in reference terms: about the screen's centre, whatever layer holds it.
  Entry e{engine::Ref<engine::GameObject>(o), t.localPosition.xy(), t.localScale.x,
          bySize ? t.Size() : engine::Vec2{}};
  entries_.push_back(e);
  Fit();
}

void MiddleFit::Follow(engine::GameObject* o) { Add(o, false); }
void MiddleFit::FollowBySize(engine::GameObject* o) { Add(o, true); }

void MiddleFit::Refit() { Place(PlaceMiddle(engine().SafeCanvasRect(), bars)); }

void MiddleFit::Place(const MiddlePlacement& place) {
  for (const Entry& e : entries_) {
    engine::GameObject* o = e.object.get();
    if (!o) continue;
    engine::Vec2 at{e.position.x * place.scale, place.Y(e.position.y)};
    // Up to here the point is about the screen's centre; localPosition needs it about the parent's
    // origin.
    at = at - OriginOnScreen(o->parent());
    engine::Transform& t = o->transform();
    t.localPosition = {at.x, at.y, t.localPosition.z};
    // Sized entries keep their localScale untouched, free for tweens. A recorded size of zero
    // falls back to scaling.
    if (e.size.x > 0 || e.size.y > 0)
      t.SetSize(e.size * place.scale);
    else
      t.localScale = {e.scale * place.scale, e.scale * place.scale, 1};
  }
  if (onPlace) onPlace(place);
}

}  // namespace game::kit
