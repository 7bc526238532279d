#include "io/KUGraphObjectCircle.h"

TKUGraphObjectCircle::TKUGraphObjectCircle(const QString &layerName, const QString &blockName,
                                           double cx, double cy, double r)
    : TKUGraphObject(layerName, blockName), cx(cx), cy(cy), r(r)
{
    SetTypeName("Circle");
}

void TKUGraphObjectCircle::GetMin(double &x, double &y) const
{
    x = cx - r;
    y = cy - r;
}

void TKUGraphObjectCircle::GetMax(double &x, double &y) const
{
    x = cx + r;
    y = cy + r;
}

void TKUGraphObjectCircle::Transform()
{
    if (Transformed())
        return;
    PlacePoint(cx, cy);
    MarkTransformed();
}
