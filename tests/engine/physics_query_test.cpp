/*
 * Checks point and circle queries against circle colliders laid out by BuildIcons. The queries
 * that return all hits list them in draw order, back to front, and the single point query gives
 * the last of that list. Each test starts with its own engine and canvas, places icons in canvas
 * units and mostly asks in world units through W. Reordering siblings, switching a collider or
 * body on or off and destroying an object must count in the very next query, with no Step in
 * between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/physics_fixture.h"

using namespace engine;
using namespace physics_test;

namespace {

// Joins the names in the order given, so comparing the text checks the order of hits as well as
// the set. An empty list gives an empty string, where NameOf gives "-" for a null collider.
std::string Names(const std::vector<Collider2D*>& list) {
  std::string out;
  for (Collider2D* c : list) out += (out.empty() ? "" : " ") + c->name();
  return out;
}

class PhysicsQuery : public ::testing::Test {
 protected:
  Engine engine;
  // Built from `engine`, which therefore has to be declared above it: members are initialised in
  // the order of declaration.
  GameObject* canvas = MakeCanvas(engine);
};

// `b` overlaps `a`; `a/badge` is a child of the earlier sibling, so `b` covers it too.
// `hidden` sits in an inactive panel drawn above everything.
constexpr const char* kStack = R"(
a          0   0  50
b         40   0  50
a/badge   40   0  20
panel    200 200   0
panel/hidden 0 0  50
)";

TEST_F(PhysicsQuery, PointPicksTheTopmostActiveCollider) {
  BuildIcons(canvas, kStack);
  canvas->Find("panel")->SetActive(false);
  struct Case {
    float x, y;
    const char* top;
    const char* all;
  };
  // Along the x axis `a` reaches from -50 to 50, `b` from -10 to 90 and `badge` from 20 to 60. So
  // -30 lies in `a` alone, 10 in `a` and `b`, and 45 in all three.
  for (const Case& c : std::vector<Case>{
           {-30, 0, "a", "a"},
           {10, 0, "b", "a b"},
           {45, 0, "b", "a badge b"},  // the later sibling covers the earlier one's child
           {95, 0, "-", ""},           // just beyond b's edge at 90
           {200, 200, "-", ""},        // inactive
       }) {
    SCOPED_TRACE(std::to_string(c.x));
    EXPECT_EQ(NameOf(engine.physics.OverlapPoint(W(c.x, c.y))), c.top);
    EXPECT_EQ(Names(engine.physics.OverlapPointAll(W(c.x, c.y))), c.all);
  }
}

TEST_F(PhysicsQuery, OrderFollowsTheTreeNotCreation) {
  BuildIcons(canvas, kStack);
  // Its child moves up with it, so `badge` now covers `b` as well.
  canvas->Find("a")->SetAsLastSibling();  // a dragged icon is raised above the rest
  EXPECT_EQ(NameOf(engine.physics.OverlapPoint(W(10, 0))), "a");
  EXPECT_EQ(NameOf(engine.physics.OverlapPoint(W(45, 0))), "badge");

  canvas->Find("panel")->SetActive(true);
  canvas->Find("panel")->SetAsLastSibling();
  // The panel sits at (200, 200), so this offset brings `hidden` to the canvas origin.
  canvas->Find("panel/hidden")->transform().localPosition = {-200, -200, 0};
  EXPECT_EQ(NameOf(engine.physics.OverlapPoint(W(10, 0))), "hidden");
  // Switches off one collider, not the object: `badge` below it stays on, but x = 10 is left of
  // its edge at 20 and so it is no hit.
  canvas->Find("a")->GetComponent<Collider2D>()->SetEnabled(false);
  EXPECT_EQ(Names(engine.physics.OverlapPointAll(W(10, 0))), "b hidden");
}

TEST_F(PhysicsQuery, CircleFindsEveryToucherAndMissesIconsJustOutside) {
  // The anvil circle (0.85 world units) around the origin against icons of radius 50
  // (0.39 world units): touching needs a centre distance of at most 1.24 world units.
  float reach = (0.85f + 50 * kCanvasScale) / kCanvasScale;
  std::ostringstream scene;
  // `reach` comes to 158.8 canvas units, so `inside` at 156.8 just touches and `outside` at 160.8
  // just misses. The two slots are 200 away, with their near edge at 150, beyond the circle's own
  // 108.8.
  scene << "dropped 10 5 50\n"
        << "inside " << reach - 2 << " 0 50\n"
        << "outside 0 " << reach + 2 << " 50\n"
        << "slot -200 0 50\n"
        << "slotTrigger 0 -200 50 trigger\n";
  BuildIcons(canvas, scene.str());
  EXPECT_EQ(Names(engine.physics.OverlapCircleAll({0, 0}, 0.85f)), "dropped inside");

  canvas->Find("inside")->SetAsFirstSibling();
  EXPECT_EQ(Names(engine.physics.OverlapCircleAll({0, 0}, 0.85f)), "inside dropped");
  // A tiny circle at the slot's centre shows that triggers are found too; it was distance that
  // kept this one out above.
  EXPECT_EQ(Names(engine.physics.OverlapCircleAll(W(0, -200), 0.01f)), "slotTrigger");
}

TEST_F(PhysicsQuery, RadiusAndOffsetFollowTheWorldScale) {
  BuildIcons(canvas, R"(
icon      0     0  50
group   300     0   0
group/big 0     0  50
)");
  // Doubles the child's radius to 100 canvas units, which puts its right edge at 400: 399 hits and
  // 401 misses.
  canvas->Find("group")->transform().localScale = {2, 2, 1};
  auto* icon = canvas->Find("icon")->GetComponent<CircleCollider2D>();
  // The circle now spans -32 to 68 on the y axis, so 67 hits while 69 and -33 miss.
  icon->offset = {0, 18};
  struct Case {
    float x, y;
    const char* hit;
  };
  for (const Case& c : std::vector<Case>{
           {0, 18 + 49, "icon"},
           {0, 18 + 51, "-"},
           {0, 18 - 51, "-"},  // the offset moved the circle up
           {300 + 99, 0, "big"},
           {300 + 101, 0, "-"},
       }) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(NameOf(engine.physics.OverlapPoint(W(c.x, c.y))), c.hit);
  }
  EXPECT_NEAR(icon->WorldCircle().radius, 50.f / 128, 1e-6f);
}

TEST_F(PhysicsQuery, DestroyedCollidersDropOutAtOnce) {
  BuildIcons(canvas, R"(
a 0 0 50
b 0 0 50
c 0 0 50
)");
  // Taken while the collider lives, so that it can tell afterwards that the collider is gone.
  Ref<Collider2D> bCollider(canvas->Find("b")->GetComponent<Collider2D>());
  engine.Destroy(canvas->Find("c"));
  EXPECT_EQ(Names(engine.physics.OverlapPointAll({0, 0})), "a b") << "gone in the frame it is destroyed";
  // Destroys the component alone; the object `b` stays in the tree without a collider.
  engine.Destroy(bCollider.get());
  engine.Step();
  EXPECT_FALSE(bCollider);
  EXPECT_EQ(Names(engine.physics.OverlapPointAll({0, 0})), "a");
  engine.Step();  // the world holds no stale entries
  EXPECT_EQ(NameOf(engine.physics.OverlapPoint({0, 0})), "a");
}

TEST_F(PhysicsQuery, ManyCollidersSwitchedOffAndOnAgainAreFoundExactlyWhileOn) {
  std::string icons;
  for (int i = 0; i < 300; ++i) icons += "i" + std::to_string(i) + " 0 0 50\n";
  BuildIcons(canvas, icons);
  auto collider = [&](int i) { return canvas->Find("i" + std::to_string(i))->GetComponent<Collider2D>(); };
  // Leaves 2 of 300 on, so a mistake in keeping track of the others would show as an extra or
  // missing name.
  for (int i = 0; i < 300; ++i)
    if (i != 7 && i != 150) collider(i)->SetEnabled(false);
  EXPECT_EQ(Names(engine.physics.OverlapPointAll({0, 0})), "i7 i150");
  // Back on in another order; hits still come in draw order.
  collider(7)->SetEnabled(false);
  collider(7)->SetEnabled(true);
  collider(3)->SetEnabled(true);
  // Enabled on an inactive object, this collider must stay out of the hits until the object is
  // active again.
  collider(299)->gameObject()->SetActive(false);
  collider(299)->SetEnabled(true);
  EXPECT_EQ(Names(engine.physics.OverlapPointAll({0, 0})), "i3 i7 i150");
  collider(299)->gameObject()->SetActive(true);
  // Added as the canvas's last child, so it comes last in the hits. Switching the copy on must
  // leave `i5` off.
  GameObject* copy = engine.Instantiate(collider(5)->gameObject(), canvas);  // of a switched-off one
  copy->name = "copy";
  copy->GetComponent<Collider2D>()->SetEnabled(true);
  EXPECT_EQ(Names(engine.physics.OverlapPointAll({0, 0})), "i3 i7 i150 i299 copy");
}

TEST_F(PhysicsQuery, BodiesSwitchedOffAreNotFound) {
  BuildIcons(canvas, R"(
under 0 0 50 trigger body
held  0 0 50 trigger off
)");
  EXPECT_EQ(NameOf(engine.physics.OverlapPoint({0, 0})), "under");
  // Set with no Step after it, so the query has to go by the body's current state.
  canvas->Find("held")->GetComponent<Rigidbody2D>()->simulated = true;
  EXPECT_EQ(NameOf(engine.physics.OverlapPoint({0, 0})), "held");
}

TEST_F(PhysicsQuery, CopiesAreFoundAndTheOriginalStays) {
  GameObject* icon = BuildIcons(canvas, "icon 0 0 50 trigger");
  GameObject* copy = engine.Instantiate(icon, canvas);
  copy->name = "copy";
  // Moving the copy must take its own collider along and leave the original's where it was.
  copy->transform().localPosition = {200, 0, 0};
  EXPECT_TRUE(copy->GetComponent<Collider2D>()->isTrigger);
  EXPECT_EQ(NameOf(engine.physics.OverlapPoint(W(200, 0))), "copy");
  EXPECT_EQ(NameOf(engine.physics.OverlapPoint({0, 0})), "icon");
}

}  // namespace
