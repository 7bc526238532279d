#include "objects/OutlineAreaMemo.h"

#include "geometry/ExactProductSum.h"
#include "geometry/MathPolygon.h"

#include <algorithm>
#include <cmath>

namespace {

// Corner where the outline starts: the smallest x, the first of equal ones.
std::size_t StartCorner(const std::vector<QPointF> &points)
{
    std::size_t start = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i].x() < points[start].x())
            start = i;
    return start;
}

struct TCoordinates {
    std::vector<double> Xs;
    std::vector<double> Ys;
};

TCoordinates CoordinatesOf(const std::vector<QPointF> &points)
{
    TCoordinates coordinates;
    coordinates.Xs.reserve(points.size());
    coordinates.Ys.reserve(points.size());
    for (const QPointF &p : points) {
        coordinates.Xs.push_back(p.x());
        coordinates.Ys.push_back(p.y());
    }
    return coordinates;
}

// The corners in the order of the outline: from the start corner, counter-clockwise on the
// screen, ending with the start corner again.
std::vector<QPointF> CycleAsOutline(const std::vector<QPointF> &points, bool reversed)
{
    const std::size_t n = points.size(), start = StartCorner(points);
    std::vector<QPointF> outline;
    outline.reserve(n + 1);
    for (std::size_t i = 0; i <= n; ++i)
        outline.push_back(points[reversed ? (start + n - i % n) % n : (start + i) % n]);
    return outline;
}

bool OutlineEqualsCycle(const std::vector<QPointF> &points, const std::vector<double> &xs,
                        const std::vector<double> &ys)
{
    if (xs.size() != points.size() + 1)
        return false;
    for (const bool reversed : {false, true}) {
        const std::vector<QPointF> cycle = CycleAsOutline(points, reversed);
        bool equal = true;
        for (std::size_t i = 0; equal && i < cycle.size(); ++i)
            equal = cycle[i].x() == xs[i] && cycle[i].y() == ys[i];
        if (equal)
            return true;
    }
    return false;
}

double Cross(QPointF a, QPointF b, QPointF c)
{
    return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
}

// A cross product this small (relative to the lengths) counts as a point on the line.
bool NearLine(QPointF a, QPointF b, QPointF c)
{
    const double scale =
        std::hypot(b.x() - a.x(), b.y() - a.y()) * std::hypot(c.x() - a.x(), c.y() - a.y());
    return std::abs(Cross(a, b, c)) <= 1e-9 * scale;
}

bool BoxesOverlap(QPointF a, QPointF b, QPointF c, QPointF d)
{
    constexpr double Margin = 1e-9;
    return std::max(std::min(a.x(), b.x()), std::min(c.x(), d.x())) <=
               std::min(std::max(a.x(), b.x()), std::max(c.x(), d.x())) + Margin &&
           std::max(std::min(a.y(), b.y()), std::min(c.y(), d.y())) <=
               std::min(std::max(a.y(), b.y()), std::max(c.y(), d.y())) + Margin;
}

// Whether the closed segments a-b and c-d cross or touch, with doubtful cases counted as
// touching.
bool SegmentsTouch(QPointF a, QPointF b, QPointF c, QPointF d)
{
    if (!BoxesOverlap(a, b, c, d))
        return false;
    if (NearLine(a, b, c) || NearLine(a, b, d) || NearLine(c, d, a) || NearLine(c, d, b))
        return true;
    const bool abSeparates = (Cross(a, b, c) > 0) != (Cross(a, b, d) > 0);
    const bool cdSeparates = (Cross(c, d, a) > 0) != (Cross(c, d, b) > 0);
    return abSeparates && cdSeparates;
}

// Two edges meeting at a corner touch elsewhere when one folds back along the other.
bool FoldsBack(QPointF before, QPointF corner, QPointF after)
{
    if (!NearLine(corner, before, after))
        return false;
    const double along = (before.x() - corner.x()) * (after.x() - corner.x()) +
                         (before.y() - corner.y()) * (after.y() - corner.y());
    return along > 0;
}

} // namespace

double TOutlineAreaMemo::Area(const std::vector<QPointF> &points)
{
    Refresh(points);
    return m_area;
}

TOutlineResult TOutlineAreaMemo::Result(const std::vector<QPointF> &points)
{
    Refresh(points);
    return m_result;
}

void TOutlineAreaMemo::Refresh(const std::vector<QPointF> &points)
{
    if (m_known && points == m_points)
        return;
    if (!FollowOneCornerMove(points))
        Trace(points);
}

// The outline stays the corner cycle, turned as the corners' exact signed area says, when only
// one corner moved and its edges touch nothing; its area is then the sum the tracing would take.
bool TOutlineAreaMemo::FollowOneCornerMove(const std::vector<QPointF> &points)
{
    const std::size_t n = points.size();
    if (!m_known || !m_outlineIsCycle || n < 4 || n != m_points.size())
        return false;
    std::size_t changed = n, changes = 0;
    for (std::size_t i = 0; i < n && changes < 2; ++i)
        if (points[i] != m_points[i]) {
            changed = i;
            ++changes;
        }
    if (changes != 1 || !EdgesAtCornerTouchNothing(points, changed))
        return false;
    const TCoordinates corners = CoordinatesOf(points);
    const int turn = ShoelaceSign(corners.Xs, corners.Ys);
    if (turn == 0)
        return false;
    const TCoordinates outline = CoordinatesOf(CycleAsOutline(points, turn < 0));
    const double area = PolygonArea(outline.Xs, outline.Ys);
    // An area that rounds to nothing is left to the tracing, which says what it is.
    if (!(area > 0))
        return false;
    m_points[changed] = points[changed];
    m_area = area;
    return true;
}

void TOutlineAreaMemo::Trace(const std::vector<QPointF> &points)
{
    const TCoordinates corners = CoordinatesOf(points);
    std::vector<double> outXs, outYs;
    m_result = TracePolygonOutline(corners.Xs, corners.Ys, outXs, outYs);
    const bool traced = m_result == TOutlineResult::Traced;
    m_area = traced ? PolygonArea(outXs, outYs) : 0.0;
    m_outlineIsCycle = traced && OutlineEqualsCycle(points, outXs, outYs);
    m_points = points;
    m_known = true;
}

bool TOutlineAreaMemo::EdgesAtCornerTouchNothing(const std::vector<QPointF> &points,
                                                 std::size_t corner) const
{
    const std::size_t n = points.size();
    const std::size_t before = (corner + n - 1) % n, after = (corner + 1) % n;
    const QPointF p = points[corner], b = points[before], a = points[after];
    if (p == b || p == a)
        return false;
    if (FoldsBack(b, p, a) || FoldsBack(points[(before + n - 1) % n], b, p) ||
        FoldsBack(p, a, points[(after + 1) % n]))
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        // Edges that share a corner with the moved ones meet them there by construction.
        const bool touchesBefore = i == before || j == before || i == corner || j == corner;
        const bool touchesAfter = i == after || j == after || i == corner || j == corner;
        if (!touchesBefore && SegmentsTouch(b, p, points[i], points[j]))
            return false;
        if (!touchesAfter && SegmentsTouch(p, a, points[i], points[j]))
            return false;
    }
    return true;
}
