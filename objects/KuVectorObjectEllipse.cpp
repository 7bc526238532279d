#include "objects/KuVectorObjectEllipse.h"

#include "platform/Translation.h"

#include <QPainter>

#include <cmath>
#include <numbers>

TKuVectorObjectEllipse::TKuVectorObjectEllipse(TKuVectorDraw *vectorDraw, TPointD point1,
                                               TPointD point2, TPointD point3, TPointD point4,
                                               TPointD rotationPoint, bool creating)
    : TKuVectorObjectRectangleBase(vectorDraw, point1, point2, point3, point4, rotationPoint,
                                   creating)
{
    CreateValueList();
    Update(nullptr); // the label needs this class's area
}

void TKuVectorObjectEllipse::CreateValueList()
{
    const QString diameter = _("Diameter");
    const QString centre = _("Center");
    ValueList.Clear();
    ValueList.Add("Area", Details(_("Area"), ptFloat, putUnit2));
    ValueList.Add("Diameter_1", Details(diameter + QStringLiteral(" 1"), ptFloat, putUnit));
    ValueList.Add("Diameter_2", Details(diameter + QStringLiteral(" 2"), ptFloat, putUnit));
    ValueList.Add("Perimeter", Details(_("Perimeter"), ptFloat, putUnit));
    ValueList.Add("CenterX", Details(centre + QStringLiteral(" X"), ptFloat, putUnit));
    ValueList.Add("CenterY", Details(centre + QStringLiteral(" Y"), ptFloat, putUnit));
    ValueList.Add("Angle", Details(_("Angle"), ptFloat, putDegree));
}

double TKuVectorObjectEllipse::GetArea() const
{
    return (GetHeight() * 0.5) * (GetWidth() * std::numbers::pi / 2);
}

double TKuVectorObjectEllipse::GetPerimeter() const
{
    const double a = GetWidth() / 2;
    const double b = GetHeight() / 2;
    return 2 * std::numbers::pi * std::sqrt((a * a + b * b) * 0.5);
}

void TKuVectorObjectEllipse::Draw(QPainter &canvas, const TRectF &rect)
{
    DrawInscribedEllipse(canvas, rect);
    DrawLabel(canvas, rect);
}
