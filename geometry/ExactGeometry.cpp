#include "geometry/ExactGeometry.h"

#include "geometry/WideInt.h"

namespace {

// A point as (X / W, Y / W) with W > 0: below 2^190 for X and Y, 2^127 for W.
struct THomogeneous {
    TWideInt X;
    TWideInt Y;
    TWideInt W;
};

// Where a-b crosses c-d: at a + (b - a) * t, t = atA / (atA - atB) with atA, atB the cross
// products of c-d with a and b.
struct TCrossingParameter {
    __int128 Numerator;
    __int128 Denominator;
};

TCrossingParameter ParameterOfCrossing(const TSweepSegment &ab, const TSweepSegment &cd)
{
    const __int128 atA = Cross(cd.A, cd.B, ab.A), atB = Cross(cd.A, cd.B, ab.B);
    const __int128 denominator = atA - atB;
    return denominator < 0 ? TCrossingParameter{-atA, -denominator}
                           : TCrossingParameter{atA, denominator};
}

} // namespace

TArrangementPoint TExactGeometry::Crossing(std::uint32_t s, std::uint32_t t) const
{
    const TSweepSegment &ab = Segments[s];
    const TCrossingParameter parameter = ParameterOfCrossing(ab, Segments[t]);
    const double along =
        static_cast<double>(parameter.Numerator) / static_cast<double>(parameter.Denominator);
    return {static_cast<double>(ab.A.X) + static_cast<double>(ab.B.X - ab.A.X) * along,
            static_cast<double>(ab.A.Y) + static_cast<double>(ab.B.Y - ab.A.Y) * along, s, t};
}

std::pair<long double, long double> TExactGeometry::PreciseCrossing(const TArrangementPoint &p) const
{
    const TSweepSegment &ab = Segments[p.First];
    const TCrossingParameter parameter = ParameterOfCrossing(ab, Segments[p.Second]);
    const long double along = static_cast<long double>(parameter.Numerator) /
                              static_cast<long double>(parameter.Denominator);
    return {static_cast<long double>(ab.A.X) + static_cast<long double>(ab.B.X - ab.A.X) * along,
            static_cast<long double>(ab.A.Y) + static_cast<long double>(ab.B.Y - ab.A.Y) * along};
}

namespace {

THomogeneous Exact(const TArrangementPoint &p, const std::vector<TIntPoint> &corners,
                   const std::vector<TSweepSegment> &segments)
{
    if (!p.IsCrossing()) {
        const TIntPoint &g = corners[p.First];
        return {TWideInt(g.X), TWideInt(g.Y), TWideInt(1)};
    }
    const TSweepSegment &ab = segments[p.First];
    const TCrossingParameter parameter = ParameterOfCrossing(ab, segments[p.Second]);
    const TWideInt numerator(parameter.Numerator), denominator(parameter.Denominator);
    return {TWideInt(ab.A.X) * denominator + TWideInt(ab.B.X - ab.A.X) * numerator,
            TWideInt(ab.A.Y) * denominator + TWideInt(ab.B.Y - ab.A.Y) * numerator, denominator};
}

} // namespace

int TExactGeometry::ExactCompareCoordinate(const TArrangementPoint &p, const TArrangementPoint &q,
                                           bool x) const
{
    const THomogeneous a = Exact(p, Corners, Segments), b = Exact(q, Corners, Segments);
    return ((x ? a.X : a.Y) * b.W - (x ? b.X : b.Y) * a.W).Sign();
}

int TExactGeometry::ExactSide(const TSweepSegment &segment, const TArrangementPoint &p) const
{
    const THomogeneous h = Exact(p, Corners, Segments);
    const TWideInt dx(segment.B.X - segment.A.X), dy(segment.B.Y - segment.A.Y);
    return (dx * (h.Y - TWideInt(segment.A.Y) * h.W) - dy * (h.X - TWideInt(segment.A.X) * h.W))
        .Sign();
}
