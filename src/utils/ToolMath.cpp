/*
 * Collects number, random, geometry, colour and curve helpers. The random draws go through
 * Stream(), which picks the stream a ScopedRandomStream has set for the calling thread, or else
 * the shared one. Curve helpers first lay out control points and then hand them to BezierTool or
 * Bezier. Colour texts that can't be used are logged, and most of them give white.
 */
#include "utils/ToolMath.h"

#include <limits>
#include <optional>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "utils/Bezier.h"
#include "utils/Debugger.h"

namespace Velmora {
namespace {

// Null means that no scope is active on this thread. Being per thread, an override leaves the
// draws of other threads alone.
thread_local RandomStream* threadStream = nullptr;

RandomStream& Stream() {
    return threadStream ? *threadStream : Random::Stream();
}

// Casting a double outside the int range is undefined, so the value is clamped first: 3e9 gives
// 2147483647. NaN needs its own test, because it compares false with both limits and would reach
// the cast.
std::int32_t Saturate(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < low ? low : value > high ? high : value);
}

} // namespace

std::int32_t ToolMath::GetIntToFloor(float value) {
    return Saturate(std::floor(static_cast<double>(value)));
}

std::int32_t ToolMath::GetIntToCeiling(float value) {
    return Saturate(std::ceil(static_cast<double>(value)));
}

int ToolMath::GetRandom(int min, int max) {
    return Stream().Range(min, max);
}

float ToolMath::GetRandom(float min, float max) {
    return Stream().Range(min, max);
}

float ToolMath::GetFloatingValue(float base, float rate) {
    // The rate is a share of the base: base 10 with rate 0.2 draws between 8 and 12.
    return base * GetRandom(1 - rate, 1 + rate);
}

