#pragma once

#include "geometry/IntPoint.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

// A polygon edge on the grid, from the end the sweep meets first (Before) to the other.
struct TSweepSegment {
    TIntPoint A;
    TIntPoint B;
    // +1 when the polygon runs along the edge from A to B, -1 when from B to A.
    int Direction;
};

// A point where edges meet: a grid point (a corner) or the crossing of the insides of two
// segments. X and Y are its grid coordinates rounded to doubles: within GridPointError of the
// corner for a grid point, within CrossingError of the exact rational value for a crossing.
struct TArrangementPoint {
    static constexpr std::uint32_t NoSegment = std::numeric_limits<std::uint32_t>::max();

    double X;
    double Y;
    // A grid point: the first corner there, Second is NoSegment. A crossing: its two segments.
    std::uint32_t First;
    std::uint32_t Second;

    bool IsCrossing() const { return Second != NoSegment; }
};

// Exact predicates on the points of the segments' arrangement. Each is first tried on the
// floating-point coordinates with a bound on their error and falls back to exact integer
// arithmetic only when that cannot decide.
class TExactGeometry {
public:
    // Grid coordinates stay within [0, 2^62]: a grid point rounded to doubles is off by at most
    // half a double's ulp there, a crossing computed in doubles from exact integers by less
    // than this many grid steps.
    static constexpr double GridPointError = 512.0;
    static constexpr double CrossingError = 8192.0;

    TExactGeometry(const std::vector<TIntPoint> &corners, const std::vector<TSweepSegment> &segments)
        : Corners(corners), Segments(segments)
    {
    }

    TArrangementPoint CornerPoint(std::uint32_t corner) const
    {
        const TIntPoint &p = Corners[corner];
        return {static_cast<double>(p.X), static_cast<double>(p.Y), corner,
                TArrangementPoint::NoSegment};
    }

    // The corner of a grid point.
    const TIntPoint &GridPoint(const TArrangementPoint &p) const { return Corners[p.First]; }

    // A crossing's grid coordinates to within a grid step.
    std::pair<long double, long double> PreciseCrossing(const TArrangementPoint &p) const;

    // Whether the insides of the two segments cross at a single point.
    bool InsidesCross(std::uint32_t s, std::uint32_t t) const
    {
        const TSweepSegment &a = Segments[s], &b = Segments[t];
        return Sign(Cross(a.A, a.B, b.A)) * Sign(Cross(a.A, a.B, b.B)) < 0 &&
               Sign(Cross(b.A, b.B, a.A)) * Sign(Cross(b.A, b.B, a.B)) < 0;
    }

    // The crossing of segments s and t, whose insides cross.
    TArrangementPoint Crossing(std::uint32_t s, std::uint32_t t) const;

    // -1, 0 or +1 as p comes before, at or after q in the order of Before.
    int Compare(const TArrangementPoint &p, const TArrangementPoint &q) const
    {
        if (SameCrossing(p, q))
            return 0;
        const int byX = CompareCoordinate(p, q, true);
        return byX != 0 ? byX : CompareCoordinate(p, q, false);
    }

    // -1, 0 or +1 as p's y is smaller than, equal to or larger than q's.
    int CompareY(const TArrangementPoint &p, const TArrangementPoint &q) const
    {
        return CompareCoordinate(p, q, false);
    }

    // The sign of Cross(s.A, s.B, p).
    int Side(std::uint32_t s, const TArrangementPoint &p) const
    {
        const TSweepSegment &segment = Segments[s];
        if (!p.IsCrossing())
            return Sign(Cross(segment.A, segment.B, GridPoint(p)));
        if (s == p.First || s == p.Second)
            return 0;
        const double dx = static_cast<double>(segment.B.X - segment.A.X);
        const double dy = static_cast<double>(segment.B.Y - segment.A.Y);
        const double along = dx * (p.Y - static_cast<double>(segment.A.Y));
        const double across = dy * (p.X - static_cast<double>(segment.A.X));
        const double value = along - across;
        const double bound = (std::abs(dx) + std::abs(dy)) * (CrossingError + GridPointError) +
                             RoundingBound * (std::abs(along) + std::abs(across));
        if (value > bound)
            return 1;
        if (value < -bound)
            return -1;
        return ExactSide(segment, p);
    }

private:
    // Relative error of the few double operations in Side, generously.
    static constexpr double RoundingBound = 8.0 * std::numeric_limits<double>::epsilon();

    static bool SameCrossing(const TArrangementPoint &p, const TArrangementPoint &q)
    {
        return p.IsCrossing() && ((p.First == q.First && p.Second == q.Second) ||
                                  (p.First == q.Second && p.Second == q.First));
    }

    int CompareCoordinate(const TArrangementPoint &p, const TArrangementPoint &q, bool x) const
    {
        if (!p.IsCrossing() && !q.IsCrossing()) {
            const TIntPoint &a = GridPoint(p), &b = GridPoint(q);
            return x ? Sign(a.X - b.X) : Sign(a.Y - b.Y);
        }
        const double a = x ? p.X : p.Y, b = x ? q.X : q.Y;
        const double error = CrossingError + GridPointError;
        if (a < b - error)
            return -1;
        if (a > b + error)
            return 1;
        return ExactCompareCoordinate(p, q, x);
    }

    int ExactCompareCoordinate(const TArrangementPoint &p, const TArrangementPoint &q,
                               bool x) const;
    int ExactSide(const TSweepSegment &segment, const TArrangementPoint &p) const;

    const std::vector<TIntPoint> &Corners;
    const std::vector<TSweepSegment> &Segments;
};
