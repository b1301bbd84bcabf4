/*
 * Checks the easing curves and the keyed curves as plain functions of time, with no engine
 * running. Named curves go from script name through ParseEase to Evaluate, and are compared with a
 * table of reference values, at their two ends and beyond them. Keyed curves are built from a
 * handful of time and value pairs, then sampled at the keys, between them and outside their range.
 * Both parts are stateless, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/KeyCurve.h"

using namespace engine;

namespace {

// One point of a curve: t is the fraction of the run, from 0 to 1, and expected is the eased
// fraction, which may leave that range for back and elastic curves.
struct Sample {
  float t, expected;
};
// The name goes through ParseEase, so a row tests the parser along with the formula and a misspelt
// name fails the test.
struct EaseCase {
  const char* name;
  std::vector<Sample> samples;
};

// Reference values worked out in double precision from Robert Penner's formulas (the
// easings.net forms): back overshoot 1.70158 (x1.525 in-out), elastic period 0.3 (0.45
// in-out), bounce 7.5625 / 2.75. Bounce is sampled in each of its four arcs.
const std::vector<EaseCase> kPenner = {
    {"linear", {{0.20, 0.2000000f}, {0.45, 0.4500000f}, {0.70, 0.7000000f}}},
    {"inSine", {{0.20, 0.0489435f}, {0.45, 0.2395940f}, {0.70, 0.5460095f}}},
    {"outSine", {{0.20, 0.3090170f}, {0.45, 0.6494480f}, {0.70, 0.8910065f}}},
    {"inOutSine", {{0.30, 0.2061074f}, {0.80, 0.9045085f}}},
    {"inQuad", {{0.20, 0.0400000f}, {0.45, 0.2025000f}, {0.70, 0.4900000f}}},
    {"outQuad", {{0.20, 0.3600000f}, {0.45, 0.6975000f}, {0.70, 0.9100000f}}},
    {"inOutQuad", {{0.30, 0.1800000f}, {0.80, 0.9200000f}}},
    {"inCubic", {{0.20, 0.0080000f}, {0.45, 0.0911250f}, {0.70, 0.3430000f}}},
    {"outCubic", {{0.20, 0.4880000f}, {0.45, 0.8336250f}, {0.70, 0.9730000f}}},
    {"inOutCubic", {{0.30, 0.1080000f}, {0.80, 0.9680000f}}},
    {"inQuart", {{0.20, 0.0016000f}, {0.45, 0.0410063f}, {0.70, 0.2401000f}}},
    {"outQuart", {{0.20, 0.5904000f}, {0.45, 0.9084937f}, {0.70, 0.9919000f}}},
    {"inOutQuart", {{0.30, 0.0648000f}, {0.80, 0.9872000f}}},
    {"inQuint", {{0.20, 0.0003200f}, {0.45, 0.0184528f}, {0.70, 0.1680700f}}},
    {"outQuint", {{0.20, 0.6723200f}, {0.45, 0.9496716f}, {0.70, 0.9975700f}}},
    {"inOutQuint", {{0.30, 0.0388800f}, {0.80, 0.9948800f}}},
    {"inExpo", {{0.20, 0.0039062f}, {0.45, 0.0220971f}, {0.70, 0.1250000f}}},
    {"outExpo", {{0.20, 0.7500000f}, {0.45, 0.9558058f}, {0.70, 0.9921875f}}},
    {"inOutExpo", {{0.30, 0.0312500f}, {0.80, 0.9921875f}}},
    {"inCirc", {{0.20, 0.0202041f}, {0.45, 0.1069714f}, {0.70, 0.2858572f}}},
    {"outCirc", {{0.20, 0.6000000f}, {0.45, 0.8351647f}, {0.70, 0.9539392f}}},
    {"inOutCirc", {{0.30, 0.1000000f}, {0.80, 0.9582576f}}},
    {"inBack", {{0.20, -0.0464506f}, {0.45, -0.0983885f}, {0.70, 0.0928677f}}},
    {"outBack", {{0.20, 0.7058022f}, {0.45, 1.0652526f}, {0.70, 1.0801995f}}},
    {"inOutBack", {{0.30, -0.0788335f}, {0.80, 1.0925557f}}},
    {"inElastic", {{0.20, -0.0019531f}, {0.45, 0.0110485f}, {0.70, 0.1250000f}}},
    {"outElastic", {{0.20, 1.1250000f}, {0.45, 1.0441942f}, {0.70, 1.0039062f}}},
    {"inOutElastic", {{0.30, 0.0239389f}, {0.80, 1.0039062f}}},
    {"inBounce", {{0.20, 0.0600000f}, {0.50, 0.2343750f}, {0.80, 0.6975000f}, {0.95, 0.9810937f}}},
    {"outBounce", {{0.20, 0.3025000f}, {0.50, 0.7656250f}, {0.80, 0.9400000f}, {0.95, 0.9845312f}}},
    {"inOutBounce", {{0.30, 0.0450000f}, {0.80, 0.8862500f}}},
};

TEST(TweenEase, MatchesPennerFormulas) {
  for (const EaseCase& c : kPenner) {
    auto ease = ParseEase(c.name);
    // An assert rather than an expect, because the optional is dereferenced below and must not be
    // empty there.
    ASSERT_TRUE(ease) << c.name;
    for (const Sample& s : c.samples)
      EXPECT_NEAR(Evaluate(*ease, s.t), s.expected, 2e-6) << c.name << " at " << s.t;
  }
}

// The ends are compared exactly, not within a tolerance, so that a finished tween sits on its
// target. The formulas alone do not all give this: inExpo is 2^(10t - 10), which at t = 0 is still
// about 0.001.
TEST(TweenEase, EveryFamilyAndDirectionLandsExactlyAndIsNamed) {
  for (int f = 0; f < kEaseFamilyCount; ++f)
    for (int d = 0; d < 3; ++d) {
      // Linear is built with all three directions too, and has to come back as a value whose name
      // parses to the same curve.
      Ease e = MakeEase(static_cast<EaseFamily>(f), static_cast<EaseDirection>(d));
      std::string name = EaseName(e);
      EXPECT_EQ(Evaluate(e, 0), 0.f) << name;
      EXPECT_EQ(Evaluate(e, 1), 1.f) << name;
      EXPECT_EQ(Evaluate(e, -0.5f), 0.f) << name << " clamps before the start";
      EXPECT_EQ(Evaluate(e, 1.5f), 1.f) << name << " clamps after the end";
      EXPECT_EQ(ParseEase(name), e) << name;
      // Family 0 is linear, which has no direction to read back, so only the others must return
      // the parts they were made from.
      if (f != 0) {
        EXPECT_EQ(FamilyOf(e), static_cast<EaseFamily>(f)) << name;
        EXPECT_EQ(DirectionOf(e), static_cast<EaseDirection>(d)) << name;
      }
    }
}

TEST(TweenEase, ParsesScriptNamesIgnoringCase) {
  EXPECT_EQ(EaseName(Ease::OutBack), "outBack");
  EXPECT_EQ(EaseName(Ease::InOutBounce), "inOutBounce");
  EXPECT_EQ(ParseEase("OutBack"), Ease::OutBack);
  EXPECT_EQ(ParseEase("inoutbounce"), Ease::InOutBounce);
  EXPECT_EQ(ParseEase("LINEAR"), Ease::Linear);
  // A name needs a direction and a family with nothing in between. "in" lacks the family, "sine"
  // lacks the direction, and "inLinear" pairs a direction with the one family that takes none.
  for (const char* bad : {"", "in", "inOut", "outWobble", "sine", "inLinear", "in Sine"})
    EXPECT_FALSE(ParseEase(bad)) << '"' << bad << '"';
}

// Up to 1, down to -1 and back to 0, with the keys in time order; the first and last values are
// equal.
const std::vector<KeyCurve::Key> kShake = {{0, 0}, {0.25f, 1}, {0.75f, -1}, {1, 0}};

TEST(TweenKeyCurve, PassesThroughKeysAndHoldsOutsideThem) {
  for (auto interpolation : {KeyCurve::Interpolation::Linear, KeyCurve::Interpolation::Smooth}) {
    // The same keys as kShake but shuffled, so the curve has to sort them itself before it can
    // find the pair around a time.
    KeyCurve curve({{1, 0}, {0.75f, -1}, {0, 0}, {0.25f, 1}}, interpolation);  // any order
    for (const KeyCurve::Key& k : kShake) EXPECT_FLOAT_EQ(curve.Evaluate(k.time), k.value);
    // Before the first key and after the last the curve keeps that key's value and does not extend
    // the slope.
    EXPECT_EQ(curve.Evaluate(-1), 0.f);
    EXPECT_EQ(curve.Evaluate(2), 0.f);
  }
  EXPECT_FLOAT_EQ(KeyCurve().Evaluate(0.3f), 0.3f) << "no keys: the straight line";
  // A single key has no neighbour to blend with, so its value holds for any time.
  EXPECT_FLOAT_EQ(KeyCurve({{0.5f, 7}}).Evaluate(0.9f), 7.f);
}

// Worked for t = 0.625: it lies three quarters of the way from the key at 0.25 to the key at 0.75,
// so the value is 1 - 2 * 0.75 = -0.5.
TEST(TweenKeyCurve, LinearJoinsKeysStraight) {
  KeyCurve curve(kShake, KeyCurve::Interpolation::Linear);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.125f), 0.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.625f), -0.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.875f), -0.5f);
}

TEST(TweenKeyCurve, SmoothCrossesPeaksLevelWithoutOvershoot) {
  // No interpolation is passed, so this test also relies on Smooth being the default.
  KeyCurve curve(kShake);
  EXPECT_GT(curve.Evaluate(0.125f), 0.5f) << "slows down into the first peak";
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.f, 1e-6);
  // The falling stretch starts at the first peak, so its value there is the first upper limit for
  // the comparison below.
  float previous = curve.Evaluate(0.25f);
  for (float t = 0; t <= 1; t += 0.01f) {
    float v = curve.Evaluate(t);
    EXPECT_LE(v, 1.f) << t;
    EXPECT_GE(v, -1.f) << t;
    // Only the stretch between the peaks falls; outside it the curve rises, and comparing with the
    // previous value would fail.
    if (t > 0.25f && t < 0.75f) {
      EXPECT_LE(v, previous) << "falls steadily between the peaks, at " << t;
      previous = v;
    }
  }
}

}  // namespace
