#pragma once

#include <QPointF>

#include <cstdint>
#include <vector>

// Measurements of ordered point lists shared by the polygon, polyline, angle and curve objects.
// Points are picture pixels (or a paint box's own frame), y growing downwards.
namespace PointListGeometry {

// Distance from p to the segment a-b: to the foot point when it falls on the segment (with a
// margin of 1e-6), else to the nearer end. A segment shorter than 0.0001 gives 1e39.
double DistanceToSegment(QPointF a, QPointF b, QPointF p);

// Sum of the edges from each point to the next; the last point is not joined to the first.
double OpenLength(const std::vector<QPointF> &points);
// OpenLength plus the closing edge; 0 for fewer than two points.
double ClosedPerimeter(const std::vector<QPointF> &points);
// |0.5 * sum(x[i] y[i+1] - x[i+1] y[i])| of the points as they are (crossing edges cancel).
double ShoelaceArea(const std::vector<QPointF> &points);

// Direction of the leg from the vertex to its end in degrees (atan2, clockwise on the screen);
// a leg shorter than 1e-39 (|dx| + |dy|) counts as direction 0.
double LegDirectionDegrees(QPointF vertex, QPointF end);
// The turn from the first leg to the second, clockwise on the screen, in [0, 360).
double AngleBetweenLegs(QPointF first, QPointF vertex, QPointF second);

// One cubic Bezier segment: ends p0 and p3, control points p1 and p2.
struct TCubicSegment {
    QPointF p0, p1, p2, p3;
};

// The segments as one polyline, each flattened finely enough that no point of the curve lies
// farther than tolerance from it. The segments are taken as consecutive.
std::vector<QPointF> FlattenCubicSegments(const std::vector<TCubicSegment> &segments,
                                          double tolerance);

// Largest side of the pixel grid that CountCoveredArea counts at full resolution.
inline constexpr std::int64_t MaxCountedGridSide = 8192;

// Area, in square pixels, of the closed polygon (non-zero winding) counted on the pixel grid of
// width x height pixels whose top-left corner is at (left, top): a pixel counts when its centre
// lies inside. A grid with a side beyond MaxCountedGridSide is counted with larger cells and
// scaled back, so the work and the memory stay bounded whatever the size.
double CountCoveredArea(const std::vector<QPointF> &polygon, double left, double top,
                        std::int64_t width, std::int64_t height);

} // namespace PointListGeometry
