#include "objects/KuVectorObjectPolygon.h"

#include "objects/PointListGeometry.h"
#include "objects/PointListProperties.h"
#include "platform/Translation.h"

#include <QPainter>

TKuVectorObjectPolygon::TKuVectorObjectPolygon(TKuVectorDraw *vectorDraw, bool creating)
    : TKuVectorObjectPolygonBase(vectorDraw, creating)
{
    CreateValueList();
    CreatePropertyList();
}

TKuVectorObjectPolygon::TKuVectorObjectPolygon(TKuVectorDraw *vectorDraw, TPointD first,
                                               TPointD second, bool creating)
    : TKuVectorObjectPolygon(vectorDraw, creating)
{
    StartInteractiveCreation(first, second, creating);
}

void TKuVectorObjectPolygon::CreateValueList()
{
    static const TKuPropertyList shared = [] {
        using PointListProperties::Details;
        TKuPropertyList list;
        list.Add("Area", Details(_("Area"), ptFloat, putUnit2));
        list.Add("Perimeter", Details(_("Perimeter"), ptFloat, putUnit));
        list.Add("CornerCount", Details(_("Corners"), ptInteger, putNone));
        list.Add("Angle", Details(_("Angle"), ptFloat, putDegree));
        return list;
    }();
    ValueList = shared;
}

void TKuVectorObjectPolygon::CreatePropertyList()
{
    static const TKuPropertyList shared = [] {
        TKuPropertyList list;
        PointListProperties::AddTurnableEntries(list, true);
        return list;
    }();
    PropertyList = shared;
}

double TKuVectorObjectPolygon::GetArea() const
{
    return m_areaMemo.Area(MarkerPoints());
}

bool TKuVectorObjectPolygon::HasTooManyCrossings() const
{
    return m_areaMemo.Result(MarkerPoints()) == TOutlineResult::TooManyCrossings;
}

double TKuVectorObjectPolygon::GetPerimeter() const
{
    return PointListGeometry::ClosedPerimeter(MarkerPoints());
}

double TKuVectorObjectPolygon::GetShoelaceArea() const
{
    return PointListGeometry::ShoelaceArea(MarkerPoints());
}

void TKuVectorObjectPolygon::Draw(QPainter &canvas)
{
    const std::vector<TPointD> points = LocalPoints();
    const QPolygonF outline(QList<QPointF>(points.begin(), points.end()));
    const QPen pen = canvas.pen();
    if ((FillColor >> 24) != 0) {
        canvas.setPen(Qt::NoPen);
        canvas.drawPolygon(outline, Qt::WindingFill);
        canvas.setPen(pen);
    }
    canvas.setBrush(Qt::NoBrush);
    canvas.drawPolygon(outline);
    DrawLabel(canvas);
}
