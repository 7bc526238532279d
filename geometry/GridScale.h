#pragma once

#include "geometry/IntPoint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// The corners on an integer grid over their own box: the step is the power of two that spans the
// longer side of the box in fewer than 2^62 steps, the origin the box's lower corner rounded down
// to a multiple of the step. Grid coordinates lie in [0, 2^62 + 1]. A coordinate whose own
// precision is no finer than the step (any coordinate down to about a thousandth of the size of
// the box) lands on the grid exactly, so that the grid polygon is the polygon itself wherever it
// lies.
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
        // Coordinates more than 2^120 steps from 0 belong to a box too small for its place to
        // hold any area a double can tell.
        const double reach = std::ldexp(1.0, 120 + Exponent);
        if (std::max({-*minX, *maxX, -*minY, *maxY}) >= reach)
            return false;
        OriginX = Steps(*minX, true);
        OriginY = Steps(*minY, true);
        return true;
    }

    TIntPoint ToGrid(double x, double y) const
    {
        return {static_cast<std::int64_t>(Steps(x, false) - OriginX),
                static_cast<std::int64_t>(Steps(y, false) - OriginY)};
    }

    double XFromGrid(long double gridX) const { return FromGrid(OriginX, gridX); }
    double YFromGrid(long double gridY) const { return FromGrid(OriginY, gridY); }

    static constexpr int GridBits = 62;

private:
    // The value in steps, exact: rounded down, or to the nearest step (halves away from 0).
    __int128 Steps(double value, bool down) const
    {
        int exponent = 0;
        const double fraction = std::frexp(value, &exponent);
        // value = mantissa * 2^shift steps, the mantissa an integer below 2^53.
        const __int128 mantissa = static_cast<std::int64_t>(std::ldexp(fraction, 53));
        const int shift = exponent - 53 - Exponent;
        if (shift >= 0)
            return mantissa << shift;
        if (shift < -60)
            return down && mantissa < 0 ? -1 : 0;
        const __int128 unit = static_cast<__int128>(1) << -shift;
        if (down)
            return mantissa >= 0 ? mantissa / unit : -((-mantissa + unit - 1) / unit);
        const __int128 half = unit / 2;
        return mantissa >= 0 ? (mantissa + half) / unit : -((-mantissa + half) / unit);
    }

    double FromGrid(__int128 origin, long double grid) const
    {
        return static_cast<double>(
            std::ldexp(static_cast<long double>(origin) + grid, Exponent));
    }

    int Exponent = 0;
    __int128 OriginX = 0;
    __int128 OriginY = 0;
};
