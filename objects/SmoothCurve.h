#pragma once

#include "geometry/BoundsF.h"
#include "objects/PointListGeometry.h"

#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <vector>

// The smooth curve of the curve objects: a cubic Bezier spline through a row of knots, with
// its path-data text, its sampled length and the bounds of its samples.
namespace SmoothCurve {

struct TCurve {
    std::vector<PointListGeometry::TCubicSegment> Segments;
    // One line per segment; only the first begins with the move part.
    QString PathText;
    double Length = 0;
    // Bounds of the sampled points, widened from (9999, 9999, 0, 0).
    TBoundsF Bounds{9999, 9999, 0, 0};
};

// The curve through the knots in order; empty for fewer than two knots.
TCurve Through(const std::vector<QPointF> &knots);

// The curve's segments as one drawable path (non-zero winding fill).
QPainterPath PathOf(const TCurve &curve);

// The bounds of the curve's samples; a null rectangle for a curve without segments.
QRectF BoundsOf(const TCurve &curve);

// What a curve object measures along its points: the curve's length with three or more
// points, the straight distance between two, 0 with fewer.
double MeasuredLength(const TCurve &curve, const std::vector<QPointF> &points);

} // namespace SmoothCurve
