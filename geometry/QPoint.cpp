#include "geometry/QPoint.h"

#include <cmath>

TQPoint::TQPoint(std::int32_t x, std::int32_t y, std::int32_t x0, std::int32_t y0) : X(x), Y(y)
{
    X0 = x0;
    Y0 = y0;
}

TQPoint::TQPoint(const TQObject &source)
{
    Assign(source, false);
}

void TQPoint::Assign(const TQObject &source, bool dataOnly)
{
    TQDataObject::Assign(source, dataOnly);
    if (const auto *point = dynamic_cast<const TQPoint *>(&source)) {
        X = point->X;
        Y = point->Y;
        Tag = point->Tag;
    }
}

// 32-bit sums that wrap around instead of overflowing.
void TQPoint::GetExtent(int &x, int &y) const
{
    x = static_cast<std::int32_t>(static_cast<std::uint32_t>(X0) + static_cast<std::uint32_t>(X));
    y = static_cast<std::int32_t>(static_cast<std::uint32_t>(Y0) + static_cast<std::uint32_t>(Y));
}

double TQPoint::DistanceTo(const TQPoint &other) const
{
    return PointDistance(X, Y, other.X, other.Y);
}

double SquaredDistance(double x1, double y1, double x2, double y2)
{
    return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
}

double PointDistance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    return std::sqrt(dx * dx + dy * dy);
}
