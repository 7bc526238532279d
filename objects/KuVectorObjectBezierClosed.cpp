#include "objects/KuVectorObjectBezierClosed.h"

#include "objects/PointListGeometry.h"
#include "objects/PointListProperties.h"
#include "platform/Translation.h"

#include <QPainter>

#include <cmath>

namespace {

// Chords of the flattened curve stay this close to it, in pixels.
constexpr double FlatteningTolerance = 0.05;
// Larger extents are not pictures but broken coordinates; they are counted as this large.
constexpr double LargestExtent = 1e15;

// Pixels of the bitmap side for an extent: rounded half up, in 64 bits.
std::int64_t BitmapSide(double extent)
{
    if (!(extent > 0))
        return 0;
    return static_cast<std::int64_t>(std::trunc(std::min(extent, LargestExtent) + 0.5));
}

} // namespace

TKuVectorObjectBezierClosed::TKuVectorObjectBezierClosed(TKuVectorDraw *vectorDraw, bool creating)
    : TKuVectorObjectPolygonBase(vectorDraw, creating)
{
    CreateValueList();
    CreatePropertyList();
}

TKuVectorObjectBezierClosed::TKuVectorObjectBezierClosed(TKuVectorDraw *vectorDraw, TPointD first,
                                                         TPointD second, bool creating)
    : TKuVectorObjectBezierClosed(vectorDraw, creating)
{
    StartInteractiveCreation(first, second, creating);
}

void TKuVectorObjectBezierClosed::CreateValueList()
{
    static const TKuPropertyList shared = [] {
        using PointListProperties::Details;
        TKuPropertyList list;
        list.Add("Area", Details(_("Area"), ptFloat, putUnit2));
        list.Add("Perimeter", Details(_("Perimeter"), ptFloat, putUnit));
        list.Add("Angle", Details(_("Angle"), ptFloat, putDegree));
        return list;
    }();
    ValueList = shared;
}

void TKuVectorObjectBezierClosed::CreatePropertyList()
{
    static const TKuPropertyList shared = [] {
        TKuPropertyList list;
        PointListProperties::AddTurnableEntries(list, true);
        return list;
    }();
    PropertyList = shared;
}

void TKuVectorObjectBezierClosed::UpdateCurve()
{
    m_curve = SmoothCurve::TCurve();
    PixelArea = 0;
    if (Markers.empty())
        return;
    std::vector<TPointD> knots = LocalPoints();
    knots.push_back(knots.front());
    m_curve = SmoothCurve::Through(knots);
    CountPixelArea();
}

void TKuVectorObjectBezierClosed::CountPixelArea()
{
    const TBoundsF &bounds = m_curve.Bounds;
    const double left = bounds.Left, top = bounds.Top;
    const std::int64_t width = BitmapSide(static_cast<double>(bounds.Right) - left);
    const std::int64_t height = BitmapSide(static_cast<double>(bounds.Bottom) - top);
    if (width <= 0 || height <= 0)
        return;
    const std::vector<QPointF> outline =
        PointListGeometry::FlattenCubicSegments(m_curve.Segments, FlatteningTolerance);
    PixelArea = PointListGeometry::CountCoveredArea(outline, left, top, width, height);
}

double TKuVectorObjectBezierClosed::GetPerimeter() const
{
    return SmoothCurve::MeasuredLength(m_curve, MarkerPoints());
}

TKuVectorObjectPolygonBase::TLabelValue TKuVectorObjectBezierClosed::LabelValue()
{
    UpdateCurve();
    return {GetArea(), putUnit2};
}

QRectF TKuVectorObjectBezierClosed::DrawingExtent() const
{
    return TKuVectorObjectPolygonBase::DrawingExtent().united(SmoothCurve::BoundsOf(m_curve));
}

void TKuVectorObjectBezierClosed::Draw(QPainter &canvas)
{
    if (MarkerCount() >= 3) {
        const QPainterPath path = SmoothCurve::PathOf(m_curve);
        if (FillColor > 0x00FFFFFFu)
            canvas.fillPath(path, canvas.brush());
        canvas.strokePath(path, canvas.pen());
        DrawLabel(canvas);
    } else if (MarkerCount() == 2) {
        canvas.drawLine(ImageToLocal(GetMarkerPoint(0)), ImageToLocal(GetMarkerPoint(1)));
    }
}
