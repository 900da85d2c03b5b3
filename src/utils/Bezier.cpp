/*
 * Turns a list of control points into a chain of straight segments and finds a curve point by
 * collapsing that chain until one segment is left. The editing methods check their arguments,
 * change the list through m_Points and then call Rebuild, because GetPoint reads the segments and
 * not the list. A change made to the caller's list directly therefore shows only after the next
 * rebuild. BezierTool samples such a curve into a path.
 */
#include "utils/Bezier.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Velmora {

Vec3 BezierLine::GetPoint(float T) const {
    T = std::clamp(T, 0.0f, 1.0f);
    return StartPoint + (EndPoint - StartPoint) * T;
}

bool BezierLine::isMe(Vec3 point) const {
    return Bezier::SamePoint(point, StartPoint) || Bezier::SamePoint(point, EndPoint);
}

// Compares the squared distance, so points closer than about 0.00001 count as equal.
bool Bezier::SamePoint(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 9.9999994e-11f;
}

// Only the address is kept, so the caller's list must outlive the curve.
Bezier::Bezier(std::vector<Vec3>& points) : m_Points(&points) {
    if (points.size() < 2) {
        throw std::invalid_argument("实例化贝塞尔曲线至少需要2个点");
    }
    Rebuild();
}

Bezier::Bezier(std::vector<Vec3>&& points)
    : m_Points(nullptr), ownedPoints(std::make_shared<std::vector<Vec3>>(std::move(points))) {
    if (ownedPoints->size() < 2) {
        throw std::invalid_argument("实例化贝塞尔曲线至少需要2个点");
    }
    // The list sits on the heap behind the shared pointer, so this address stays valid in copies
    // and after moves.
    m_Points = ownedPoints.get();
    Rebuild();
}

// Takes a list of any length; with fewer than two points there is no segment and GetPoint throws
// std::logic_error.
void Bezier::CreateLine(std::vector<Vec3>& points) {
    m_Points = &points;
    ownedPoints.reset();
    Rebuild();
}

void Bezier::Rebuild() {
    createdLine.clear();
    // Writing `i + 1 <` keeps an empty list from wrapping the unsigned size below zero.
    for (size_t i = 0; i + 1 < m_Points->size(); ++i) {
        createdLine.emplace_back((*m_Points)[i], (*m_Points)[i + 1]);
    }
}

void Bezier::AddPoint(Vec3 point) {
    m_Points->push_back(point);
    Rebuild();
}

// The index must name an existing point, which moves back by one; appending is left to AddPoint.
void Bezier::AddPointAt(int index, Vec3 point) {
    if (index < 0 || index >= static_cast<int>(m_Points->size())) {
        throw std::out_of_range("索引超出范围");
    }
    m_Points->insert(m_Points->begin() + index, point);
    Rebuild();
}

void Bezier::UpdatePoint(int ListIndex, Vec3 point) {
    if (ListIndex < 0) {
        throw std::invalid_argument("坐标索引参数错误（取值必须大于0）");
    }
    if (ListIndex >= static_cast<int>(m_Points->size())) {
        throw std::invalid_argument("坐标索引参数错误（取值必须x小于曲线顶点的个数）");
    }
    (*m_Points)[ListIndex] = point;
    Rebuild();
}

void Bezier::RemovePointAt(int index) {
    if (m_Points->size() <= 2) {
        throw std::invalid_argument("当前曲线锚点数量已经最低，不能移除锚点");
    }
    if (index < 0 || index >= static_cast<int>(m_Points->size())) {
        throw std::out_of_range("索引超出范围");
    }
    m_Points->erase(m_Points->begin() + index);
    Rebuild();
}

void Bezier::RemovePoint(Vec3 point) {
    if (m_Points->size() < 3) {
        throw std::invalid_argument("当前曲线锚点数量已经最低，不能移除锚点");
    }
    for (size_t i = 0; i < m_Points->size(); ++i) {
        if (SamePoint((*m_Points)[i], point)) {
            m_Points->erase(m_Points->begin() + static_cast<std::ptrdiff_t>(i));
            Rebuild();
        }
    }
}

std::vector<BezierLine> Bezier::CaculateResoultLine(const std::vector<BezierLine>& Lines, float T) {
    T = std::clamp(T, 0.0f, 1.0f);
    std::vector<BezierLine> next;
    for (size_t i = 0; i + 1 < Lines.size(); ++i) {
        next.emplace_back(Lines[i].GetPoint(T), Lines[i + 1].GetPoint(T));
    }
    return next;
}

Vec3 Bezier::GetPoint(float T) const {
    T = std::clamp(T, 0.0f, 1.0f);
    std::vector<BezierLine> lines = createdLine;
    // Each pass leaves one segment fewer. For x values 0, 10, 30 at T = 0.5, the segments 0-10 and
    // 10-30 become 5-20, whose middle is 12.5.
    while (lines.size() > 1) {
        lines = CaculateResoultLine(lines, T);
    }
    if (lines.size() != 1) {
        throw std::logic_error("Program Error : Current Line Count is:   " + std::to_string(lines.size()));
    }
    return lines.front().GetPoint(T);
}

std::vector<Vec3> BezierTool::GetBezierPath(const std::vector<Vec3>& PointsPositions, int createPointCount) {
    if (PointsPositions.empty()) {
        return {};
    }
    if (createPointCount > 3 && PointsPositions.size() > 2) {
        std::vector<Vec3> points = PointsPositions;
        const Bezier curve(points);
        std::vector<Vec3> path;
        for (int i = 0; i < createPointCount; ++i) {
            // Dividing by the count less one puts the last sample on the end point: 5 samples use
            // T = 0, 0.25, 0.5, 0.75 and 1.
            path.push_back(curve.GetPoint(static_cast<float>(i) / static_cast<float>(createPointCount - 1)));
        }
        return path;
    }
    return PointsPositions;
}

} // namespace Velmora
