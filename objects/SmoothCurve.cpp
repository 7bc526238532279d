#include "objects/SmoothCurve.h"

#include "geometry/BezierUtils.h"

#include <cmath>

namespace SmoothCurve {

TCurve Through(const std::vector<QPointF> &knots)
{
    TCurve curve;
    const int count = static_cast<int>(knots.size());
    if (count < 2)
        return curve;
    std::vector<double> xs, ys;
    xs.reserve(knots.size());
    ys.reserve(knots.size());
    for (const QPointF &knot : knots) {
        xs.push_back(knot.x());
        ys.push_back(knot.y());
    }
    std::vector<double> firstX(count - 1), secondX(count - 1), firstY(count - 1),
        secondY(count - 1);
    CalcSmoothControlPoints(xs.data(), count, firstX.data(), secondX.data());
    CalcSmoothControlPoints(ys.data(), count, firstY.data(), secondY.data());

    std::string path;
    curve.Segments.reserve(knots.size() - 1);
    for (int i = 0; i + 1 < count; ++i) {
        const double x0 = xs[i], y0 = ys[i], x3 = xs[i + 1], y3 = ys[i + 1];
        path += BezierSegmentToPathData(x0, y0, firstX[i], firstY[i], secondX[i], secondY[i], x3,
                                        y3, i == 0);
        path += '\n';
        curve.Length += GetBezierSegmentLength(x0, y0, firstX[i], firstY[i], secondX[i], secondY[i],
                                               x3, y3, curve.Bounds);
        curve.Segments.push_back(
            {{x0, y0}, {firstX[i], firstY[i]}, {secondX[i], secondY[i]}, {x3, y3}});
    }
    curve.PathText = QString::fromStdString(path);
    return curve;
}

QPainterPath PathOf(const TCurve &curve)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (curve.Segments.empty())
        return path;
    path.moveTo(curve.Segments.front().p0);
    for (const PointListGeometry::TCubicSegment &s : curve.Segments)
        path.cubicTo(s.p1, s.p2, s.p3);
    return path;
}

QRectF BoundsOf(const TCurve &curve)
{
    if (curve.Segments.empty())
        return QRectF();
    const TBoundsF &b = curve.Bounds;
    return QRectF(QPointF(b.Left, b.Top), QPointF(b.Right, b.Bottom));
}

double MeasuredLength(const TCurve &curve, const std::vector<QPointF> &points)
{
    if (points.size() >= 3)
        return curve.Length;
    if (points.size() == 2)
        return std::hypot(points[1].x() - points[0].x(), points[1].y() - points[0].y());
    return 0;
}

} // namespace SmoothCurve
