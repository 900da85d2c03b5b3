/*
 * Checks weighted picks, shuffles, list helpers, colour parsing and the geometry behind curved
 * paths. Random results are tested through properties that hold for any draw, or by collecting
 * many draws after a fixed seed. Curve results are compared at their control points, at both ends
 * and at a few samples between.
 */
#include <gmock/gmock.h>
#include <optional>

#include <set>

#include "engine/core/Random.h"
#include "support/engine/LogCapture.h"
#include "utils/ToolMath.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

TEST(ToolMath, WeightsMustBeFromZeroToAHundredAndAddUpToAHundred) {
    Random::Seed(3);
    std::set<int> chosen;
    for (int draw = 0; draw < 200; ++draw) {
        // An entry with weight 0 must not be drawn; 200 draws leave little chance of missing
        // either index with weight 50.
        chosen.insert(ToolMath::GetRandomIndexByWeights({50, 0, 50}));
    }
    EXPECT_THAT(chosen, ElementsAre(0, 2));
    EXPECT_EQ(ToolMath::GetRandomIndexByWeights({60, 50}), -1);
    // These add up to 100, but each value is outside 0 to 100, so the range check alone must
    // refuse them.
    EXPECT_EQ(ToolMath::GetRandomIndexByWeights({101, -1}), -1);
    EXPECT_EQ(ToolMath::GetRandomIndexByWeights({}), -1);
    EXPECT_EQ(ToolMath::GetRandomIndexByWeights({100}), 0);
}

TEST(ToolMath, SubsetsAndShuffles) {
    Random::Seed(5);
    const std::vector<int> one = {7};
    EXPECT_THAT(ToolMath::GetRandomList(one, 1), ElementsAre(7));
    EXPECT_TRUE(ToolMath::GetRandomList(one, 0).empty());

    std::set<int> seen;
    for (int draw = 0; draw < 100; ++draw) {
        const std::vector<int> picked = ToolMath::GetRandomList(std::vector<int>{1, 2, 3}, 1);
        seen.insert(picked.at(0));
    }
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
    // Too few distinct values: it stops when they are used up.
    EXPECT_EQ(ToolMath::GetRandomList(std::vector<int>{4, 4, 4, 5}, 3).size(), 2u);

    std::vector<int> two = {1, 2};
    // No element stays in its place, so two items are always swapped. Of the six orders of three
    // items, just the two rotations below qualify. The array passed in is changed as well.
    EXPECT_THAT(ToolMath::ShuffleArray(two), ElementsAre(2, 1));
    for (int round = 0; round < 20; ++round) {
        std::vector<int> three = {1, 2, 3};
        ToolMath::ShuffleArray(three);
        EXPECT_TRUE((three == std::vector<int>{2, 3, 1}) || (three == std::vector<int>{3, 1, 2}));
    }

    std::vector<int> input = {1, 2, 3, 4};
    // The input is emptied as its items move to the result, so a caller who still needs it must
    // keep a copy. Sorting then leaves just the contents to compare.
    std::vector<int> result = ToolMath::RandomArray(input);
    EXPECT_TRUE(input.empty());
    std::sort(result.begin(), result.end());
    EXPECT_THAT(result, ElementsAre(1, 2, 3, 4));

    std::vector<int> stack;
    // Popping an empty list returns the default value, which for int looks the same as a stored 0.
    EXPECT_EQ(ToolMath::ListPop(stack), 0);
    EXPECT_TRUE(ToolMath::ListPush(stack, 9));
    EXPECT_EQ(ToolMath::ListPop(stack), 9);
}

