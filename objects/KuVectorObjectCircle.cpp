#include "objects/KuVectorObjectCircle.h"

#include "objects/PointListProperties.h"
#include "platform/Translation.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

using PointListProperties::Details;

TKuVectorObjectCircle::TKuVectorObjectCircle(TKuVectorDraw *vectorDraw, TPointD point1,
                                             TPointD point2, TPointD point3, TPointD point4,
                                             TPointD rotationPoint, bool creating)
    : TKuVectorObjectRectangleBase(vectorDraw, point1, point2, point3, point4, rotationPoint,
                                   creating)
{
    Regular = true;
    SetShowRotationMarker(false); // updates the label with this class's area
    CreateValueList();
    CreatePropertyList();
}

void TKuVectorObjectCircle::CreateValueList()
{
    static const TKuPropertyList shared = [] {
        TKuPropertyList list;
        AddEntries(list, {"Area", "Radius", "Perimeter", "CenterX", "CenterY"});
        return list;
    }();
    ValueList = shared;
}

void TKuVectorObjectCircle::CreatePropertyList()
{
    static const TKuPropertyList shared = [] {
        TKuPropertyList list;
        AddEntries(list, {"Tag", "UserText", "ShowAutoText", "FontSize", "FontName"});
        // This list translates its centre captions as whole texts.
        list.Add("CenterX", Details(_("Center X"), ptFloat, putUnit));
        list.Add("CenterY", Details(_("Center Y"), ptFloat, putUnit));
        AddEntries(list, {"Radius", "Angle", "LineThickness", "StrokeColor", "FillColor"});
        AddCornerEntries(list);
        return list;
    }();
    PropertyList = shared;
}

double TKuVectorObjectCircle::GetArea() const
{
    const double w = GetWidth();
    return w * w * std::numbers::pi / 4;
}

double TKuVectorObjectCircle::GetPerimeter() const
{
    return GetWidth() * std::numbers::pi;
}

void TKuVectorObjectCircle::SetRadius(double value)
{
    if (!std::isfinite(value))
        return;
    const double diameter = std::max(2 * value, 1.0);
    Resize(diameter, diameter);
}

void TKuVectorObjectCircle::Draw(QPainter &canvas, const TRectF &rect)
{
    DrawInscribedEllipse(canvas, rect);
    DrawLabel(canvas, rect);
}
