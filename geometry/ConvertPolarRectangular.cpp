#include "geometry/ConvertPolarRectangular.h"

#include <cmath>

TPolarCoordinates RectangularToPolar(double x, double y)
{
    return {std::sqrt(x * x + y * y), std::atan2(y, x)};
}

TRectangularCoordinates PolarToRectangular(double radius, double angle)
{
    return {radius * std::cos(angle), radius * std::sin(angle)};
}
