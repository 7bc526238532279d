#include "io/KUGraphObjectLine.h"

#include <algorithm>

TKUGraphObjectLine::TKUGraphObjectLine(const QString &layerName, const QString &blockName,
                                       double x1, double y1, double x2, double y2)
    : TKUGraphObject(layerName, blockName), x1(x1), y1(y1), x2(x2), y2(y2)
{
    SetTypeName("Line");
}

void TKUGraphObjectLine::GetMin(double &x, double &y) const
{
    x = std::min(x1, x2);
    y = std::min(y1, y2);
}

void TKUGraphObjectLine::GetMax(double &x, double &y) const
{
    x = std::max(x1, x2);
    y = std::max(y1, y2);
}

void TKUGraphObjectLine::Transform()
{
    if (Transformed())
        return;
    PlacePoint(x1, y1);
    PlacePoint(x2, y2);
    MarkTransformed();
}
