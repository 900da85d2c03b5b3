/*
 * Builds Bezier paths and finds points on them by distance travelled. The constructor measures the
 * line once into a table of running lengths; Locate searches that table to turn a fraction into a
 * piece and a parameter, which Sample and Direction then evaluate. The table depends on the
 * points, on whether the path is closed and on the resolution, so a change to one of these needs a
 * new measurement. Reading from JSON builds a new path for that reason.
 */
#include "engine/anim/Path.h"

#include <algorithm>

namespace Velmora {

Path::Path(std::vector<Point> points, bool closed, int resolution)
    : points(std::move(points)), closed(closed), resolution(std::max(1, resolution)) {
    Measure();
}

Path Path::Through(const std::vector<Vec2>& through, bool closed, int resolution) {
    const int count = static_cast<int>(through.size());
    const auto at = [&](int index) {
        if (closed) {
            // Adding the count before the second remainder brings -1 round to the last point, as
            // C++ remainders keep the sign.
            return through[static_cast<size_t>((index % count + count) % count)];
        }
        // Beyond an open end, the line carries straight on.
        if (index < 0) {
            return 2.0f * through[0] - through[std::min(1, count - 1)];
        }
        if (index >= count) {
            return 2.0f * through[count - 1] - through[std::max(0, count - 2)];
        }
        return through[static_cast<size_t>(index)];
    };
    std::vector<Point> points;
    for (int index = 0; index < count; ++index) {
        // The smooth slope at a point is half the way between its neighbours, and a Bezier handle
        // is a third of the slope, hence 6. With points at 0, 60 and 120 the handles are 20 long,
        // a third of each gap, which gives an even speed.
        const Vec2 slope = (at(index + 1) - at(index - 1)) / 6.0f;
        points.push_back({through[static_cast<size_t>(index)], -slope, slope});
    }
    return Path(std::move(points), closed, resolution);
}

int Path::PieceCount() const {
    const int count = static_cast<int>(points.size());
    // Four points make three pieces when open and four when closed. Fewer than two make none, and
    // callers must check for that before asking for a piece.
    return count < 2 ? 0 : closed ? count : count - 1;
}

std::array<Vec2, 4> Path::ControlPoints(int piece) const {
    const Point& from = points[static_cast<size_t>(piece)];
    // The remainder matters for the last piece of a closed path, which ends at point 0.
    const Point& to = points[static_cast<size_t>((piece + 1) % points.size())];
    return {from.position, from.position + from.out, to.position + to.in, to.position};
}

Vec2 Path::Evaluate(int piece, float t) const {
    const auto [a, b, c, d] = ControlPoints(piece);
    const float u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

Vec2 Path::Derivative(int piece, float t) const {
    const auto [a, b, c, d] = ControlPoints(piece);
    const float u = 1 - t;
    return 3 * u * u * (b - a) + 6 * u * t * (c - b) + 3 * t * t * (d - c);
}

void Path::Measure() {
    // Entry 0 is the start, and each piece adds `resolution` entries, so entry 23 at resolution 10
    // is three tenths into piece 2. Locate relies on this layout.
    lengths.assign(1, 0);
    const int pieces = PieceCount();
    for (int piece = 0; piece < pieces; ++piece) {
        Vec2 last = Evaluate(piece, 0);
        for (int step = 1; step <= resolution; ++step) {
            const Vec2 next = Evaluate(piece, static_cast<float>(step) / static_cast<float>(resolution));
            // Adds straight chords, so a bend measures slightly short; a higher resolution brings
            // it closer.
            lengths.push_back(lengths.back() + glm::length(next - last));
            last = next;
        }
    }
}

std::pair<int, float> Path::Locate(float fraction) const {
    fraction = closed ? Repeat(fraction, 1) : Clamp01(fraction);
    const int samples = static_cast<int>(lengths.size()) - 1;
    if (samples <= 0) {
        return {0, 0};
    }
    int index = samples - 1;
    float within = 1;
    if (Length() > 0) {
        const float distance = fraction * Length();
        // Finds the step that holds the distance. With lengths 0, 10, 30 and a distance of 15, it
        // is step 1, a quarter of the way in. Steps without length are passed over, and the clamp
        // keeps the full distance in the last step.
        const auto after = std::ranges::upper_bound(lengths, distance);
        index = std::clamp(static_cast<int>(after - lengths.begin()) - 1, 0, samples - 1);
        const float span = lengths[static_cast<size_t>(index) + 1] - lengths[static_cast<size_t>(index)];
        within = span <= 0 ? 0 : std::clamp((distance - lengths[static_cast<size_t>(index)]) / span, 0.0f, 1.0f);
    } else {
        // All points coincide, so there is no distance to go by and the fraction is spread evenly
        // over the samples.
        index = static_cast<int>(fraction * static_cast<float>(samples));
        index = std::clamp(index, 0, samples - 1);
        within = 0;
    }
    const int piece = index / resolution;
    // The very end stays in the last piece at t = 1: with three pieces at resolution 10, step 29
    // with 1 within gives (9 + 1) / 10 in piece 2.
    const float t = (static_cast<float>(index % resolution) + within) / static_cast<float>(resolution);
    return {piece, t};
}

Vec2 Path::Sample(float fraction) const {
    if (points.empty()) {
        return {0, 0};
    }
    if (PieceCount() == 0) {
        return points.front().position;
    }
    const auto [piece, t] = Locate(fraction);
    return Evaluate(piece, t);
}

Vec2 Path::Direction(float fraction) const {
    if (PieceCount() == 0) {
        return {1, 0};
    }
    const auto [piece, t] = Locate(fraction);
    Vec2 slope = Derivative(piece, t);
    if (glm::length(slope) < 1e-6f) {
        // A handle of zero length leaves no slope at the very end of a piece: look just inside it.
        slope = Evaluate(piece, std::min(1.0f, t + 0.01f)) - Evaluate(piece, std::max(0.0f, t - 0.01f));
    }
    const float length = glm::length(slope);
    // Dividing by a length near 0 would give a useless direction, so a standstill falls back to
    // pointing right.
    return length < 1e-6f ? Vec2{1, 0} : slope / length;
}

void Codec<Path>::Read(JsonReader reader, Path& path) {
    if (reader.IsBlank()) {
        return;
    }
    bool closed = false;
    int resolution = Path::kResolution;
    if (const std::optional<JsonReader> member = reader.Member("closed")) {
        ReadValue(*member, closed);
    }
    if (const std::optional<JsonReader> member = reader.Member("resolution")) {
        ReadValue(*member, resolution);
    }
    // "through" wins where both lists are given. It is looked for after the other members because
    // the smooth line needs them.
    if (const std::optional<JsonReader> member = reader.Member("through")) {
        std::vector<Vec2> through;
        ReadValue(*member, through);
        path = Path::Through(through, closed, resolution);
        return;
    }
    std::vector<Path::Point> points;
    if (const std::optional<JsonReader> member = reader.Member("points")) {
        ReadValue(*member, points);
    } else {
        reader.Expected("a path's \"points\" or \"through\"");
    }
    path = Path(std::move(points), closed, resolution);
}

void Codec<Path>::Write(JsonWriter writer, const Path& path) {
    writer.BeginObject();
    WriteValue(writer.AddMember("closed"), path.closed);
    if (path.resolution != Path::kResolution) {
        WriteValue(writer.AddMember("resolution"), path.resolution);
    }
    // Points are written with their handles, so a path read from "through" comes back as "points"
    // of the same shape. The lengths are left out, since the constructor measures them again.
    WriteValue(writer.AddMember("points"), path.points);
}

} // namespace Velmora
