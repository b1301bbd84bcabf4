#include "game/kit/FlowBoard.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/kit/ScreenEdges.h"

namespace game::kit {

BoardRows FlowBoard::RowsFor(int count, engine::Vec2 safe) const {
  const bool shortScreen = safe.y < kReferenceScreen.y - 0.5f;
  BoardRows r;
  r.scale = shortScreen ? shortScale : 1;
  const int across = pitch.x > 0 ? static_cast<int>(safe.x / (pitch.x * r.scale)) : columns;
  r.columns = std::max(1, shortScreen ? std::max(columns, across) : columns);
  r.rows = (count + r.columns - 1) / r.columns;
  const int referenceRows = (count + columns - 1) / std::max(1, columns);
  r.freed = (static_cast<float>(referenceRows) - static_cast<float>(r.rows) * r.scale) * pitch.y;
  return r;
}

void FlowBoard::SetBoard(engine::GameObject* board) {
  board_ = engine::Ref<engine::GameObject>(board);
  Fit();
}

void FlowBoard::Add(engine::GameObject* o, bool stretched) {
  const engine::Transform& t = o->transform();
  below_.push_back({engine::Ref<engine::GameObject>(o), t.localPosition.y, t.sizeDelta.y, stretched});
  Fit();
}

void FlowBoard::Below(engine::GameObject* o) { Add(o, false); }
void FlowBoard::BelowStretched(engine::GameObject* o) { Add(o, true); }

void FlowBoard::Refit() {
  const engine::Rect safe = engine().SafeCanvasRect();
  engine::GameObject* board = board_.get();
  const int count = board ? static_cast<int>(board->children().size()) : 0;
  const BoardRows r = RowsFor(count, {safe.w, safe.h});
  for (int i = 0; i < count; ++i) {
    const int row = i / r.columns, column = i % r.columns;
    const int inRow = std::min(r.columns, count - row * r.columns);
    engine::Transform& t = board->children()[static_cast<size_t>(i)]->transform();
    t.localPosition.x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * pitch.x * r.scale;
    t.localPosition.y = top - static_cast<float>(row) * pitch.y * r.scale;
    t.localScale = {r.scale, r.scale, 1};
  }
  for (const Follower& f : below_) {
    engine::GameObject* o = f.object.get();
    if (!o) continue;
    engine::Transform& t = o->transform();
    if (f.stretched) {
      t.sizeDelta.y = f.height + r.freed;
      t.localPosition.y = f.y + r.freed / 2;
    } else {
      t.localPosition.y = f.y + r.freed;
    }
  }
}

}  // namespace game::kit
