#include "objects/KuVectorObjectAngle.h"

#include "objects/PointListGeometry.h"
#include "objects/PointListProperties.h"
#include "platform/Translation.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Direction of a leg for the arc: 360 more than the leg's direction, 360 for a leg of length 0.
double ArcDirection(TPointD vertex, TPointD end)
{
    return PointListGeometry::LegDirectionDegrees(vertex, end) + 360;
}

double HalfDistance(TPointD a, TPointD b)
{
    return 0.5 * std::hypot(b.x() - a.x(), b.y() - a.y());
}

} // namespace

TKuVectorObjectAngle::TKuVectorObjectAngle(TKuVectorDraw *vectorDraw, bool creating)
    : TKuVectorObjectPolygonBase(vectorDraw, creating)
{
    SetShowRotationMarker(false);
    CreateValueList();
    CreatePropertyList();
}

TKuVectorObjectAngle::TKuVectorObjectAngle(TKuVectorDraw *vectorDraw, TPointD first, TPointD second,
                                           bool creating)
    : TKuVectorObjectAngle(vectorDraw, creating)
{
    SetCreationPoint(0);
    MaxCreationPoints = 3;
    StartInteractiveCreation(first, second, creating);
}

void TKuVectorObjectAngle::CreateValueList()
{
    static const TKuPropertyList shared = [] {
        using PointListProperties::Details;
        TKuPropertyList list;
        list.Add("Angle", Details(_("Angle"), ptFloat, putDegree));
        return list;
    }();
    ValueList = shared;
}

void TKuVectorObjectAngle::CreatePropertyList()
{
    static const TKuPropertyList shared = [] {
        using namespace PointListProperties;
        const QString vertex = _("Angular Point");
        const QString point = _("Point");
        TKuPropertyList list;
        AddLabelEntries(list);
        AddStrokeEntries(list);
        list.Add("AngularPointX", Details(vertex + QStringLiteral(" X"), ptFloat, putUnit));
        list.Add("AngularPointY", Details(vertex + QStringLiteral(" Y"), ptFloat, putUnit));
        list.Add("Point1X", Details(point + QStringLiteral(" 1 X"), ptFloat, putUnit));
        list.Add("Point1Y", Details(point + QStringLiteral(" 1 Y"), ptFloat, putUnit));
        list.Add("Point2X", Details(point + QStringLiteral(" 2 X"), ptFloat, putUnit));
        list.Add("Point2Y", Details(point + QStringLiteral(" 2 Y"), ptFloat, putUnit));
        return list;
    }();
    PropertyList = shared;
}

double TKuVectorObjectAngle::GetAngle() const
{
    if (MarkerCount() < 3)
        return 0;
    return PointListGeometry::AngleBetweenLegs(GetMarkerPoint(0), GetMarkerPoint(1),
                                               GetMarkerPoint(2));
}

TKuVectorObjectAngle::TArc TKuVectorObjectAngle::GetArc() const
{
    TArc arc;
    if (MarkerCount() < 2)
        return arc;
    const TPointD first = GetMarkerPoint(0), vertex = GetMarkerPoint(1);
    const bool hasSecondLeg = MarkerCount() > 2;
    const TPointD second = hasSecondLeg ? GetMarkerPoint(2) : vertex;
    arc.Centre = MakePointF(ImageToLocal(vertex).x(), ImageToLocal(vertex).y());
    arc.Radius = static_cast<float>(
        std::min(HalfDistance(first, vertex), hasSecondLeg ? HalfDistance(vertex, second) : 0.0));
    arc.StartDegrees = ArcDirection(vertex, first);
    const double end = hasSecondLeg ? ArcDirection(vertex, second) : arc.StartDegrees;
    arc.SweepDegrees = end - arc.StartDegrees;
    if (arc.SweepDegrees < 0)
        arc.SweepDegrees += 360;
    return arc;
}

QRectF TKuVectorObjectAngle::DrawingExtent() const
{
    const TArc arc = GetArc();
    const QRectF circle(arc.Centre.x() - arc.Radius, arc.Centre.y() - arc.Radius, 2 * arc.Radius,
                        2 * arc.Radius);
    return TKuVectorObjectPolygonBase::DrawingExtent().united(circle);
}

void TKuVectorObjectAngle::Draw(QPainter &canvas)
{
    if (MarkerCount() < 2)
        return;
    const std::vector<TPointD> points = LocalPoints();
    for (std::size_t i = 1; i < points.size(); ++i)
        canvas.drawLine(points[i - 1], points[i]);
    const TArc arc = GetArc();
    if (arc.Radius > 0 && arc.SweepDegrees > 0) {
        // Qt counts angles counter-clockwise on the screen.
        const QRectF circle(arc.Centre.x() - arc.Radius, arc.Centre.y() - arc.Radius,
                            2 * arc.Radius, 2 * arc.Radius);
        QPainterPath path;
        path.arcMoveTo(circle, -arc.StartDegrees);
        path.arcTo(circle, -arc.StartDegrees, -arc.SweepDegrees);
        canvas.strokePath(path, canvas.pen());
    }
    DrawLabel(canvas);
}
