#pragma once

#include "objects/PointListGeometry.h"

#include <QPainterPath>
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
    // Bounds of the sampled points, single precision, widened from (9999, 9999, 0, 0).
    float Left = 9999, Top = 9999, Right = 0, Bottom = 0;
};

// The curve through the knots in order; empty for fewer than two knots.
TCurve Through(const std::vector<QPointF> &knots);

// The curve's segments as one drawable path (non-zero winding fill).
QPainterPath PathOf(const TCurve &curve);

} // namespace SmoothCurve
