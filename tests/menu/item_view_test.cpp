// The item view keeps to its own copy when entries are made from one template.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/parts/ItemCollection.h"

namespace {

// Each copy's view has to point at the picture and caption under that copy. If it still held the
// template's, milk and egg would write to the same two objects and the template would change with
// them.
TEST(ItemView, CopiesOfATemplateShowTheirOwnItem) {
  engine::Engine engine;
  engine::GameObject* prefab = engine.CreateObject("entry");
  engine::GameObject* picture = prefab->AddChild("picture");
  engine::GameObject* caption = prefab->AddChild("caption");
  auto* view = prefab->AddComponent<game::ItemCollection>();
  // The view is wired before Instantiate, so the copies are made from a template that already has
  // its references.
  view->SetViews(picture->AddComponent<engine::Image>(), caption->AddComponent<engine::Text>());

  engine::GameObject* milk = engine.Instantiate(prefab);
  engine::GameObject* egg = engine.Instantiate(prefab);
  game::FindItemView(milk)->ShowPicture("milk", true);
  game::FindItemView(milk)->ShowName("Mleko");
  // With false the egg keeps the blank picture, yet its name is still shown: the two calls are
  // independent.
  game::FindItemView(egg)->ShowPicture("egg", false);
  game::FindItemView(egg)->ShowName("Jajko");

  EXPECT_EQ(milk->Find("picture")->GetComponent<engine::Image>()->sprite, "icons/milk");
  EXPECT_EQ(milk->Find("caption")->GetComponent<engine::Text>()->text, "Mleko");
  EXPECT_EQ(egg->Find("picture")->GetComponent<engine::Image>()->sprite, "game/blank");
  EXPECT_EQ(egg->Find("caption")->GetComponent<engine::Text>()->text, "Jajko");
  EXPECT_EQ(picture->GetComponent<engine::Image>()->sprite, "") << "the template stays as it was";
}

}  // namespace
