/*
 * Checks when trigger contacts are told and how bodies move as the engine steps. ContactLog writes
 * each call into a shared list, which Frame empties before one step and returns sorted, so a test
 * sees the news of that frame alone. A contact is told once to each side when touching begins, and
 * again after it was ended by separation, deactivation or disabling. The last test has no contacts
 * and compares positions after 60 frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/physics_fixture.h"

using namespace engine;
using namespace physics_test;

namespace {

// Shared by all logs whatever engine they live in, and kept from test to test, so it must be
// emptied before each count.
std::vector<std::string> contacts;

// Writes "self<other" for every trigger contact its object is told about.
struct ContactLog : Behaviour {
  void OnTriggerEnter2D(Collider2D* other) override {
    contacts.push_back(gameObject()->name + "<" + other->name());
  }
};

class PhysicsTrigger : public ::testing::Test {
 protected:
  void SetUp() override { contacts.clear(); }
  // May be called again in the middle of a test: icons that already have a log are passed over, as
  // a second log would double their entries.
  GameObject* Icons(const std::string& text) {
    BuildIcons(canvas, text);
    for (GameObject* icon : canvas->children())
      if (!icon->GetComponent<ContactLog>()) icon->AddComponent<ContactLog>();
    return canvas;
  }
  void MoveTo(const char* name, float x, float y) {
    canvas->Find(name)->transform().localPosition = {x, y, 0};
  }
  // The contacts told in one frame; which side hears first is not promised.
  std::vector<std::string> Frame() {
    contacts.clear();
    engine.Step();
    std::sort(contacts.begin(), contacts.end());
    return contacts;
  }
  using Log = std::vector<std::string>;
  Engine engine;
  GameObject* canvas = MakeCanvas(engine);
};

TEST_F(PhysicsTrigger, ReportsEachNewContactOnceToBothSides) {
  // Two radii of 30 touch up to a distance of 60. So 50 starts a contact, 40 merely continues it,
  // 61 ends it without a call, and 59 starts a new one.
  Icons(R"(
a    0 0 30 trigger body
b  200 0 30 trigger body
)");
  EXPECT_EQ(Frame(), Log{});
  MoveTo("b", 50, 0);
  EXPECT_EQ(Frame(), (Log{"a<b", "b<a"}));
  MoveTo("b", 40, 0);
  EXPECT_EQ(Frame(), Log{}) << "still touching";
  MoveTo("b", 61, 0);
  EXPECT_EQ(Frame(), Log{});
  MoveTo("b", 59, 0);
  EXPECT_EQ(Frame(), (Log{"a<b", "b<a"})) << "touching again after separating";
}

TEST_F(PhysicsTrigger, NeedsATriggerAndASimulatedBody) {
  struct Case {
    const char* a;
    const char* b;
    bool reported;
  };
  // The centres are 10 apart in each row, so the circles overlap and the flags alone decide. A
  // contact needs a trigger on one side and a simulated body on either; a body that is off takes
  // its own collider out, even when the other side has all that is needed.
  for (const Case& c : std::vector<Case>{
           {"trigger body", "trigger body", true},
           {"trigger", "body", true},  // a shelf slot under a board icon
           {"body", "trigger", true},
           {"trigger", "trigger", false},
           {"body", "body", false},
           {"trigger off", "trigger", false},
           {"trigger off", "trigger body", false},  // a dragged icon over a resting one
       }) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    // A separate engine for each row, so that icons of earlier rows cannot add contacts.
    Engine e;
    contacts.clear();
    GameObject* root = MakeCanvas(e);
    BuildIcons(root, std::string("a 0 0 30 ") + c.a + "\nb 10 0 30 " + c.b);
    for (GameObject* icon : root->children()) icon->AddComponent<ContactLog>();
    e.Step();
    // Two entries, because both sides carry a log and both are told.
    EXPECT_EQ(contacts.size(), c.reported ? 2u : 0u);
  }
}

TEST_F(PhysicsTrigger, ADroppedIconTouchesWhatItWasHeldOver) {
  Icons(R"(
resting 0 0 30 trigger body
held    0 0 30 trigger off
)");
  EXPECT_EQ(Frame(), Log{});
  // Neither icon moves; joining the simulation is enough to begin a contact.
  canvas->Find("held")->GetComponent<Rigidbody2D>()->simulated = true;
  EXPECT_EQ(Frame(), (Log{"held<resting", "resting<held"}));
}

TEST_F(PhysicsTrigger, InactiveOrDestroyedObjectsDropTheirContacts) {
  Icons(R"(
a 0 0 30 trigger body
b 0 0 30 trigger body
)");
  EXPECT_EQ(Frame().size(), 2u);
  canvas->Find("b")->SetActive(false);
  // Going inactive ends the contact silently, and coming back counts as a new one although both
  // icons stayed in place.
  EXPECT_EQ(Frame(), Log{});
  canvas->Find("b")->SetActive(true);
  EXPECT_EQ(Frame(), (Log{"a<b", "b<a"}));

  canvas->Find("a")->GetComponent<Collider2D>()->SetEnabled(false);
  EXPECT_EQ(Frame(), Log{});
  canvas->Find("a")->GetComponent<Collider2D>()->SetEnabled(true);
  EXPECT_EQ(Frame(), (Log{"a<b", "b<a"}));

  engine.Destroy(canvas->Find("b"));
  EXPECT_EQ(Frame(), Log{});
  // The new icon has no body of its own; the one on `a` is enough for the contact.
  Icons("c 0 0 30 trigger");
  EXPECT_EQ(Frame(), (Log{"a<c", "c<a"}));
}

// Tells only the behaviours that are active and enabled, and survives a handler that
// switches the other side off.
struct Hider : Behaviour {
  void OnTriggerEnter2D(Collider2D* other) override { other->gameObject()->SetActive(false); }
};

TEST_F(PhysicsTrigger, HandlersMaySwitchTheOtherSideOff) {
  Icons(R"(
a 0 0 30 trigger body
b 0 0 30 trigger body
)");
  canvas->Find("a")->AddComponent<Hider>();
  // With its log off, `a` still hears of the contact through Hider but writes nothing.
  canvas->Find("a")->GetComponent<ContactLog>()->SetEnabled(false);
  EXPECT_EQ(Frame(), Log{}) << "a's log is off and b went inactive before its turn";
  // Shows that the handler did run; the empty log alone could also mean that no contact was told.
  EXPECT_FALSE(canvas->Find("b")->activeSelf());
}

TEST_F(PhysicsTrigger, BodiesMoveByVelocityAndDynamicOnesFall) {
  struct Case {
    RigidbodyType2D type;
    float gravityScale;
    bool simulated;
    Vec2 velocity;
    Vec2 afterOneSecond;  // world units
  };
  // Semi-implicit Euler over 60 frames: the fall is g * (1 + 1/60) / 2 per unit of scale.
  float fall = 9.81f * (1 + 1.f / 60) / 2;
  // Each frame adds g/60 to the speed before moving, so the distances add up to g * (1 + 2 + ... +
  // 60) / 3600 = g * 1830 / 3600, about 4.987 units. A kinematic body keeps its velocity and
  // ignores gravity, while one that is not simulated stays put whatever its velocity.
  for (const Case& c : std::vector<Case>{
           {RigidbodyType2D::Dynamic, 1, true, {0, 0}, {0, -fall}},
           {RigidbodyType2D::Dynamic, 2, true, {1, 0}, {1, -2 * fall}},
           {RigidbodyType2D::Dynamic, 0, true, {0, 0}, {0, 0}},
           {RigidbodyType2D::Kinematic, 1, true, {0.5f, 1}, {0.5f, 1}},
           {RigidbodyType2D::Dynamic, 1, false, {1, 1}, {0, 0}},
       }) {
    SCOPED_TRACE(c.gravityScale);
    Engine e;
    // Has no canvas above it, so its position is in world units without the 1/128 scale.
    GameObject* go = e.CreateObject("body");
    auto* body = go->AddComponent<Rigidbody2D>();
    body->bodyType = c.type;
    body->gravityScale = c.gravityScale;
    body->simulated = c.simulated;
    body->velocity = c.velocity;
    e.StepFrames(60);
    // The margin takes up the rounding of 60 float additions.
    EXPECT_NEAR(go->transform().Position().x, c.afterOneSecond.x, 1e-3f);
    EXPECT_NEAR(go->transform().Position().y, c.afterOneSecond.y, 1e-3f);
  }
}

}  // namespace
