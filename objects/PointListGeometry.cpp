#include "objects/PointListGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace PointListGeometry {

namespace {

double Distance(QPointF a, QPointF b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

bool IsFinite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

QPointF CubicPoint(const TCubicSegment &s, double t)
{
    const double u = 1.0 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * s.p0.x() + b * s.p1.x() + c * s.p2.x() + d * s.p3.x(),
            a * s.p0.y() + b * s.p1.y() + c * s.p2.y() + d * s.p3.y()};
}

// Chords of a uniform subdivision whose chords stay within tolerance of the curve: the chord
// error is at most 3/4 of the largest second difference of the control points over chords².
int ChordsFor(const TCubicSegment &s, double tolerance)
{
    constexpr int MaxChords = 1024;
    const QPointF d1 = s.p0 - 2 * s.p1 + s.p2;
    const QPointF d2 = s.p1 - 2 * s.p2 + s.p3;
    const double bend = std::max(std::hypot(d1.x(), d1.y()), std::hypot(d2.x(), d2.y()));
    const double chords = std::ceil(std::sqrt(0.75 * bend / tolerance));
    if (!(chords >= 1))
        return 1;
    return chords > MaxChords ? MaxChords : static_cast<int>(chords);
}

struct TScanEdge {
    double yTop, yBottom, xAtTop, slope; // slope = dx / dy
    int direction;                       // +1 downwards, -1 upwards
};

std::vector<TScanEdge> ScanEdgesOf(const std::vector<QPointF> &polygon)
{
    std::vector<TScanEdge> edges;
    edges.reserve(polygon.size());
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i];
        const QPointF b = polygon[(i + 1) % polygon.size()];
        if (a.y() == b.y())
            continue;
        const bool down = a.y() < b.y();
        const QPointF top = down ? a : b, bottom = down ? b : a;
        edges.push_back({top.y(), bottom.y(), top.x(),
                         (bottom.x() - top.x()) / (bottom.y() - top.y()), down ? 1 : -1});
    }
    std::sort(edges.begin(), edges.end(),
              [](const TScanEdge &l, const TScanEdge &r) { return l.yTop < r.yTop; });
    return edges;
}

struct TCrossing {
    double x;
    int direction;
};

// Number of cell centres (x + 0.5) * cell in [from, to), clipped to the columns of the grid.
std::int64_t CentresInSpan(double from, double to, double cell, std::int64_t columns)
{
    const double first = std::max(0.0, std::ceil(from / cell - 0.5));
    const double end = std::min(static_cast<double>(columns), std::ceil(to / cell - 0.5));
    return end > first ? static_cast<std::int64_t>(end - first) : 0;
}

// Side of the counting cell along one axis: one pixel, or larger when the grid would exceed
// MaxCountedGridSide cells.
double CellSide(std::int64_t pixels)
{
    return pixels > MaxCountedGridSide ? static_cast<double>(pixels) / MaxCountedGridSide : 1.0;
}

} // namespace

double DistanceToSegment(QPointF a, QPointF b, QPointF p)
{
    const double length = Distance(a, b);
    if (length < 0.0001)
        return 1e39;
    const double ux = (b.x() - a.x()) / length, uy = (b.y() - a.y()) / length;
    const double t = ux * (p.x() - a.x()) + uy * (p.y() - a.y());
    const QPointF foot(a.x() + t * ux, a.y() + t * uy);
    constexpr double Margin = 1e-6;
    const bool onSegment = foot.x() + Margin >= std::min(a.x(), b.x()) &&
                           foot.x() - Margin <= std::max(a.x(), b.x()) &&
                           foot.y() + Margin >= std::min(a.y(), b.y()) &&
                           foot.y() - Margin <= std::max(a.y(), b.y());
    if (onSegment)
        return Distance(foot, p);
    const double toA = Distance(p, a), toB = Distance(p, b);
    return toA <= toB ? toA : toB;
}

double OpenLength(const std::vector<QPointF> &points)
{
    double length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += Distance(points[i - 1], points[i]);
    return length;
}

double ClosedPerimeter(const std::vector<QPointF> &points)
{
    if (points.size() < 2)
        return 0;
    return OpenLength(points) + Distance(points.front(), points.back());
}

double ShoelaceArea(const std::vector<QPointF> &points)
{
    const std::size_t n = points.size();
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF a = points[i], b = points[(i + 1) % n];
        sum += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(0.5 * sum);
}

double LegDirectionDegrees(QPointF vertex, QPointF end)
{
    const double dx = end.x() - vertex.x(), dy = end.y() - vertex.y();
    if (std::abs(dx) + std::abs(dy) > 1e-39)
        return std::atan2(dy, dx) * 180 / std::numbers::pi;
    return 0;
}

double AngleBetweenLegs(QPointF first, QPointF vertex, QPointF second)
{
    double turn = LegDirectionDegrees(vertex, second) - LegDirectionDegrees(vertex, first);
    if (turn < 0)
        turn += 360;
    // A turn just below 0 can round up to 360 itself.
    if (turn >= 360)
        turn -= 360;
    return turn;
}

std::vector<QPointF> FlattenCubicSegments(const std::vector<TCubicSegment> &segments,
                                          double tolerance)
{
    std::vector<QPointF> points;
    if (segments.empty())
        return points;
    points.push_back(segments.front().p0);
    for (const TCubicSegment &segment : segments) {
        const int chords = ChordsFor(segment, tolerance);
        for (int i = 1; i < chords; ++i)
            points.push_back(CubicPoint(segment, static_cast<double>(i) / chords));
        points.push_back(segment.p3);
    }
    return points;
}

double CountCoveredArea(const std::vector<QPointF> &polygon, double left, double top,
                        std::int64_t width, std::int64_t height)
{
    if (width <= 0 || height <= 0 || polygon.size() < 3 || !std::isfinite(left) ||
        !std::isfinite(top) || !std::all_of(polygon.begin(), polygon.end(), IsFinite))
        return 0;
    const double cellWidth = CellSide(width), cellHeight = CellSide(height);
    const auto columns = static_cast<std::int64_t>(std::ceil(width / cellWidth));
    const auto rows = static_cast<std::int64_t>(std::ceil(height / cellHeight));

    const std::vector<TScanEdge> edges = ScanEdgesOf(polygon);
    std::vector<const TScanEdge *> active;
    std::vector<TCrossing> crossings;
    std::size_t next = 0;
    std::int64_t covered = 0;
    for (std::int64_t row = 0; row < rows; ++row) {
        const double y = top + (row + 0.5) * cellHeight;
        while (next < edges.size() && edges[next].yTop <= y)
            active.push_back(&edges[next++]);
        std::erase_if(active, [y](const TScanEdge *e) { return e->yBottom <= y; });
        crossings.clear();
        for (const TScanEdge *e : active)
            crossings.push_back({e->xAtTop + (y - e->yTop) * e->slope - left, e->direction});
        std::sort(crossings.begin(), crossings.end(),
                  [](const TCrossing &l, const TCrossing &r) { return l.x < r.x; });
        int winding = 0;
        double spanStart = 0;
        for (const TCrossing &crossing : crossings) {
            const int before = winding;
            winding += crossing.direction;
            if (before == 0 && winding != 0)
                spanStart = crossing.x;
            else if (before != 0 && winding == 0)
                covered += CentresInSpan(spanStart, crossing.x, cellWidth, columns);
        }
    }
    return static_cast<double>(covered) * cellWidth * cellHeight;
}

} // namespace PointListGeometry
