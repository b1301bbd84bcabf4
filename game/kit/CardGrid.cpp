#include "game/kit/CardGrid.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/kit/SceneKit.h"

namespace game::kit {
namespace {

// The reference column, shrunk with the room as everything between the bars is.
CardLayout InColumn(const MiddlePlacement& place, const CardColumn& column, int count) {
  const float step =
      count > 1 ? std::min(column.step, column.span / static_cast<float>(count - 1)) : column.step;
  const float scale = column.scale * step / column.step * place.scale;
  CardLayout layout{1, {}};
  for (int k = 0; k < count; ++k)
    layout.cards.push_back({{0, place.Y(column.firstY - static_cast<float>(k) * step)}, scale});
  return layout;
}

// Rows of `columns` cards about the room's middle, as large as the width and the room allow
// (never above the column's full size); a last row with fewer cards is centred.
CardLayout InRows(engine::Rect safe, const MiddlePlacement& place, const CardRoom& room, int count,
                  int columns) {
  const int rows = (count + columns - 1) / columns;
  const float across =
      (safe.w - static_cast<float>(columns + 1) * room.gap) / (static_cast<float>(columns) * room.cardSize.x);
  const float down =
      (place.room - static_cast<float>(rows - 1) * room.gap) / (static_cast<float>(rows) * room.cardSize.y);
  const float scale = std::max(0.f, std::min({room.column.scale, across, down}));
  const engine::Vec2 pitch = room.cardSize * scale + engine::Vec2{room.gap, room.gap};
  CardLayout layout{columns, {}};
  for (int k = 0; k < count; ++k) {
    const int row = k / columns, inRow = std::min(columns, count - row * columns);
    const float x = (static_cast<float>(k % columns) - static_cast<float>(inRow - 1) / 2) * pitch.x;
    const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * pitch.y;
    layout.cards.push_back({{safe.Center().x + x, place.roomMiddle + y}, scale});
  }
  return layout;
}

}  // namespace

CardLayout LayCards(engine::Rect safe, const CardRoom& room, int count) {
  const MiddlePlacement place = PlaceMiddle(safe, room.bars);
  CardLayout best = InColumn(place, room.column, count);
  for (int columns = 2; columns <= count; ++columns) {
    CardLayout rows = InRows(safe, place, room, count, columns);
    // Rows only where they make the cards larger: the column is the game's own picture.
    if (rows.cards.front().scale > best.cards.front().scale + 1e-3f) best = std::move(rows);
  }
  return best;
}

void CardGrid::AddCard(engine::GameObject* card) {
  const engine::Transform& t = card->transform();
  Card c{engine::Ref<engine::GameObject>(card), t.localPosition.xy(), t.localScale.x, {}};
  for (engine::Text* text : card->GetComponentsInChildren<engine::Text>(true))
    c.texts.push_back({engine::Ref<engine::Text>(text), text->transform().localScale.x, text->minFontSize});
  cards_.push_back(std::move(c));
  Fit();
}

void CardGrid::AddRider(engine::GameObject* card, engine::GameObject* rider) {
  auto it =
      std::find_if(cards_.begin(), cards_.end(), [card](const Card& c) { return c.object.get() == card; });
  if (it == cards_.end()) return;
  const engine::Transform& t = rider->transform();
  riders_.push_back({engine::Ref<engine::GameObject>(rider), static_cast<size_t>(it - cards_.begin()),
                     (t.localPosition.xy() - it->position) * (1 / it->scale), t.localScale.x / it->scale});
  Fit();
}

// A text the card draws below the readable size grows about its centre, box and all, until
// its box holds a readable line, and stops shrinking to fit where it would be drawn below it.
void CardGrid::KeepReadable(Card& card, float scale) {
  // A line takes about this many times its size in height, outline included.
  constexpr float kLineHeight = 1.55f;
  for (const TextEntry& e : card.texts) {
    engine::Text* text = e.text.get();
    if (!text || text->fontSize <= 0) continue;
    const float drawn = e.scale * scale;
    const float height = text->transform().Size().y;
    const float grow = std::max({1.f, kReadableTextSize / (text->fontSize * drawn),
                                 height > 0 ? kReadableTextSize * kLineHeight / (height * drawn) : 1.f});
    text->transform().localScale = {e.scale * grow, e.scale * grow, 1};
    text->minFontSize = std::max(e.minSize, kReadableTextSize / (drawn * grow));
  }
}

void CardGrid::Refit() {
  const engine::Rect safe = engine().SafeCanvasRect();
  layout_ = LayCards(safe, room, static_cast<int>(cards_.size()));
  for (size_t k = 0; k < cards_.size(); ++k) {
    engine::GameObject* o = cards_[k].object.get();
    if (!o) continue;
    const CardPlace& place = layout_.cards[k];
    const engine::Vec2 at = place.centre - OriginOnScreen(o->parent());
    engine::Transform& t = o->transform();
    t.localPosition = {at.x, at.y, t.localPosition.z};
    t.localScale = {place.scale, place.scale, 1};
    KeepReadable(cards_[k], place.scale);
  }
  for (const Rider& r : riders_) {
    engine::GameObject* o = r.object.get();
    if (!o) continue;
    const CardPlace& place = layout_.cards[r.card];
    const float scale = r.scale * place.scale;
    engine::Vec2 at = place.centre + r.offset * place.scale;
    // A note wider than its card stays on the screen beside a card in an outer column.
    const float half = o->transform().Size().x * scale / 2 + room.gap;
    if (2 * half <= safe.w) at.x = std::clamp(at.x, safe.x + half, safe.x + safe.w - half);
    at = at - OriginOnScreen(o->parent());
    engine::Transform& t = o->transform();
    t.localPosition = {at.x, at.y, t.localPosition.z};
    t.localScale = {scale, scale, 1};
  }
}

}  // namespace game::kit
