/*
 * Redraws a world's map from the stored progress each time the map is shown. Build empties both
 * layers, then walks the levels and pairs each with the pin named after its number. Reached levels
 * get a tappable pin, a paper note and a number; later ones get a locked pin and a light number.
 * Expand and Shrink are separate from this: they form a scale pulse by starting each other.
 */
#include "game/menu/ScrollWorld.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/BootScene.h"

namespace game {

void ScrollWorld::OnEnable() { Build(); }

void ScrollWorld::Build() {
  BootScene* boot = BootScene::Instance();
  if (!boot || boot->world < 0 || !rect || !canvasPage) return;
  // Build runs at every showing, so without clearing both layers the notes and numbers would pile
  // up.
  Clear(canvasPage.get());
  Clear(canvasNumbers.get());
  int count = static_cast<int>(boot->DBGetLevel().size());
  int current = boot->DBGetCurrentLevel();
  // A generator of its own for this build, seeded from the run's (reproducible with --seed).
  engine::Random random(engine().random.Next());
  // With 10 levels and a current level of 4, pins 1 to 3 turn blue, 4 turns yellow and 5 to 10 are
  // locked.
  for (int i = 1; i <= count; ++i) {
    std::string name = std::to_string(i);
    engine::GameObject* pin = rect->Find(name);
    engine::Button* button = pin ? pin->GetComponent<engine::Button>() : nullptr;
    if (!button) continue;  // the layout has no pin for this level
    engine::Vec3 at = pin->transform().Position();
    if (i > current) {
      button->SetInteractable(false);
      ShowLockedNumber(name, at.x, at.y, at.z);
    } else {
      button->SetInteractable(true);
      if (engine::Image* image = button->image()) image->sprite = "game/pinezka_blue";
      ShowMapPage(name, "paper0" + std::to_string(random.Range(0, 3)), at.x, at.y, at.z);
    }
    // The current level has already passed through the reached branch, so its pin is tappable and
    // this step turns it from blue to yellow.
    if (i == current) {
      if (engine::Image* image = button->image()) image->sprite = "game/pinezka_yellow";
      ShowMapPage(name, "paper_yellow", at.x, at.y, at.z);
    }
    if (auto* caption = pin->GetComponentInChildren<engine::Text>(true))
      caption->gameObject()->SetActive(false);
  }
}

void ScrollWorld::Clear(engine::GameObject* layer) {
  if (!layer) return;
  // Children go at once, not at the end of the frame: the new notes take their places now.
  while (layer->childCount() > 0) {
    engine::GameObject* note = layer->GetChild(layer->childCount() - 1);
    // Detaching is what lowers the child count and ends the loop; destroying the note does not
    // have to be immediate.
    note->SetParent(nullptr, false);
    engine().Destroy(note);
  }
}

// At least one of the two layers must be set; Build makes sure of it by requiring canvasPage.
engine::Text* ScrollWorld::AddNumber(const std::string& id, float x, float y, float z, float drop) {
  engine::GameObject* layer = canvasNumbers ? canvasNumbers.get() : canvasPage.get();
  engine::GameObject* number = layer->AddChild("pageText" + id);
  number->transform().SetSize({80, 56});  // room for the player's larger text
  number->transform().pivot = {0.5f, 1};  // the number hangs below its point
  auto* text = number->AddComponent<engine::Text>(id);
  text->font = "font/AsapBold";
  text->color = engine::Color::Black();
  text->wrap = false;
  text->overflow = engine::TextOverflow::Overflow;
  text->fontSize = kNumberSize;
  text->hAlign = engine::HAlign::Center;
  text->vAlign = engine::VAlign::Top;
  // The pivot is at the top edge, so this places the top of the number: a pin at y = 2 with a drop
  // of 0.72 puts it at 1.28.
  number->transform().SetPosition({x, y - drop, z});
  return text;
}

void ScrollWorld::ShowLockedNumber(const std::string& id, float x, float y, float z) {
  engine::Text* text = AddNumber(id, x, y, z, kLockedNumberDrop);
  // Replaces the black that AddNumber gives to numbers on paper.
  text->color = engine::Color::Hex(0xfff4dc);
  text->outlineWidth = 3;
  text->outlineColor = engine::Color::Hex(0x2a1a3a);
}

void ScrollWorld::ShowMapPage(const std::string& id, const std::string& image, float x, float y, float z) {
  if (!canvasPage) return;
  engine::GameObject* note = canvasPage->AddChild("page" + id);
  auto* picture = note->AddComponent<engine::Image>("game/" + image);
  // The note is only a picture and must not catch taps meant for a pin or for the map.
  picture->raycastTarget = false;
  picture->SetNativeSize();
  note->transform().localScale = {1, 1, 1};

  note->transform().SetPosition({x, y - kNoteDrop, z});
  AddNumber(id, x, y, z, kNumberDrop);
}

// Starts one half of the pulse and lets its completion start the other, so one call keeps the
// object pulsing. Turning on reduced motion midway ends it at the next change of direction,
// leaving the object at the scale it had reached.
void ScrollWorld::Expand(engine::GameObject* h, float time, float scaleMax, float scaleMin) {
  if (!h || engine().motion.reduced) return;  // no pulse for calm motion
  engine::Ref<engine::GameObject> handle(h);
  engine()
      .tweens.Scale(h, scaleMax, time)
      .SetEase(engine::Ease::OutElastic)
      .SetLink(this)
      .OnComplete(
          [this, handle, time, scaleMax, scaleMin] { Shrink(handle.get(), time, scaleMax, scaleMin); });
}

void ScrollWorld::Shrink(engine::GameObject* h, float time, float scaleMax, float scaleMin) {
  if (!h || engine().motion.reduced) return;  // no pulse for calm motion
  // The object may be destroyed while the tween runs; the handle then gives null and the next half
  // returns at once.
  engine::Ref<engine::GameObject> handle(h);
  engine()
      .tweens.Scale(h, scaleMin, time)
      .SetEase(engine::Ease::OutSine)
      .SetLink(this)
      .OnComplete(
          [this, handle, time, scaleMax, scaleMin] { Expand(handle.get(), time, scaleMax, scaleMin); });
}

}  // namespace game
