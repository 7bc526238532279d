#include "geometry/SimplePolygon.h"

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

} // namespace

bool IsSimplePolygon(const std::vector<TIntPoint> &corners)
{
    const std::size_t n = corners.size();
    if (n < 3 || !CornersTurnCleanly(corners))
        return false;
    TSegmentGrid grid = GridOf(corners);
    auto end = [&](std::size_t edge) { return corners[(edge + 1) % n]; };
    for (std::size_t i = 0; i < n; ++i)
        grid.Insert(static_cast<int>(i), corners[i].X, corners[i].Y, end(i).X, end(i).Y);
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i + 2 < n; ++i) {
        candidates.clear();
        grid.Collect(corners[i].X, corners[i].Y, end(i).X, end(i).Y, static_cast<int>(i) + 1,
                     candidates);
        for (const std::size_t j : candidates) {
            const bool neighbours = i == 0 && j == n - 1;
            if (!neighbours && SegmentsMeet(corners[i], end(i), corners[j], end(j)))
                return false;
        }
    }
    return true;
}
