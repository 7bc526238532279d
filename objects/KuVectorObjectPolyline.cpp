#include "objects/KuVectorObjectPolyline.h"

#include "objects/PointListGeometry.h"
#include "objects/PointListProperties.h"
#include "platform/Translation.h"

#include <QPainter>

TKuVectorObjectPolyline::TKuVectorObjectPolyline(TKuVectorDraw *vectorDraw, bool creating)
    : TKuVectorObjectPolygonBase(vectorDraw, creating)
{
    CreateValueList();
    CreatePropertyList();
}

TKuVectorObjectPolyline::TKuVectorObjectPolyline(TKuVectorDraw *vectorDraw, TPointD first,
                                                 TPointD second, bool creating)
    : TKuVectorObjectPolyline(vectorDraw, creating)
{
    StartInteractiveCreation(first, second, creating);
}

void TKuVectorObjectPolyline::CreateValueList()
{
    static const TKuPropertyList shared = [] {
        TKuPropertyList list;
        PointListProperties::AddLengthAndAngle(list);
        return list;
    }();
    ValueList = shared;
}

void TKuVectorObjectPolyline::CreatePropertyList()
{
    static const TKuPropertyList shared = [] {
        TKuPropertyList list;
        PointListProperties::AddTurnableEntries(list, false);
        return list;
    }();
    PropertyList = shared;
}

double TKuVectorObjectPolyline::GetLength() const
{
    return PointListGeometry::OpenLength(MarkerPoints());
}

void TKuVectorObjectPolyline::Draw(QPainter &canvas)
{
    const std::vector<TPointD> points = LocalPoints();
    for (std::size_t i = 1; i < points.size(); ++i)
        canvas.drawLine(points[i - 1], points[i]);
    DrawLabel(canvas);
}
