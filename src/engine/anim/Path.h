#pragma once

#include <array>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace Velmora {

/// A line through points, made of cubic Bezier pieces: swimming routes, flights of coins, the arcs of flying cards.
/// It is sampled by the fraction of its length travelled, so that a steady fraction moves at a steady speed. A closed
/// path joins its last point back to its first, and wraps any fraction into 0 to 1, negative ones too; an open path
/// stops at its ends.
///
/// In JSON: {"closed": true, "points": [{"position": [0, 0], "in": [-50, 0], "out": [50, 0]}, ...]}, the handles
/// relative to their point. {"through": [[0, 0], [100, 50], ...]} passes a smooth line through the points instead.
class Path {
public:
    struct Point {
        Vec2 position{0, 0};
        /// Where the line arrives from and leaves toward, relative to `position`.
        Vec2 in{0, 0};
        Vec2 out{0, 0};
        VELMORA_FIELDS(position, in, out)
    };

    /// The samples per piece with which the length is measured.
    static constexpr int kResolution = 10;

    Path() = default;
    Path(std::vector<Point> points, bool closed, int resolution = kResolution);
    /// A smooth line through the points (Catmull-Rom). Two points make a straight line.
    static Path Through(const std::vector<Vec2>& points, bool closed = false, int resolution = kResolution);

    Vec2 Sample(float fraction) const;
    /// The unit direction of travel at the fraction; (1, 0) for a path without length.
    Vec2 Direction(float fraction) const;
    float Length() const { return lengths.empty() ? 0 : lengths.back(); }
    bool IsClosed() const { return closed; }
    const std::vector<Point>& Points() const { return points; }

private:
    void Measure();
    int PieceCount() const;
    /// The piece and the parameter within it at the fraction of the length.
    std::pair<int, float> Locate(float fraction) const;
    /// The piece's start, its two handles as points, and its end.
    std::array<Vec2, 4> ControlPoints(int piece) const;
    Vec2 Evaluate(int piece, float t) const;
    Vec2 Derivative(int piece, float t) const;

    std::vector<Point> points;
    bool closed = false;
    int resolution = kResolution;
    /// The length up to each sample, the first being 0.
    std::vector<float> lengths;

    friend struct Codec<Path>;
};

template <>
struct Codec<Path> {
    static void Read(JsonReader reader, Path& path);
    static void Write(JsonWriter writer, const Path& path);
};

} // namespace Velmora
