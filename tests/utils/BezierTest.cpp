/*
 * Checks the curve type with its path sampler, then the version helpers of ToolApplication. A
 * curve works on the caller's own point list, so edits made through it show there and the list has
 * to outlive it. The sampler spreads its points evenly over the parameter from 0 to 1, both ends
 * included.
 */
#include "utils/Bezier.h"

#include <gmock/gmock.h>

#include "utils/ToolApplication.h"

namespace Velmora {
namespace {

// Accepts points that differ by rounding only, which an exact comparison of floats would refuse.
MATCHER_P(Near, point, "") {
    return Bezier::SamePoint(arg, point) || glm::length(arg - point) < 1e-5f;
}

TEST(BezierTest, EvaluatesAndSamplesTheCurve) {
    std::vector<Vec3> points = {{0, 0, 0}, {2, 4, 0}, {4, 0, 0}};
    const Bezier curve(points);
    EXPECT_THAT(curve.GetPoint(0.5f), Near(Vec3(2, 2, 0))); // P0/4 + P1/2 + P2/4
    // A parameter outside 0 to 1 is held at the nearer end.
    EXPECT_THAT(curve.GetPoint(-1), Near(points.front()));
    EXPECT_THAT(curve.GetPoint(2), Near(points.back()));

    const std::vector<Vec3> path = BezierTool::GetBezierPath(points, 4);
    ASSERT_EQ(path.size(), 4u);
    // Four samples leave three steps, so sample 1 lies at 1/3.
    EXPECT_THAT(path[1], Near(curve.GetPoint(1.0f / 3)));
    EXPECT_THAT(path[3], Near(points.back()));
    // Asking for as many samples as there are points returns the points themselves: the middle one
    // stays (2, 4, 0), though the curve passes through (2, 2, 0).
    EXPECT_EQ(BezierTool::GetBezierPath(points, 3), points);
    EXPECT_TRUE(BezierTool::GetBezierPath({}, 5).empty());

    std::vector<Vec3> line = {{0, 0, 0}, {10, 0, 0}};
    EXPECT_THAT(Bezier(line).GetPoint(0.25f), Near(Vec3(2.5f, 0, 0)));
}

TEST(BezierTest, ChangesReachTheCallersListAndRefusalsChangeNothing) {
    std::vector<Vec3> points = {{1, 1, 1}, {1, 1, 1}, {5, 5, 5}};
    Bezier curve(points);
    curve.RemovePoint({1, 1, 1});
    EXPECT_EQ(points.size(), 2u) << "the second of two equal points, moved into the gap, is not compared again";
    // Two points are left, the fewest a curve may have, so this removal is refused.
    EXPECT_THROW(curve.RemovePointAt(0), std::invalid_argument);
    curve.AddPoint({9, 9, 9});
    EXPECT_EQ(points.size(), 3u);
    // With three points the last valid index is 2; index 3 does not append.
    EXPECT_THROW(curve.AddPointAt(3, {0, 0, 0}), std::out_of_range);
    EXPECT_THROW(curve.UpdatePoint(-1, {0, 0, 0}), std::invalid_argument);
    std::vector<Vec3> one = {{0, 0, 0}};
    EXPECT_THROW(Bezier{one}, std::invalid_argument);
}

TEST(ToolApplicationTest, ComparesVersionsAndRanges) {
    struct Case {
        const char* cur;
        const char* base;
        int result;
    };
    // Parts compare as numbers, so 10 beats 9, and when the shared parts are equal the longer
    // version wins, even if its extra part is 0.
    for (const Case& c : {Case{"10.1.2", "9.8.2", 1}, Case{"10.1", "10.1.2", -1}, Case{"10", "7", 1},
                          Case{"1.2", "1.2", 0}, Case{"1.2", "1.2.0", -1}, Case{"1.2.0", "1.2", 1},
                          Case{"1.10", "1.9", 1}, Case{"2", "2", 0}, Case{"", "1", -1}}) {
        EXPECT_EQ(ToolApplication::CompareVersion(c.cur, c.base), c.result) << c.cur << " vs " << c.base;
    }
    EXPECT_THROW(ToolApplication::CompareVersion("1.x", "1.2"), std::invalid_argument);
    EXPECT_TRUE(ToolApplication::IsVersionInRange(150, "100,200;300,0"));
    // An upper bound of 0 leaves the range open, so 300,0 takes in 5000.
    EXPECT_TRUE(ToolApplication::IsVersionInRange(5000, "100,200;300,0"));
    EXPECT_FALSE(ToolApplication::IsVersionInRange(250, "100,200;300,0"));
    EXPECT_FALSE(ToolApplication::IsVersionInRange(250, ""));
    // An entry without a comma is no range and matches nothing.
    EXPECT_FALSE(ToolApplication::IsVersionInRange(5, "5"));
    EXPECT_EQ(ToolApplication::GetDeviceOSVerionAsString("Android OS 13 / API-33 (TQ1A)"), "33");
    EXPECT_EQ(ToolApplication::GetDeviceOSVerionAsString("Linux 6.1"), "ux");
}

} // namespace
} // namespace Velmora