TEST(ToolMath, ColoursPolygonsAndTurns) {
    LogCapture log;
    EXPECT_EQ(ToolMath::GetColorByColorString("#FF0000"), Color(1, 0, 0, 1));
    // Eight digits carry alpha last: 0x80 is 128, so alpha is 128 / 255. Six digits mean fully
    // opaque.
    EXPECT_EQ(ToolMath::GetColorByColorString("0xFF000080"), Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(ToolMath::GetColorByColorString("00FF00"), Color(0, 1, 0, 1));
    EXPECT_EQ(ToolMath::GetColorByColorString("None"), Color::White());
    // "None" is a valid way to ask for white, so nothing may be logged yet. The check has to come
    // before the malformed strings below, which do log.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(ToolMath::GetColorByColorString("12345"), Color::White());
    EXPECT_TRUE(log.Contains("Color format Error in GetColorByStringWithAlpha"));
    // Parsing stops at "zz" but keeps what was already read: red is 1 and the other channels are
    // 0.
    const Color partial = ToolMath::GetColorByColorString("FFzz0000");
    EXPECT_EQ(partial, Color(1, 0, 0, 0));
    EXPECT_TRUE(log.Contains("error in TextToColor format error. strColor: FFzz0000 exception:"));
    EXPECT_EQ(ToolMath::GetColorByHtmlString("red"), Color::White());
    EXPECT_TRUE(log.Contains("[default]: error in GetColorByString, red"));

    const std::vector<Vec3> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    EXPECT_TRUE(ToolMath::CheckPositionInPolygon(square, {0.5f, 0.5f, 0}));
    EXPECT_FALSE(ToolMath::CheckPositionInPolygon(square, {1.5f, 0.5f, 0}));

    // A quarter turn about the z axis carries +x onto +y; the tolerance absorbs the rounding of
    // sine and cosine.
    const Vec3 turned = ToolMath::V3RotateAround({1, 0, 0}, {0, 0, 1}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-6);
    EXPECT_NEAR(turned.y, 1, 1e-6);
    // Percentages apply to the span per axis: 0.5 * 10 = 5 and 0.25 * 20 = 5. The z values are
    // ignored and come out as 0.
    EXPECT_THAT(ToolMath::GetPathByPercentage({0, 0, 5}, {10, 20, 5}, {{0.5f, 0.25f, 9}}), ElementsAre(Vec3(5, 5, 0)));
    // The inner points lie 2 away from the ends on each axis, outside the box vertically: (2, -2)
    // and (8, 12). The ends keep their z while the inner points get 0.
    EXPECT_THAT(ToolMath::GetBezierVector3({0, 0, 1}, {10, 10, 2}, 2, BeizerCurveType::Bonus),
                ElementsAre(Vec3(0, 0, 1), Vec3(2, -2, 0), Vec3(8, 12, 0), Vec3(10, 10, 2)));
    EXPECT_EQ(ToolMath::GetBezierVector3({0, 0, 0}, {-1, -1, 0}, 1, BeizerCurveType::DailyPuzzleGoal)[1],
              Vec3(-1, 1, 0));

    // Flying paths: 20 samples from the start to the target, bent through the control points.
    const std::vector<Vec3> path = ToolMath::GetBezierMovePath({0, 0, 0}, {10, 10, 0}, 2, BeizerCurveType::Bonus);
    ASSERT_EQ(path.size(), 20u);
    EXPECT_EQ(path.front(), Vec3(0, 0, 0));
    EXPECT_NEAR(glm::length(path.back() - Vec3(10, 10, 0)), 0, 1e-4);
    // The first control point lies at y = -2, so the path dips below its start before it rises.
    EXPECT_LT(path[1].y, 0);
    // This version flattens z to 0 even at the ends, unlike the control points above.
    const std::vector<Vec3> loop = ToolMath::GetBezierMovePathNew({1, 2, 7}, {4, 6, 7}, 0, 0, 0, 0);
    ASSERT_EQ(loop.size(), 20u);
    EXPECT_EQ(loop.front(), Vec3(1, 2, 0));
    EXPECT_NEAR(glm::length(loop.back() - Vec3(4, 6, 0)), 0, 1e-4);
    EXPECT_THAT(ToolMath::GetBezierPathByPercentage({0, 0, 0}, {10, 10, 0}, {{0, 0, 0}, {1, 1, 0}}, 20),
                ElementsAre(Vec3(0, 0, 0), Vec3(10, 10, 0)));
    // A curve made from computed points keeps them: a copy still evaluates once the original is gone.
    std::optional<Bezier> copy;
    {
        const Bezier curve = ToolMath::GetBezierByPercentage({0, 0, 0}, {10, 10, 0}, {{0, 0, 0}, {1, 1, 0}}, 20);
        // The copy is made inside the block, so the original and its points are destroyed before
        // the copy is evaluated.
        copy = curve;
    }
    EXPECT_NEAR(glm::length(copy->GetPoint(0.5f) - Vec3(5, 5, 0)), 0, 1e-4);
    std::vector<Vec3> own{{0, 0, 0}, {4, 0, 0}};
    // Here the curve works on the caller's vector: adding a point grows own from two to three, so
    // own must outlive the curve.
    Bezier overOwn = ToolMath::GetBezier(own, 0);
    overOwn.AddPoint({4, 4, 0});
    EXPECT_EQ(own.size(), 3u);
    EXPECT_EQ(ToolMath::GetIntToFloor(-1.5f), -2);
    EXPECT_EQ(ToolMath::GetIntToCeiling(3e10f), INT32_MAX);
}

} // namespace
} // namespace Velmora
