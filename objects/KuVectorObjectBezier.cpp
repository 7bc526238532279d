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
    using PointListProperties::Details;
    ValueList.Clear();
    ValueList.Add("Length", Details(_("Length"), ptFloat, putUnit));
    ValueList.Add("Angle", Details(_("Angle"), ptFloat, putDegree));
}

void TKuVectorObjectBezier::CreatePropertyList()
{
    using namespace PointListProperties;
    PropertyList.Clear();
    AddLabelEntries(PropertyList);
    PropertyList.Add("Angle", Details(_("Angle"), ptFloat, putDegree));
    AddStrokeEntries(PropertyList);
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
    if (MarkerCount() >= 3)
        return m_curve.Length;
    if (MarkerCount() == 2) {
        const TPointD d = GetMarkerPoint(1) - GetMarkerPoint(0);
        return std::hypot(d.x(), d.y());
    }
    return 0;
}

TKuVectorObjectPolygonBase::TLabelValue TKuVectorObjectBezier::LabelValue()
{
    UpdateCurve();
    return {GetLength(), putUnit};
}

QRectF TKuVectorObjectBezier::DrawingExtent() const
{
    const QRectF box = TKuVectorObjectPolygonBase::DrawingExtent();
    if (m_curve.Segments.empty())
        return box;
    return box.united(
        QRectF(QPointF(m_curve.Left, m_curve.Top), QPointF(m_curve.Right, m_curve.Bottom)));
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
