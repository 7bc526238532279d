#pragma once

#include "geometry/IntPoint.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The corners on an integer grid over their own box: the step is the power of two that spans the
// longer side of the box in fewer than 2^62 steps, the origin the box's lower corner rounded down
// to a multiple of the step. Grid coordinates lie in [0, 2^62]. A coordinate whose own precision
// is no finer than the step (any coordinate down to about a thousandth of the size of the box)
// lands on the grid exactly, so that the grid polygon is the polygon itself wherever it lies.
class TGridScale {
public:
    // False when the box of the corners has no extent, or none that is finite with a finite area.
    bool Fit(const std::vector<double> &xs, const std::vector<double> &ys)
    {
        const auto [minX, maxX] = std::minmax_element(xs.begin(), xs.end());
        const auto [minY, maxY] = std::minmax_element(ys.begin(), ys.end());
        const double width = *maxX - *minX, height = *maxY - *minY;
        if (!std::isfinite(width * height) || std::max(width, height) == 0.0)
            return false;
        int exponent = 0;
        std::frexp(std::max(width, height), &exponent);
        Exponent = exponent - GridBits;
        OriginX = std::ldexp(std::floor(std::ldexp(*minX, -Exponent)), Exponent);
        OriginY = std::ldexp(std::floor(std::ldexp(*minY, -Exponent)), Exponent);
        return std::isfinite(OriginX) && std::isfinite(OriginY);
    }

    TIntPoint ToGrid(double x, double y) const
    {
        return {std::llround(std::ldexp(x - OriginX, -Exponent)),
                std::llround(std::ldexp(y - OriginY, -Exponent))};
    }

    double XFromGrid(long double gridX) const
    {
        return static_cast<double>(OriginX + std::ldexp(gridX, Exponent));
    }
    double YFromGrid(long double gridY) const
    {
        return static_cast<double>(OriginY + std::ldexp(gridY, Exponent));
    }

    static constexpr int GridBits = 62;

private:
    int Exponent = 0;
    double OriginX = 0.0;
    double OriginY = 0.0;
};
