/*
 * Builds the objects of a scene by adding children to a given parent and setting up their
 * components. Node and Stretched make the bare objects, AddImage and AddText put a component on a
 * Node, and the button and parchment builders refine what AddImage returns. Positions are local to
 * the parent, so a caption is placed about its button's centre. Most builders return the
 * component, from which gameObject() leads back to the object.
 */
#include "game/kit/SceneKit.h"

#include "engine/ui/LocalizedText.h"
#include "game/kit/ScreenEdges.h"

namespace game::kit {

engine::GameObject* Node(engine::GameObject* parent, const std::string& name, engine::Vec2 position,
                         engine::Vec2 size) {
  engine::GameObject* o = parent->AddChild(name);
  o->transform().localPosition = {position.x, position.y, 0};
  o->transform().SetSize(size);
  return o;
}

engine::GameObject* Stretched(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* o = parent->AddChild(name);
  o->transform().StretchToParent();
  return o;
}

engine::Image* AddImage(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                        engine::Vec2 position, engine::Vec2 size) {
  engine::GameObject* o = Node(parent, name, position, size);
  auto* image = o->AddComponent<engine::Image>(sprite);
  // Pictures let the pointer through by default; AddButton and AddParchment switch this on again
  // afterwards.
  image->raycastTarget = false;
  // Only a size that is zero on both axes takes the sprite's own; with one side zero the given
  // size stands.
  if (size.x == 0 && size.y == 0) image->SetNativeSize();
  return image;
}

engine::Image* AddShade(engine::GameObject* parent, const std::string& name, engine::Color color,
                        bool blocksPointer) {
  // On a stretched object sizeDelta is added to the parent's size, so over a 720 x 1280 parent the
  // shade measures 1920 x 2080.
  engine::GameObject* o = Stretched(parent, name);
  // Reaches past the reference width so wide screens stay covered.
  o->transform().sizeDelta = {1200, 800};
  ReachSides(o);
  auto* image = o->AddComponent<engine::Image>();
  image->color = color;
  image->raycastTarget = blocksPointer;
  return image;
}

engine::Text* AddText(engine::GameObject* parent, const std::string& name, const std::string& text,
                      engine::Vec2 position, engine::Vec2 size, TextLook look) {
  engine::GameObject* o = Node(parent, name, position, size);
  auto* t = o->AddComponent<engine::Text>(text);
  t->fontSize = look.size;
  t->minFontSize = look.minSize;
  t->color = look.color;
  t->outlineWidth = look.outline;
  // The outline colour is the same for every look; OnParchment does without an outline through a
  // width of 0.
  t->outlineColor = kOutline;
  t->hAlign = look.hAlign;
  t->vAlign = look.vAlign;
  return t;
}

engine::Text* Localize(engine::Text* text, const std::string& key, std::vector<std::string> args) {
  // An existing component is reused, so localizing a text again replaces its key instead of
  // leaving two components to write the same text.
  auto* localized = text->gameObject()->GetComponent<engine::LocalizedText>();
  if (!localized) localized = text->gameObject()->AddComponent<engine::LocalizedText>();
  localized->SetKey(key, std::move(args));
  return text;
}

engine::Text* AddText(engine::GameObject* parent, const std::string& name, const StringId& id,
                      engine::Vec2 position, engine::Vec2 size, TextLook look) {
  // Built with an empty string because the wording comes from the key.
  return Localize(AddText(parent, name, std::string(), position, size, look), id.key);
}

engine::Button* AddButton(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                          engine::Vec2 position, engine::Vec2 size, const std::string& caption,
                          float captionSize) {
  engine::Image* image = AddImage(parent, name, sprite, position, size);
  image->raycastTarget = true;
  engine::GameObject* o = image->gameObject();
  auto* button = o->AddComponent<engine::Button>();
  if (!caption.empty()) {
    // Read back from the transform, since a zero `size` was replaced by the sprite's own in
    // AddImage.
    engine::Vec2 s = o->transform().Size();
    // The caption box is 40 narrower and 20 lower than the button and sits 4 above its centre: on
    // a 300 x 132 button it is 260 x 112, with 6 free above and 14 below.
    AddText(o, "caption", caption, {0, 4}, {s.x - 40, s.y - 20}, {captionSize});
  }
  return button;
}

engine::Button* AddWideButton(engine::GameObject* parent, const std::string& name, const std::string& colour,
                              engine::Vec2 position, float width, const std::string& caption) {
  engine::Button* button = AddButton(parent, name, "ui/btn_" + colour, position, {width, 132}, caption, 42);
  auto* image = button->gameObject()->GetComponent<engine::Image>();
  // The slices keep the corners unstretched. Left and right take 88 together, so `width` should be
  // larger than that; top and bottom leave 44 of the 132 height to stretch.
  image->sliceLeft = 44;
  image->sliceTop = 40;
  image->sliceRight = 44;
  image->sliceBottom = 48;
  return button;
}

engine::Button* AddWideButton(engine::GameObject* parent, const std::string& name, const std::string& colour,
                              engine::Vec2 position, float width, const StringId& caption) {
  // The key serves as a first caption so that AddButton creates the "caption" child looked up
  // below. It must not be empty, because an empty caption creates no child.
  engine::Button* button = AddWideButton(parent, name, colour, position, width, caption.key);
  Localize(button->gameObject()->Find("caption")->GetComponent<engine::Text>(), caption.key);
  return button;
}

engine::FadingPanel* AddPanel(engine::GameObject* parent, const std::string& name, bool shown) {
  engine::GameObject* o = Stretched(parent, name);
  auto* panel = o->AddComponent<engine::FadingPanel>();
  // The same state HidePanel ends in: ShowPanel plays its sound only for an inactive panel, and
  // its fade to 1 needs to begin at 0.
  if (!shown) {
    o->opacity = 0;
    o->SetActive(false);
  }
  return panel;
}

engine::Image* AddParchment(engine::GameObject* parent, const std::string& name, engine::Vec2 position,
                            engine::Vec2 size) {
  engine::Image* image = AddImage(parent, name, "ui/panel", position, size);
  image->SetSlices(64);
  // The body takes the pointer itself, so a tap on the dialog does not reach what lies behind it.
  image->raycastTarget = true;
  return image;
}

}  // namespace game::kit
