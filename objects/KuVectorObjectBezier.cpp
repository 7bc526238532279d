#include "objects/KuVectorObjectBezier.h"

#include "objects/PointListProperties.h"
#include "platform/Translation.h"

#include <QPainter>

TKuVectorObjectBezier::TKuVectorObjectBezier(TKuVectorDraw *vectorDraw, bool creating)
    : TKuVectorObjectPolygonBase(vectorDraw, creating)
{
    CreateValueList();
    CreatePropertyList();
}

TKuVectorObjectBezier::TKuVectorObjectBezier(TKuVectorDraw *vectorDraw, TPointD first,
                                             TPointD second, bool creating)
    : TKuVectorObjectBezier(vectorDraw, creating)
{
    StartInteractiveCreation(first, second, creating);
}

void TKuVectorObjectBezier::CreateValueList()
{
    static const TKuPropertyList shared = [] {
        TKuPropertyList list;
        PointListProperties::AddLengthAndAngle(list);
        return list;
    }();
    ValueList = shared;
}

void TKuVectorObjectBezier::CreatePropertyList()
{
    static const TKuPropertyList shared = [] {
        TKuPropertyList list;
        PointListProperties::AddTurnableEntries(list, false);
        return list;
    }();
    PropertyList = shared;
}

void TKuVectorObjectBezier::UpdateCurve()
{
    m_curve = SmoothCurve::TCurve();
    if (MarkerCount() < 2)
        return;
    m_curve = SmoothCurve::Through(LocalPoints());
}

double TKuVectorObjectBezier::GetLength() const
{
    return SmoothCurve::MeasuredLength(m_curve, MarkerPoints());
}

TKuVectorObjectPolygonBase::TLabelValue TKuVectorObjectBezier::LabelValue()
{
    UpdateCurve();
    return {GetLength(), putUnit};
}

QRectF TKuVectorObjectBezier::DrawingExtent() const
{
    return TKuVectorObjectPolygonBase::DrawingExtent().united(SmoothCurve::BoundsOf(m_curve));
}

void TKuVectorObjectBezier::Draw(QPainter &canvas)
{
    if (MarkerCount() >= 3) {
        UpdateCurve();
        if (m_curve.Length > 0)
            canvas.strokePath(SmoothCurve::PathOf(m_curve), canvas.pen());
        DrawLabel(canvas);
    } else if (MarkerCount() == 2) {
        canvas.drawLine(ImageToLocal(GetMarkerPoint(0)), ImageToLocal(GetMarkerPoint(1)));
    }
}
