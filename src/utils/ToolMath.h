#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "utils/Bezier.h"
#include "utils/TimeSpan.h"

namespace Velmora {

class RandomStream;

VELMORA_ENUM(BeizerCurveType, DailyPuzzleGoal = 0, ScoreRight = 1, ScoreCenter = 2, Bonus = 3);

/// Small numeric helpers. Every draw comes from the engine's one random source, or from the stream a thread has put
/// in its place with `ScopedRandomStream`, so that work spread over threads still repeats exactly from its seeds.
class ToolMath {
public:
    static constexpr float MIN_VALUE = 0.00001f;

    static bool floatEquals(float a, float b) { return std::fabs(a - b) < MIN_VALUE; }
    static std::int32_t GetIntToFloor(float value);
    static std::int32_t GetIntToCeiling(float value);

    /// Never consulted: every draw comes from the engine's generator, so a run repeats from its seed.
    static inline bool UseSystemRandom = false;

    /// From min up to but not including max.
    static int GetRandom(int min, int max);
    /// From min to max, both included.
    static float GetRandom(float min, float max);
    /// base times a draw from 1 - rate to 1 + rate.
    static float GetFloatingValue(float base, float rate);

    /// Weights from 0 to 100 that add up to exactly 100; -1 for any others. A weight of 0 is never chosen.
    static int GetRandomIndexByWeights(const std::vector<int>& weights);
    static int GetRandomIndexByWeightsSimple(const std::vector<int>& weights) {
        return GetRandomIndexByWeights(weights);
    }

    /// selectCount distinct values in the order drawn; the whole list when it asks for as many or more. Stops when
    /// the distinct values are used up.
    template <class T>
    static std::vector<T> GetRandomList(const std::vector<T>& list, int selectCount) {
        if (selectCount <= 0) {
            return {};
        }
        if (selectCount >= static_cast<int>(list.size())) {
            return list;
        }
        std::vector<T> distinct;
        for (const T& item : list) {
            if (std::find(distinct.begin(), distinct.end(), item) == distinct.end()) {
                distinct.push_back(item);
            }
        }
        const size_t wanted = std::min(static_cast<size_t>(selectCount), distinct.size());
        std::vector<T> result;
        while (result.size() < wanted) {
            const T& item = list[GetRandom(0, static_cast<int>(list.size()))];
            if (std::find(result.begin(), result.end(), item) == result.end()) {
                result.push_back(item);
            }
        }
        return result;
    }

    /// Every order equally likely; the input is left empty.
    template <class T>
    static std::vector<T> RandomArray(std::vector<T>& list) {
        std::vector<T> result;
        while (!list.empty()) {
            const int index = GetRandom(0, static_cast<int>(list.size()));
            result.push_back(std::move(list[index]));
            list.erase(list.begin() + index);
        }
        return result;
    }

    /// In place. Only cycles come out: with two items or more, no item stays where it was.
    template <class T>
    static std::vector<T>& ShuffleArray(std::vector<T>& list) {
        for (int i = 1; i < static_cast<int>(list.size()); ++i) {
            std::swap(list[i], list[GetRandom(0, i)]);
        }
        return list;
    }

    /// The last item, taken off; the type's empty value for an empty list.
    template <class T>
    static T ListPop(std::vector<T>& list) {
        if (list.empty()) {
            return T{};
        }
        T item = std::move(list.back());
        list.pop_back();
        return item;
    }
    template <class T>
    static bool ListPush(std::vector<T>& list, T item) {
        list.push_back(std::move(item));
        return true;
    }

    /// Turned by `angle` degrees about the axis through the origin.
    static Vec3 V3RotateAround(Vec3 point, Vec3 axis, float angle);
    /// The even-odd rule over the polygon's edges.
    static bool CheckPositionInPolygon(const std::vector<Vec3>& polygon, Vec3 point);

    static Color GetTransparentColorByPercent(float percent) { return {1, 1, 1, percent}; }
    /// "#RRGGBB"; anything else is logged and gives white.
    static Color GetColorByHtmlString(std::string_view text);
    /// "#RRGGBB", "RRGGBB", "0xRRGGBBAA" and the like; "None" and "" give white without a word.
    static Color GetColorByColorString(std::string_view text);

    /// Each relative point p placed between start and end by its x and y; z is 0.
    static std::vector<Vec3> GetPathByPercentage(Vec3 start, Vec3 end, const std::vector<Vec3>& relativePoints);
    /// The control points of a flying effect's curve from start to target, bent by offsetLen.
    static std::vector<Vec3> GetBezierVector3(Vec3 start, Vec3 target, float offsetLen, BeizerCurveType type);

    /// `createPointCount` samples of the curve over the control points, its ends included, once there are more than
    /// two points and more than three samples; otherwise the control points themselves.
    static std::vector<Vec3> GetBezierPath(const std::vector<Vec3>& points, int createPointCount);
    static std::vector<Vec3> GetBezierPathByPercentage(Vec3 start, Vec3 end, const std::vector<Vec3>& relativePoints,
                                                       int createPointCount);
    /// A curve over the caller's points; the count is not used.
    static Bezier GetBezier(std::vector<Vec3>& points, int createPointCount);
    /// A curve over the points of `GetPathByPercentage`, which it keeps; the count is not used.
    static Bezier GetBezierByPercentage(Vec3 start, Vec3 end, const std::vector<Vec3>& relativePoints,
                                        int createPointCount);
    /// The flying path of `GetBezierVector3`, in 20 samples.
    static std::vector<Vec3> GetBezierMovePath(Vec3 start, Vec3 target, float offsetLen, BeizerCurveType type);
    /// A path of 20 samples that rises to the target's height, dips below it and loops back in; the sizes are not
    /// used.
    static std::vector<Vec3> GetBezierMovePathNew(Vec3 start, Vec3 target, float sizeA, float sizeB, float sizeC,
                                                  float sizeD);

    /// "1 Day", "5 Hour", "05 Min".
    static std::string GetCountDownTime(TimeSpan span);
};

/// While it lives, the draws of ToolMath on this thread come from `stream`.
class ScopedRandomStream {
public:
    explicit ScopedRandomStream(RandomStream& stream);
    ~ScopedRandomStream();
    ScopedRandomStream(const ScopedRandomStream&) = delete;
    ScopedRandomStream& operator=(const ScopedRandomStream&) = delete;

private:
    RandomStream* previous;
};

} // namespace Velmora
