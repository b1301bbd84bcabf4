/*
 * Lays a board's children out in centred rows and moves what lies below by the height a short
 * screen saves. RowsFor does the arithmetic; Refit applies it to the buttons first, then to the
 * followers. Each refit starts from the values Add recorded, not from where the objects stand now,
 * so repeated refits do not add up.
 */
#include "game/kit/FlowBoard.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/kit/ScreenEdges.h"

namespace game::kit {

BoardRows FlowBoard::RowsFor(int count, engine::Vec2 safe) const {
  BoardRows r;
  r.shortScreen = safe.y < kReferenceScreen.y - 0.5f;
  r.scale = r.shortScreen ? shortScale : 1;
  // With 33 buttons, 7 columns, a pitch of 100 both ways and shortScale 0.8, a short screen 720
  // wide fits 9 across: 4 rows replace 5, and freed is (5 - 4 * 0.8) * 100 = 180.
  const int across = pitch.x > 0 ? static_cast<int>(safe.x / (pitch.x * r.scale)) : columns;
  r.columns = std::max(1, r.shortScreen ? std::max(columns, across) : columns);
  r.rows = (count + r.columns - 1) / r.columns;
  const int referenceRows = (count + columns - 1) / std::max(1, columns);
  r.freed = (static_cast<float>(referenceRows) - static_cast<float>(r.rows) * r.scale) * pitch.y;
  return r;
}

void FlowBoard::SetBoard(engine::GameObject* board) {
  board_ = engine::Ref<engine::GameObject>(board);
  Fit();
}

void FlowBoard::Add(engine::GameObject* o, bool stretched, float shortLift, bool shrinks) {
  const engine::Transform& t = o->transform();
  // Recorded before Fit moves anything, so the object must still stand in its reference place
  // here.
  below_.push_back({engine::Ref<engine::GameObject>(o), t.localPosition.y, t.sizeDelta.y, stretched,
                    shortLift, shrinks, t.localScale.x});
  Fit();
}

void FlowBoard::Below(engine::GameObject* o, float shortLift, bool shrinks) {
  Add(o, false, shortLift, shrinks);
}
void FlowBoard::BelowStretched(engine::GameObject* o, float shortLift) { Add(o, true, shortLift); }

void FlowBoard::Refit() {
  const engine::Rect safe = engine().SafeCanvasRect();
  engine::GameObject* board = board_.get();
  const int count = board ? static_cast<int>(board->children().size()) : 0;
  const BoardRows r = RowsFor(count, {safe.w, safe.h});
  for (int i = 0; i < count; ++i) {
    const int row = i / r.columns, column = i % r.columns;
    // A partly filled last row is centred by its own count: 6 buttons stand at -2.5 to 2.5
    // pitches.
    const int inRow = std::min(r.columns, count - row * r.columns);
    engine::Transform& t = board->children()[static_cast<size_t>(i)]->transform();
    t.localPosition.x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * pitch.x * r.scale;
    t.localPosition.y = top - static_cast<float>(row) * pitch.y * r.scale;
    t.localScale = {r.scale, r.scale, 1};
  }
  for (const Follower& f : below_) {
    engine::GameObject* o = f.object.get();
    if (!o) continue;
    const float rise = r.freed + (r.shortScreen ? f.shortLift : 0);
    engine::Transform& t = o->transform();
    if (f.stretched) {
      t.sizeDelta.y = f.height + rise;
      // Moving the centre by half the growth keeps the bottom edge still.
      t.localPosition.y = f.y + rise / 2;
    } else {
      const float scale = f.shrinks ? r.scale : 1;
      // Shrunk about its centre, it keeps its top edge where it was.
      t.localPosition.y = f.y + rise + f.height * f.scale * (1 - scale) / 2;
      t.localScale = {f.scale * scale, f.scale * scale, 1};
    }
  }
}

}  // namespace game::kit
