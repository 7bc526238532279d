#pragma once

#include "geometry/IntPoint.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The corners on an integer grid: a power of two times the coordinates, the largest of them
// between 2^26 and 2^27 grid steps from the origin, so that a step is at most 2^-26 of the
// largest coordinate. Scaling by a power of two is exact; crossings found on the grid are off
// by at most half a step.
class TGridScale {
public:
    // False when nothing is to be scaled (all corners at the origin) or when the box of the
    // corners is too large for its area to be a finite double.
    bool Fit(const std::vector<double> &xs, const std::vector<double> &ys)
    {
        const auto [minX, maxX] = std::minmax_element(xs.begin(), xs.end());
        const auto [minY, maxY] = std::minmax_element(ys.begin(), ys.end());
        if (!std::isfinite((*maxX - *minX) * (*maxY - *minY)))
            return false;
        const double largest = std::max({-*minX, *maxX, -*minY, *maxY});
        if (largest == 0.0)
            return false;
        int exponent = 0;
        std::frexp(largest, &exponent);
        Exponent = 27 - exponent;
        return true;
    }

    TIntPoint ToGrid(double x, double y) const
    {
        return {std::llround(std::ldexp(x, Exponent)), std::llround(std::ldexp(y, Exponent))};
    }

    double FromGrid(std::int64_t value) const
    {
        return std::ldexp(static_cast<double>(value), -Exponent);
    }

private:
    int Exponent = 0;
};
