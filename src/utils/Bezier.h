#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace Velmora {

/// One straight segment of the construction.
struct BezierLine {
    Vec3 StartPoint{0};
    Vec3 EndPoint{0};

    BezierLine() = default;
    BezierLine(Vec3 start, Vec3 end) : StartPoint(start), EndPoint(end) {}
    /// `T` is clamped to 0..1.
    Vec3 GetPoint(float T) const;
    bool isMe(Vec3 point) const;
};

/// A Bezier curve of any degree over control points, evaluated by repeated linear interpolation. It works on the
/// caller's own list, so a point added through the curve is added to that list too. Refused changes throw
/// std::invalid_argument or std::out_of_range and leave the curve as it was.
class Bezier {
public:
    /// At least two points.
    explicit Bezier(std::vector<Vec3>& points);
    /// A curve that keeps its own list; copies of it share that list.
    explicit Bezier(std::vector<Vec3>&& points);

    void CreateLine(std::vector<Vec3>& points);
    void AddPoint(Vec3 point);
    void AddPointAt(int index, Vec3 point);
    void UpdatePoint(int ListIndex, Vec3 point);
    void RemovePointAt(int index);
    /// Removes every point equal to `point`; after a removal the comparison goes on at the next index.
    void RemovePoint(Vec3 point);
    Vec3 GetPoint(float T) const;
    static std::vector<BezierLine> CaculateResoultLine(const std::vector<BezierLine>& Lines, float T);

    static bool SamePoint(Vec3 a, Vec3 b);

private:
    void Rebuild();

    std::vector<Vec3>* m_Points;
    /// Set only for a curve made from a list of its own.
    std::shared_ptr<std::vector<Vec3>> ownedPoints;
    std::vector<BezierLine> createdLine;
};

namespace BezierTool {
/// `createPointCount` points along the curve, its ends included; with 2 control points, or 3 samples or fewer, the
/// control points themselves.
std::vector<Vec3> GetBezierPath(const std::vector<Vec3>& PointsPositions, int createPointCount);
} // namespace BezierTool

} // namespace Velmora
