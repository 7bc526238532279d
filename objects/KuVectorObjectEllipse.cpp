#include "objects/KuVectorObjectEllipse.h"

#include <QPainter>

#include <algorithm>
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
    static const TKuPropertyList shared = [] {
        TKuPropertyList list;
        AddEntries(
            list, {"Area", "Diameter_1", "Diameter_2", "Perimeter", "CenterX", "CenterY", "Angle"});
        return list;
    }();
    ValueList = shared;
}

double TKuVectorObjectEllipse::GetArea() const
{
    return (GetHeight() * 0.5) * (GetWidth() * std::numbers::pi / 2);
}

// The exact length of the outline, 4a E(e) with the semi-major half-axis a and the
// eccentricity e; the root-mean-square of the half-axes is 7.6 % too long already at 5 : 1.
double TKuVectorObjectEllipse::GetPerimeter() const
{
    const double a = std::max(GetWidth(), GetHeight()) / 2;
    const double b = std::min(GetWidth(), GetHeight()) / 2;
    if (!(a > 0))
        return 0;
    const double ratio = b / a;
    const double eccentricity = std::sqrt(std::max(0.0, 1 - ratio * ratio));
    return 4 * a * std::comp_ellint_2(eccentricity);
}

void TKuVectorObjectEllipse::Draw(QPainter &canvas, const TRectF &rect)
{
    DrawInscribedEllipse(canvas, rect);
    DrawLabel(canvas, rect);
}
