#pragma once

#include <algorithm>
#include <cstdint>

// A point on the integer grid to which the polygon outline snaps its coordinates. Coordinates
// stay below 2^28 in magnitude, so differences and their cross products are exact in 64 bits.
struct TIntPoint {
    std::int64_t X;
    std::int64_t Y;
    bool operator==(const TIntPoint &other) const = default;
};

struct TIntSegment {
    TIntPoint A;
    TIntPoint B;
};

// Twice the signed area of the triangle a, b, c: positive when c lies to the right of a -> b on
// the screen (y down), 0 when the three lie on one line.
inline std::int64_t Cross(const TIntPoint &a, const TIntPoint &b, const TIntPoint &c)
{
    return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
}

// Whether p lies in the box spanned by a and b (its edges included).
inline bool WithinBox(const TIntPoint &a, const TIntPoint &b, const TIntPoint &p)
{
    return std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) && std::min(a.Y, b.Y) <= p.Y &&
           p.Y <= std::max(a.Y, b.Y);
}

// Whether p lies on the closed segment a-b.
inline bool OnSegment(const TIntPoint &a, const TIntPoint &b, const TIntPoint &p)
{
    return Cross(a, b, p) == 0 && WithinBox(a, b, p);
}

inline int Sign(std::int64_t value)
{
    return (value > 0) - (value < 0);
}

// Whether the closed segments a-b and c-d have a point in common.
inline bool SegmentsMeet(const TIntPoint &a, const TIntPoint &b, const TIntPoint &c,
                         const TIntPoint &d)
{
    const int abc = Sign(Cross(a, b, c)), abd = Sign(Cross(a, b, d));
    const int cda = Sign(Cross(c, d, a)), cdb = Sign(Cross(c, d, b));
    if (abc * abd < 0 && cda * cdb < 0)
        return true;
    return (abc == 0 && WithinBox(a, b, c)) || (abd == 0 && WithinBox(a, b, d)) ||
           (cda == 0 && WithinBox(c, d, a)) || (cdb == 0 && WithinBox(c, d, b));
}
