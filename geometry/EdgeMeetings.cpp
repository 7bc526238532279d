#include "geometry/EdgeMeetings.h"

#include "geometry/SegmentGrid.h"

#include <algorithm>

namespace {

// Neighbours differ and no corner sends the path straight back along the edge it came by.
bool CornersTurnCleanly(const std::vector<TIntPoint> &corners)
{
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const TIntPoint &before = corners[(i + n - 1) % n], &at = corners[i];
        const TIntPoint &after = corners[(i + 1) % n];
        if (at == after)
            return false;
        const std::int64_t along =
            (before.X - at.X) * (after.X - at.X) + (before.Y - at.Y) * (after.Y - at.Y);
        if (Cross(before, at, after) == 0 && along > 0)
            return false;
    }
    return true;
}

TSegmentGrid GridOf(const std::vector<TIntPoint> &corners)
{
    double minX = corners[0].X, maxX = minX, minY = corners[0].Y, maxY = minY;
    for (const TIntPoint &p : corners) {
        minX = std::min(minX, static_cast<double>(p.X));
        maxX = std::max(maxX, static_cast<double>(p.X));
        minY = std::min(minY, static_cast<double>(p.Y));
        maxY = std::max(maxY, static_cast<double>(p.Y));
    }
    return TSegmentGrid(minX, minY, maxX, maxY, corners.size(), 0.5);
}

// numerator / denominator rounded to the nearest integer, halves away from zero.
std::int64_t RoundedQuotient(__int128 numerator, __int128 denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const __int128 half = denominator / 2;
    const __int128 quotient =
        numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator);
    return static_cast<std::int64_t>(quotient);
}

// The grid point nearest to where a-b crosses c-d (their insides cross).
TIntPoint CrossingPoint(const TIntPoint &a, const TIntPoint &b, const TIntPoint &c,
                        const TIntPoint &d)
{
    const __int128 atA = Cross(c, d, a), atB = Cross(c, d, b);
    const __int128 denominator = atA - atB;
    return {a.X + RoundedQuotient(atA * (b.X - a.X), denominator),
            a.Y + RoundedQuotient(atA * (b.Y - a.Y), denominator)};
}

} // namespace

// Whether the insides of a-b and c-d cross at a single point.
bool InsidesCross(const TIntPoint &a, const TIntPoint &b, const TIntPoint &c, const TIntPoint &d)
{
    return Sign(Cross(a, b, c)) * Sign(Cross(a, b, d)) < 0 &&
           Sign(Cross(c, d, a)) * Sign(Cross(c, d, b)) < 0;
}

TEdgeMeetings FindEdgeMeetings(const std::vector<TIntPoint> &corners, std::size_t crossingLimit)
{
    TEdgeMeetings meetings;
    const std::size_t n = corners.size();
    if (n < 3)
        return meetings;
    meetings.Simple = CornersTurnCleanly(corners);
    TSegmentGrid grid = GridOf(corners);
    auto end = [&](std::size_t edge) { return corners[(edge + 1) % n]; };
    for (std::size_t i = 0; i < n; ++i)
        grid.Insert(static_cast<int>(i), corners[i].X, corners[i].Y, end(i).X, end(i).Y);
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i + 2 < n; ++i) {
        candidates.clear();
        grid.Collect(corners[i].X, corners[i].Y, end(i).X, end(i).Y, static_cast<int>(i) + 1,
                     candidates);
        std::sort(candidates.begin(), candidates.end());
        for (const std::size_t j : candidates) {
            if ((i == 0 && j == n - 1) || !SegmentsMeet(corners[i], end(i), corners[j], end(j)))
                continue;
            meetings.Simple = false;
            if (InsidesCross(corners[i], end(i), corners[j], end(j)))
                meetings.Crossings.emplace_back(i, j);
            if (meetings.Crossings.size() > crossingLimit) {
                meetings.TooMany = true;
                return meetings;
            }
        }
    }
    return meetings;
}

TGridRing WithCrossingsInserted(const std::vector<TIntPoint> &corners,
                                const std::vector<std::pair<std::size_t, std::size_t>> &crossings)
{
    const std::size_t n = corners.size();
    auto end = [&](std::size_t edge) { return corners[(edge + 1) % n]; };
    std::vector<std::vector<TIntPoint>> onEdge(n);
    for (const auto &[i, j] : crossings) {
        const TIntPoint at = CrossingPoint(corners[i], end(i), corners[j], end(j));
        onEdge[i].push_back(at);
        onEdge[j].push_back(at);
    }
    TGridRing ring;
    ring.Points.reserve(n + 2 * crossings.size());
    ring.Lines.reserve(n + 2 * crossings.size());
    for (std::size_t i = 0; i < n; ++i) {
        const TIntPoint &a = corners[i], &b = end(i);
        ring.Points.push_back(a);
        ring.Lines.push_back({a, b});
        auto along = [&](const TIntPoint &p) {
            return (p.X - a.X) * (b.X - a.X) + (p.Y - a.Y) * (b.Y - a.Y);
        };
        std::sort(onEdge[i].begin(), onEdge[i].end(),
                  [&](const TIntPoint &p, const TIntPoint &q) { return along(p) < along(q); });
        for (const TIntPoint &p : onEdge[i])
            if (!(p == ring.Points.back()) && !(p == b)) {
                ring.Points.push_back(p);
                ring.Lines.push_back({a, b});
            }
    }
    return ring;
}