// Weights are percentages and must add up to exactly 100; otherwise, as for an empty list, the
// result is -1 and nothing is drawn, so the stream doesn't move on.
int ToolMath::GetRandomIndexByWeights(const std::vector<int>& weights) {
    int sum = 0;
    for (const int weight : weights) {
        if (weight < 0 || weight > 100) {
            return -1;
        }
        sum += weight;
    }
    if (sum != 100) {
        return -1;
    }
    const int draw = GetRandom(0, 100);
    int running = 0;
    for (size_t index = 0; index < weights.size(); ++index) {
        running += weights[index];
        // The strict comparison gives each index as many draws as its weight: with {20, 50, 30}, a
        // draw of 19 gives index 0 and 20 gives index 1. An entry of weight 0 is never picked.
        if (running > draw) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

Vec3 ToolMath::V3RotateAround(Vec3 point, Vec3 axis, float angle) {
    // A zero axis has no direction, and normalizing it would divide by zero. The turn below is
    // about the origin.
    if (glm::length(axis) == 0) {
        return point;
    }
    return glm::angleAxis(Radians(angle), glm::normalize(axis)) * point;
}

// Counts the edges that a ray from the point towards larger x crosses; an odd count means inside.
// Only x and y matter. `j` trails `i` and starts at the last corner, so the closing edge is
// included. An empty polygon skips the loop and gives false.
bool ToolMath::CheckPositionInPolygon(const std::vector<Vec3>& polygon, Vec3 point) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec3& a = polygon[i];
        const Vec3& b = polygon[j];
        // The first test passes only when the ends lie on different sides of the ray, so b.y - a.y
        // can't be 0 in the division. For the square (0,0), (4,0), (4,4), (0,4) and the point
        // (1,2), only the edge at x = 4 is crossed, so the point is inside.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

namespace {

// Reads hexadecimal digits of either case, "1f" as 1 * 16 + 15 = 31. Any other character gives no
// value, which callers can tell apart from a real 0.
std::optional<int> HexPair(std::string_view text) {
    int value = 0;
    for (const char c : text) {
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

Color ToolMath::GetColorByHtmlString(std::string_view text) {
    if (text.size() == 7 && text[0] == '#') {
        const auto r = HexPair(text.substr(1, 2));
        const auto g = HexPair(text.substr(3, 2));
        const auto b = HexPair(text.substr(5, 2));
        if (r && g && b) {
            return Color::FromBytes(*r, *g, *b);
        }
    }
    Debugger::LogDError(fmt::format("error in GetColorByString, {}", text));
    return Color::White();
}

Color ToolMath::GetColorByColorString(std::string_view text) {
    if (text.empty() || text == "None") {
        return Color::White();
    }
    // Ten characters is the longest form, "0x" with eight digits; the check runs before prefixes
    // are removed.
    if (text.size() < 6 || text.size() > 10) {
        Debugger::LogDError("Color format Error in GetColorByStringWithAlpha");
        return Color::White();
    }
    if (text.size() == 7 && text.find('#') != std::string_view::npos) {
        return GetColorByHtmlString(text);
    }
    std::string clean(text);
    // Brings the accepted forms down to eight digits: "0xFF8000" becomes "FF8000" and then, with
    // full alpha added, "FF8000FF".
    for (size_t at = clean.find("0x"); at != std::string::npos; at = clean.find("0x")) {
        clean.erase(at, 2);
    }
    std::erase(clean, '#');
    if (clean.size() == 6) {
        clean += "FF";
    }
    if (clean.size() != 8) {
        Debugger::LogDError("error in TextToColor format error. strColor: " + clean);
        return Color::White();
    }
    float channels[4] = {0, 0, 0, 0};
    for (int index = 0; index < 4; ++index) {
        const auto value = HexPair(std::string_view(clean).substr(index * 2, 2));
        if (!value) {
            Debugger::LogDError(fmt::format("error in TextToColor format error. strColor: {} exception:{}", clean,
                                            "not a hexadecimal pair"));
            break;
        }
        channels[index] = *value / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// Each x and y is a share of the way from start to end on its own axis: from (10,0) to (20,40),
// the point (0.5,0.25) gives (15,10). z becomes 0. Start and end are not added; they appear only
// if the list holds (0,0) and (1,1).
std::vector<Vec3> ToolMath::GetPathByPercentage(Vec3 start, Vec3 end, const std::vector<Vec3>& relativePoints) {
    std::vector<Vec3> points;
    for (const Vec3& p : relativePoints) {
        points.emplace_back(start.x + (end.x - start.x) * p.x, start.y + (end.y - start.y) * p.y, 0);
    }
    return points;
}

// Gives control points, not points on the curve: three for the two named types, four otherwise.
// The signs point from start to target, and equal coordinates count as -1.
std::vector<Vec3> ToolMath::GetBezierVector3(Vec3 start, Vec3 target, float offsetLen, BeizerCurveType type) {
    const float sx = target.x > start.x ? 1.0f : -1.0f;
    const float sy = target.y > start.y ? 1.0f : -1.0f;
    std::vector<Vec3> points = {start};
    switch (type) {
    case BeizerCurveType::DailyPuzzleGoal:
        points.emplace_back(start.x + sx * offsetLen, start.y - sy * offsetLen, 0);
        break;
    case BeizerCurveType::ScoreCenter:
        // The height is drawn at random, so repeated calls give different curves and each one
        // advances the random stream.
        points.emplace_back(start.x + sx * offsetLen, start.y + GetRandom(0.0f, 1.0f) * offsetLen, 0);
        break;
    default:
        // The curve first dips away from the target and then overshoots it in y: from (0,0) to
        // (10,10) with offset 2, the middle points are (2,-2) and (8,12).
        points.emplace_back(start.x + sx * offsetLen, start.y - sy * offsetLen, 0);
        points.emplace_back(target.x - sx * offsetLen, target.y + sy * offsetLen, 0);
        break;
    }
    points.push_back(target);
    return points;
}

std::vector<Vec3> ToolMath::GetBezierPath(const std::vector<Vec3>& points, int createPointCount) {
    return BezierTool::GetBezierPath(points, createPointCount);
}

std::vector<Vec3> ToolMath::GetBezierPathByPercentage(Vec3 start, Vec3 end, const std::vector<Vec3>& relativePoints,
                                                      int createPointCount) {
    return GetBezierPath(GetPathByPercentage(start, end, relativePoints), createPointCount);
}

Bezier ToolMath::GetBezier(std::vector<Vec3>& points, [[maybe_unused]] int createPointCount) {
    return Bezier(points);
}

Bezier ToolMath::GetBezierByPercentage(Vec3 start, Vec3 end, const std::vector<Vec3>& relativePoints,
                                       [[maybe_unused]] int createPointCount) {
    return Bezier(GetPathByPercentage(start, end, relativePoints));
}

std::vector<Vec3> ToolMath::GetBezierMovePath(Vec3 start, Vec3 target, float offsetLen, BeizerCurveType type) {
    return GetBezierPath(GetBezierVector3(start, target, offsetLen, type), 20);
}

// The shape is fixed by start and target; the four unnamed numbers have no effect. The last three
// control points before the target use constant offsets from it, whatever the distance.
std::vector<Vec3> ToolMath::GetBezierMovePathNew(Vec3 start, Vec3 target, float, float, float, float) {
    return GetBezierPath({{start.x, start.y, 0},
                          {start.x, target.y, 0},
                          {target.x, target.y - 3, 0},
                          {target.x - 2.25f, target.y - 1.5f, 0},
                          {target.x - 1.5f, target.y + 0.75f, 0},
                          {target.x, target.y, 0}},
                         20);
}

// Shows just the largest whole unit: 47 hours reads "1 Day" and 90 minutes "1 Hour".
std::string ToolMath::GetCountDownTime(TimeSpan span) {
    if (span.TotalDays() >= 1) {
        return fmt::format("{} Day", static_cast<std::int64_t>(span.TotalDays()));
    }
    if (span.TotalHours() >= 1) {
        return fmt::format("{} Hour", static_cast<std::int64_t>(span.TotalHours()));
    }
    const int minutes = span.Minutes();
    // The sign is written apart because the width of two would count it: -5 reads "-05 Min", not
    // "-5 Min".
    return fmt::format("{}{:02}", minutes < 0 ? "-" : "", std::abs(minutes)) + " Min";
}

// Remembers the stream that was active, so scopes can nest. They must end in reverse order on the
// thread that opened them, and the stream must outlive its scope, since just its address is kept.
ScopedRandomStream::ScopedRandomStream(RandomStream& stream) : previous(threadStream) {
    threadStream = &stream;
}

ScopedRandomStream::~ScopedRandomStream() {
    threadStream = previous;
}

} // namespace Velmora
