#include "objects/KuVectorObjectCircle.h"

#include "platform/Translation.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

TKuVectorObjectCircle::TKuVectorObjectCircle(TKuVectorDraw *vectorDraw, TPointD point1,
                                             TPointD point2, TPointD point3, TPointD point4,
                                             TPointD rotationPoint, bool creating)
    : TKuVectorObjectRectangleBase(vectorDraw, point1, point2, point3, point4, rotationPoint,
                                   creating)
{
    Regular = true;
    SetShowRotationMarker(false);
    CreateValueList();
    CreatePropertyList();
    Update(nullptr); // the label needs this class's area
}

void TKuVectorObjectCircle::CreateValueList()
{
    const QString centre = _("Center");
    ValueList.Clear();
    ValueList.Add("Area", Details(_("Area"), ptFloat, putUnit2));
    ValueList.Add("Radius", Details(_("Radius"), ptFloat, putUnit));
    ValueList.Add("Perimeter", Details(_("Perimeter"), ptFloat, putUnit));
    ValueList.Add("CenterX", Details(centre + QStringLiteral(" X"), ptFloat, putUnit));
    ValueList.Add("CenterY", Details(centre + QStringLiteral(" Y"), ptFloat, putUnit));
}

void TKuVectorObjectCircle::CreatePropertyList()
{
    const QString point = _("Point");
    PropertyList.Clear();
    PropertyList.Add("Tag", Details(_("Tag"), ptText, putNone));
    PropertyList.Add("UserText", Details(_("Text"), ptText, putNone));
    PropertyList.Add("ShowAutoText",
                     Details(_("Show Auto Text"), ptBool, putNone, TwoStateItems()));
    PropertyList.Add("FontSize", Details(_("Font Size"), ptFloat, putNone));
    PropertyList.Add("FontName", Details(_("Font Name"), ptFontName, putNone));
    PropertyList.Add("CenterX", Details(_("Center X"), ptFloat, putUnit));
    PropertyList.Add("CenterY", Details(_("Center Y"), ptFloat, putUnit));
    PropertyList.Add("Radius", Details(_("Radius"), ptFloat, putUnit));
    PropertyList.Add("Angle", Details(_("Angle"), ptFloat, putDegree));
    PropertyList.Add("LineThickness", Details(_("Line Thickness"), ptFloat, putNone));
    PropertyList.Add("StrokeColor", Details(_("Stroke Color"), ptColor, putNone));
    PropertyList.Add("FillColor", Details(_("Fill Color"), ptColor, putNone));
    for (int corner = 1; corner <= 4; ++corner) {
        const QString number = QString::number(corner);
        PropertyList.Add("Point" + number + "X",
                         Details(point + " " + number + " X", ptFloat, putUnit));
        PropertyList.Add("Point" + number + "Y",
                         Details(point + " " + number + " Y", ptFloat, putUnit));
    }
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
