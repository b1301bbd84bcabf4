#pragma once
// Layouts drawn on the 720 x 1280 reference screen (origin at its centre) that must meet the
// edges of a screen of any height: bars pinned to the safe area's edges, backgrounds that
// cover the whole screen. On the reference screen nothing moves.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace game::kit {

inline constexpr engine::Vec2 kReferenceScreen{720, 1280};

// Makes `o`, a direct child of a root canvas, cover the safe part of the screen only.
engine::GameObject* FollowSafeArea(engine::GameObject* o);
// A layer over the safe part of the screen, for controls pinned to its edges.
engine::GameObject* AddSafeLayer(engine::GameObject* canvas, const std::string& name);

// Keeps `o` where the reference layout puts it relative to the point `anchor` of its parent
// (0..1 on each axis: {0.5, 1} is the middle of the top edge), when the parent's rectangle
// has the reference screen's size.
engine::GameObject* PinTo(engine::GameObject* o, engine::Vec2 anchor);
// Pins so every direct child of `o` not anchored elsewhere already (centred or stretched).
void PinChildren(engine::GameObject* o, engine::Vec2 anchor);
// Measures `o`'s position from the point `anchor` of its parent as it stands (no shift).
engine::GameObject* AnchorTo(engine::GameObject* o, engine::Vec2 anchor);
inline engine::GameObject* PinTop(engine::GameObject* o) { return PinTo(o, {0.5f, 1}); }
inline engine::GameObject* PinBottom(engine::GameObject* o) { return PinTo(o, {0.5f, 0}); }

// Keeps `o`'s distances from its parent's top and bottom edges as the reference layout has
// them: a taller screen gives it more height (a scrolling window).
engine::GameObject* StretchTall(engine::GameObject* o);

// Lets `o`, a bar's backdrop pinned to the top (or bottom) of a safe layer, reach on to the
// screen's edge over the unsafe part.
engine::GameObject* ReachEdge(engine::GameObject* o, bool top);
// Lets `o`, a band drawn wider than the reference screen (a bar's backdrop, a dimmed strip),
// reach both sides of a wider screen too.
engine::GameObject* ReachSides(engine::GameObject* o);

// A background picture, `size` on the reference screen, that grows to cover any screen.
engine::Image* AddBackground(engine::GameObject* canvas, const std::string& name, const std::string& sprite,
                             engine::Vec2 size = {1080, 1920});

}  // namespace game::kit
