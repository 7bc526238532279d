#pragma once

#include <cstdint>

// A point on the integer grid of the polygon outline. Coordinates lie in [0, 2^62], so that
// differences and their cross products are exact in 128 bits.
struct TIntPoint {
    std::int64_t X;
    std::int64_t Y;
    bool operator==(const TIntPoint &other) const = default;
};

// Left to right, top to bottom among equals: the order in which the sweep meets points.
inline bool Before(const TIntPoint &a, const TIntPoint &b)
{
    return a.X < b.X || (a.X == b.X && a.Y < b.Y);
}

// The cross product of the directions (aX, aY) and (bX, bY): positive when b turns clockwise on
// the screen (y down) from a, 0 when they are parallel.
inline __int128 CrossOfDirections(std::int64_t aX, std::int64_t aY, std::int64_t bX,
                                  std::int64_t bY)
{
    return static_cast<__int128>(aX) * bY - static_cast<__int128>(aY) * bX;
}

// Twice the signed area of the triangle a, b, c: positive when c lies to the right of a -> b on
// the screen (y down), 0 when the three lie on one line.
inline __int128 Cross(const TIntPoint &a, const TIntPoint &b, const TIntPoint &c)
{
    return CrossOfDirections(b.X - a.X, b.Y - a.Y, c.X - a.X, c.Y - a.Y);
}

template <typename T> int Sign(T value)
{
    return (value > 0) - (value < 0);
}
