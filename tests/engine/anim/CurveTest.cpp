/*
 * Checks how curves, gradients and paths turn a time or a fraction into a value, and how they are
 * read from JSON. The curve and path tests build their subject from literal keys or points and
 * compare what it gives with values that can be worked out by hand. The JSON tests for curves and
 * paths also write a value out, read it back and write it again, so comparing the two texts covers
 * reading and writing together. The tests share no state.
 */
#include "engine/anim/Curve.h"

#include <gmock/gmock.h>

#include "engine/anim/Gradient.h"
#include "engine/anim/Path.h"
#include "engine/core/Fields.h"

namespace Velmora {
namespace {

TEST(Curve, HermiteFollowsTheTangentsAndMayOvershoot) {
    // Flat at both ends: a smooth step, half way at the middle.
    const Curve flat({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
    // With both slopes zero the cubic is 3*t*t - 2*t*t*t, so 0.25 gives 0.1875 - 0.03125 =
    // 0.15625. A straight line would give 0.25; the middle alone could not tell the two apart.
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);
    // Arriving from above carries it past the end value.
    const Curve steep({{0, 0, 0, 4}, {1, 1, -4, 0}});
    float highest = 0;
    for (int step = 0; step <= 100; ++step) {
        highest = std::max(highest, steep.Evaluate(step / 100.0f));
    }
    // At 0.5 the end values give 0.5 and the slopes of 4 and -4 add 0.5 each, 1.5 in all. Evaluate
    // must therefore not clamp to the range of the key values.
    EXPECT_GT(highest, 1.05f);
    // The slope leaving a key is its out tangent.
    const Curve sloped({{0, 0, 0, 2}, {1, 0, 0, 0}});
    // The slope from the start is 2*(1-t)*(1-t), about 1.996 at 0.001, so the tolerance has to
    // allow for a little less than 2.
    EXPECT_NEAR(sloped.Evaluate(0.001f) / 0.001f, 2, 0.01f);
    // A step holds until the next key.
    const Curve step({{0, 0, 0, Curve::kStep}, {1, 1, 0, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 0);
    // A key's own time already belongs to that key, so the hold ends exactly here.
    EXPECT_EQ(step.Evaluate(1), 1);
    // A pulse ends where it began.
    const Curve pulse = Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
    EXPECT_FLOAT_EQ(pulse.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(pulse.Evaluate(1), 0);
    EXPECT_EQ(Curve().Evaluate(3), 0);
}

TEST(Curve, WrapModes) {
    Curve curve = Curve::Linear(0, 0, 2, 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(5), 1);
    curve.after = CurveWrap::Loop;
    curve.before = CurveWrap::PingPong;
    // The keys span 0 to 2, so Loop takes 3 back to 1 and 4.5 back to 0.5; the value is half of
    // that time.
    EXPECT_FLOAT_EQ(curve.Evaluate(3), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(4.5f), 0.25f);
    // PingPong mirrors the time: -0.5 becomes 0.5 and gives 0.25, where Loop would land on 1.5 and
    // give 0.75.
    EXPECT_FLOAT_EQ(curve.Evaluate(-0.5f), 0.25f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-3), 0.5f);
}

TEST(Curve, ReadsKeysInEveryForm) {
    const auto curve = FromJsonText<Curve>(R"([[1, 1, 0, "step"], {"time": 0, "value": 0, "in": 0, "out": 0},
                                                [2, 3]])");
    ASSERT_EQ(curve.Keys().size(), 3u);
    // The key at 1 is listed first in the text, so reading has to sort the keys by time.
    EXPECT_EQ(curve.Keys()[0].time, 0);
    EXPECT_EQ(curve.Evaluate(1.5f), 1);
    // The slope from the neighbour is (3 - 1) / (2 - 1) = 2.
    EXPECT_FLOAT_EQ(curve.Keys()[2].inTangent, 2); // smooth, from its one neighbour
    const auto looped = FromJsonText<Curve>(R"({"keys": [[0, 0], [1, 1]], "after": "Loop"})");
    EXPECT_EQ(looped.after, CurveWrap::Loop);
    EXPECT_FLOAT_EQ(looped.Evaluate(1.25f), looped.Evaluate(0.25f));
    EXPECT_EQ(ToJsonText(FromJsonText<Curve>(ToJsonText(curve))), ToJsonText(curve));
    // A key without a value, an object without keys and a value that is not a number must throw,
    // not fall back to a default.
    for (const char* bad : {R"([[0]])", R"({"after": "Loop"})", R"([{"time": 1}])", R"([[0, "x"]])"}) {
        EXPECT_THROW(FromJsonText<Curve>(bad), JsonError) << bad;
    }
}

TEST(Gradient, BlendsColourAndAlphaApart) {
    const auto gradient = FromJsonText<Gradient>(
        R"({"colors": [[0, "#ff0000"], [1, "#0000ff"]], "alphas": [{"time": 0.5, "alpha": 1}, [1, 0]]})");
    const Color middle = gradient.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(middle.r, 0.5f);
    EXPECT_FLOAT_EQ(middle.b, 0.5f);
    EXPECT_FLOAT_EQ(middle.a, 1);
    // Alpha has keys of its own at 0.5 and 1, so 0.75 is half way between them whatever the colour
    // keys are.
    EXPECT_FLOAT_EQ(gradient.Evaluate(0.75f).a, 0.5f);
    EXPECT_FLOAT_EQ(gradient.Evaluate(0.1f).a, 1); // before the first key, its value
    EXPECT_EQ(gradient.Evaluate(-1).r, 1);

    Gradient fixed = gradient;
    fixed.mode = GradientMode::Fixed;
    // Fixed holds the earlier key's colour until the next key is reached, so 0.9 is still pure
    // red.
    EXPECT_EQ(fixed.Evaluate(0.9f).r, 1);
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
    EXPECT_EQ(Gradient::Between(Color::Black(), Color::Clear()).Evaluate(0.5f), Color(0, 0, 0, 0.5f));
}

TEST(Path, ClosedPathWrapsFractionsBothWays) {
    // A square through its corners, with straight sides.
    const Path square({{{0, 0}}, {{100, 0}}, {{100, 100}}, {{0, 100}}}, true);
    EXPECT_NEAR(square.Length(), 400, 0.01f);
    const auto near = [](Vec2 a, Vec2 b) { return glm::length(a - b) < 0.01f; };
    EXPECT_TRUE(near(square.Sample(0.125f), {50, 0}));
    EXPECT_TRUE(near(square.Sample(1.125f), {50, 0}));
    // Fractions are of the length, 400 here: -0.125 wraps to 0.875, which is 350 along and half
    // way up the last side.
    EXPECT_TRUE(near(square.Sample(-0.125f), {0, 50}));
    EXPECT_TRUE(near(square.Sample(-1.875f), {50, 0}));
    EXPECT_TRUE(near(square.Sample(1), {0, 0}));
    EXPECT_TRUE(near(square.Direction(0.375f), {0, 1}));
    // An open one stops at its ends.
    const Path open({{{0, 0}}, {{100, 0}}}, false);
    EXPECT_TRUE(near(open.Sample(-0.5f), {0, 0}));
    EXPECT_TRUE(near(open.Sample(2), {100, 0}));
}

TEST(Path, ThroughPointsPassesEachOne) {
    const Path two = Path::Through({{0, 0}, {100, 0}});
    EXPECT_NEAR(two.Length(), 100, 0.01f);
    EXPECT_NEAR(two.Sample(0.5f).x, 50, 0.01f);
    EXPECT_NEAR(two.Sample(0.5f).y, 0, 0.01f);

    const Path loop = Path::Through({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
    for (const Path::Point& point : loop.Points()) {
        float closest = 1e9f;
        for (int step = 0; step <= 400; ++step) {
            // 401 samples on a loop of this size lie little more than a unit apart, so a limit of
            // 2 leaves room for falling between two samples.
            closest = std::min(closest, glm::length(loop.Sample(step / 400.0f) - point.position));
        }
        EXPECT_LT(closest, 2);
    }
    // Samples a steady fraction apart are about a steady distance apart.
    const float first = glm::length(loop.Sample(0.1f) - loop.Sample(0.05f));
    const float second = glm::length(loop.Sample(0.35f) - loop.Sample(0.3f));
    EXPECT_NEAR(first, second, first * 0.05f);

    EXPECT_EQ(Path().Sample(0.5f), Vec2(0, 0));
    EXPECT_EQ(Path::Through({{3, 4}}).Sample(0.5f), Vec2(3, 4));
}

TEST(Path, ReadsFromJson) {
    const auto path = FromJsonText<Path>(R"({"closed": true, "through": [[0, 0], [100, 0], [50, 80]]})");
    EXPECT_TRUE(path.IsClosed());
    EXPECT_EQ(path.Points().size(), 3u);
    const auto bezier = FromJsonText<Path>(
        R"({"points": [{"position": [0, 0], "out": [0, 50]}, {"position": [100, 0], "in": [0, 50]}]})");
    // Both handles lift the curve by 50, and each weighs 3/8 at the middle, so y is near 37.5.
    // Ignoring them would leave it at 0.
    EXPECT_GT(bezier.Sample(0.5f).y, 30);
    EXPECT_EQ(ToJsonText(FromJsonText<Path>(ToJsonText(bezier))), ToJsonText(bezier));
    EXPECT_THROW(FromJsonText<Path>(R"({"closed": true})"), JsonError);
}

} // namespace
} // namespace Velmora
