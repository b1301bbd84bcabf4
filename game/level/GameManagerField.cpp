// The slots on the screen's shape: the reference layouts wherever their names stay readable,
// and on a screen too short for that (a tablet) the room's own layout with full-size names.
#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "game/kit/SceneKit.h"
#include "game/kit/ScreenEdges.h"
#include "game/level/GameManager.h"
#include "game/level/Icon.h"

namespace game {
namespace {
// Between the ring and the room's edges, or a name and what it must not touch.
constexpr float kMargin = 2;
}  // namespace

bool GameManager::ShortField() const {
  const engine::Text* label = TemplateLabel();
  return field_.heightBound && label && label->fontSize * field_.scale < kit::kReadableTextSize;
}

float GameManager::NameReach() const {
  // A short field spreads over a phone's width at most, however wide the window.
  return ShortField() ? std::min(field_.screenHalf, kit::kReferenceScreen.x / 2) : field_.screenHalf;
}

const engine::Text* GameManager::TemplateLabel() const {
  engine::GameObject* found = iconPrefab ? iconPrefab->FindDeep("label") : nullptr;
  return found ? found->GetComponent<engine::Text>() : nullptr;
}

void GameManager::FitField(const FieldPlacement& field) {
  field_ = field;
  fieldScale = field.scale;
  PlaceMessages();
  // Before the setup the slots are laid out from this placement when they are made.
  if (referenceSlots_.x.empty()) return;
  const SlotPositions before{cX, cY};
  ApplySlotLayout();
  PlaceSlots();
  MoveHintMarks(before);
}

void GameManager::MoveHintMarks(const SlotPositions& before) {
  if (!hintCanvas || before.x.size() != cX.size()) return;
  // A mark goes with the slot it was put by.
  for (engine::GameObject* mark : hintCanvas->children()) {
    engine::Vec3& at = mark->transform().localPosition;
    size_t nearest = 0;
    float best = -1;
    for (size_t i = 0; i < before.x.size(); ++i) {
      float d = std::hypot(at.x - before.x[i], at.y - before.y[i]);
      if (best < 0 || d < best) {
        best = d;
        nearest = i;
      }
    }
    if (best < 0) continue;
    at.x += cX[nearest] - before.x[nearest];
    at.y += cY[nearest] - before.y[nearest];
  }
}

void GameManager::ApplySlotLayout() {
  cX = referenceSlots_.x;
  cY = referenceSlots_.y;
  if (!ShortField()) return;
  SlotPositions p = LayoutOf(iconsCount);
  if (p.x.size() != cX.size()) return;
  cX = p.x;
  cY = p.y;
}

SlotPositions GameManager::LayoutOf(int itemCount) const {
  if (!ShortField()) return itemCount > 10 ? TableLayout(itemCount) : RingLayout(itemCount);
  const float s = field_.scale;
  const engine::Transform& label = TemplateLabel()->transform();
  const float foot = kMarkerSize / 2;
  ShortRing ring;
  ring.pictureRadius = foot * s;
  ring.nameWidth = label.Size().x;
  ring.nameHeight = label.Size().y;  // two lines, at the larger text too, keep to the box
  ring.nameBelow = foot * s - (label.localPosition.y - label.Size().y / 2 + foot);
  ring.screenHalf = NameReach();
  // The frame's outer slots keep their names centred under them, and every plate stays on the screen.
  ring.edge = ring.screenHalf - kPlateSize.x / 2 * s - kMargin;
  ring.halfWidth = std::min(ring.edge, ring.screenHalf - ring.nameWidth / 2 - kMargin);
  const float iconTop = iconPrefab ? iconPrefab->transform().Size().y / 2 : kPlateSize.y / 2;
  ring.top = field_.roomTop - iconTop * s - kMargin;
  // The lowest names keep above the band where the messages show.
  const MessageBand band = Band();
  ring.bottom = (band.foot - kAnvilY) * s + (band.top - band.foot) * messageScale_ + ring.nameBelow + kMargin;
  // Only a ring that cannot fit above the messages meets them there, and only as far as it must.
  ring.floor = field_.roomBottom + std::max(iconTop * s, ring.nameBelow) + kMargin;
  SlotPositions p = ShortLayout(itemCount, ring);
  for (size_t i = 0; i < p.x.size(); ++i) {
    p.x[i] /= s;
    p.y[i] /= s;
  }
  return p;
}

GameManager::MessageBand GameManager::Band() const {
  const float popupHalf = kPopupScale * (result2Canvas ? result2Canvas->transform().Size().y / 2 : 0);
  MessageBand band{kPopupShownY - popupHalf, kPopupShownY + popupHalf};
  if (tripleHint) band.top = std::max(band.top, kBannerRiseTo + tripleHint->transform().Size().y / 2);
  return band;
}

void GameManager::PlaceMessages() {
  engine::GameObject* layer = tripleHint ? tripleHint->gameObject()->parent() : nullptr;
  const engine::GameObject* words = tripleHint ? tripleHint->gameObject()->FindDeep("text") : nullptr;
  const engine::Text* text = words ? words->GetComponent<engine::Text>() : nullptr;
  messageScale_ = field_.scale;
  if (!layer || !text || !ShortField()) return;
  // Where the field shrinks further than the banner's words can, the messages grow back to
  // a readable size about the band's foot, which stays where it was.
  messageScale_ = std::min(1.f, std::max(field_.scale, kit::kReadableTextSize / text->fontSize));
  engine::Transform& t = layer->transform();
  t.localPosition.y += Band().foot * (field_.scale - messageScale_);
  t.localScale = {messageScale_, messageScale_, 1};
}

void GameManager::PlaceSlots() {
  for (int i = 0; i < iconsCount && i < static_cast<int>(cX.size()); ++i) {
    if (engine::GameObject* plate =
            iconsTransform ? iconsTransform->Find("plate" + std::to_string(i)) : nullptr)
      plate->transform().localPosition = {cX[i], cY[i] + kPlateOffsetY, 0};
    if (engine::GameObject* marker = backgroundIcons[i].get())
      marker->transform().localPosition = {cX[i], cY[i], 0};
    for (auto* copies : {&iconsSecond, &icons}) {
      engine::GameObject* o = (*copies)[i].get();
      Icon* icon = o ? o->GetComponent<Icon>() : nullptr;
      if (!icon) continue;
      // One resting in its slot moves with it; one elsewhere comes back to the new place.
      engine::Vec3& at = o->transform().localPosition;
      if (at.x == icon->startX && at.y == icon->startY) at = {cX[i], cY[i], at.z};
      icon->startX = cX[i];
      icon->startY = cY[i];
      FitSlotLabel(*icon);
    }
  }
}

void GameManager::FitSlotLabel(Icon& icon) const {
  const engine::Text* model = TemplateLabel();
  if (!icon.label || !model) return;
  const engine::Transform& ref = model->transform();
  engine::Transform& t = icon.label->transform();
  // In a short field the name keeps its reference size and its place under the picture's foot.
  const float k = ShortField() ? 1 / field_.scale : 1;
  const float foot = kMarkerSize / 2;
  const float bottom = ref.localPosition.y - ref.Size().y / 2;
  t.localScale = {k, k, 1};
  t.localPosition.y = -foot + (bottom + foot + ref.Size().y / 2) * k;
  // A name under an outer slot stays on the screen, nearer the middle.
  t.localPosition.x = NameShift(icon.startX, ref.Size().x * k, NameReach() / field_.scale);
}

engine::Vec2 GameManager::HandAt(int stage) const {
  engine::Vec2 at{tutorialHandX[stage], tutorialHandY[stage]};
  int slot = SlotOf(tutorialIcon[stage]);
  if (slot >= 0 && slot < static_cast<int>(referenceSlots_.x.size()) && slot < static_cast<int>(cX.size()))
    at = at + engine::Vec2{cX[slot] - referenceSlots_.x[slot], cY[slot] - referenceSlots_.y[slot]};
  return at;
}

}  // namespace game
