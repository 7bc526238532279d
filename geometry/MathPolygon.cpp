#include "geometry/MathPolygon.h"

#include "geometry/EdgeArrangement.h"
#include "geometry/ExactProductSum.h"
#include "geometry/GridScale.h"
#include "geometry/IntPoint.h"
#include "geometry/OuterBoundary.h"
#include "geometry/OutlineCrossingBudget.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsUsableInput(const std::vector<double> &xs, const std::vector<double> &ys)
{
    if (xs.size() != ys.size() || xs.empty())
        return false;
    for (size_t i = 0; i < xs.size(); ++i)
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i]))
            return false;
    return true;
}

// PolygonArea of n corners.
double AreaOf(const double *xs, const double *ys, size_t n)
{
    double sum = 0.0;
    for (size_t i = 0, p = n - 1; i < n; p = i++)
        sum += (xs[p] + xs[i]) * (ys[p] - ys[i]);
    return 0.5 * sum;
}

// A simple polygon is its own outline: its corners from the leftmost (the first of equals),
// counterclockwise on the screen, back to that corner.
void AppendCornerCycle(const std::vector<double> &xs, const std::vector<double> &ys, bool clockwise,
                       std::vector<double> &outXs, std::vector<double> &outYs)
{
    const size_t n = xs.size();
    const size_t start = static_cast<size_t>(std::min_element(xs.begin(), xs.end()) - xs.begin());
    for (size_t k = 0; k <= n; ++k) {
        const size_t i = clockwise ? (start + n - k % n) % n : (start + k) % n;
        outXs.push_back(xs[i]);
        outYs.push_back(ys[i]);
    }
}

// Writes the boundaries as one outline in picture coordinates: points that are corners of the
// polygon get the corner's own coordinates (the first corner there), crossings their computed
// ones. The outline begins at the leftmost corner on it, the first in corner order of equals;
// further boundaries (pieces joined to the rest only along zero-width stretches of the polygon)
// follow, each reached from the start point and left back to it, which adds no area.
class TOutlineWriter {
public:
    TOutlineWriter(const std::vector<double> &xs, const std::vector<double> &ys,
                   const std::vector<TIntPoint> &corners, const TEdgeArrangement &arrangement,
                   const TGridScale &scale)
        : Xs(xs), Ys(ys), Points(arrangement.Points), Geometry(corners, arrangement.Segments),
          Scale(scale)
    {
    }

    void Write(const std::vector<std::vector<std::uint32_t>> &boundaries,
               std::vector<double> &outXs, std::vector<double> &outYs) const
    {
        const auto [startBoundary, startPoint] = Start(boundaries);
        const std::vector<std::uint32_t> &first = boundaries[startBoundary];
        const size_t length = first.size() - 1;
        for (size_t k = 0; k <= length; ++k)
            Append(first[(startPoint + k) % length], outXs, outYs);
        for (size_t b = 0; b < boundaries.size(); ++b) {
            if (b == startBoundary)
                continue;
            for (const std::uint32_t p : boundaries[b])
                Append(p, outXs, outYs);
            Append(first[startPoint], outXs, outYs);
        }
    }

private:
    // The leftmost corner on the boundaries, the first in corner order of equals. Every
    // boundary begins at its group's leftmost point, which is a corner.
    std::pair<size_t, size_t> Start(const std::vector<std::vector<std::uint32_t>> &boundaries) const
    {
        std::pair<size_t, size_t> start{0, 0};
        size_t startCorner = Xs.size();
        for (size_t b = 0; b < boundaries.size(); ++b)
            for (size_t k = 0; k + 1 < boundaries[b].size(); ++k) {
                const TArrangementPoint &p = Points[boundaries[b][k]];
                if (p.IsCrossing())
                    continue;
                const size_t corner = p.First;
                if (startCorner == Xs.size() || Xs[corner] < Xs[startCorner] ||
                    (Xs[corner] == Xs[startCorner] && corner < startCorner)) {
                    startCorner = corner;
                    start = {b, k};
                }
            }
        return start;
    }

    void Append(std::uint32_t point, std::vector<double> &outXs, std::vector<double> &outYs) const
    {
        const TArrangementPoint &p = Points[point];
        if (!p.IsCrossing()) {
            outXs.push_back(Xs[p.First]);
            outYs.push_back(Ys[p.First]);
            return;
        }
        const auto [x, y] = Geometry.PreciseCrossing(p);
        outXs.push_back(Scale.XFromGrid(x));
        outYs.push_back(Scale.YFromGrid(y));
    }

    const std::vector<double> &Xs;
    const std::vector<double> &Ys;
    const std::vector<TArrangementPoint> &Points;
    const TExactGeometry Geometry;
    const TGridScale &Scale;
};

} // namespace

double PolygonArea(const std::vector<double> &xs, const std::vector<double> &ys)
{
    if (xs.size() != ys.size() || xs.empty())
        return 0.0;
    return AreaOf(xs.data(), ys.data(), xs.size());
}

bool SegmentIntersection(double ax, double ay, double bx, double by, double cx, double cy,
                         double dx, double dy, double &x, double &y)
{
    auto same = [](double px, double py, double qx, double qy) { return px == qx && py == qy; };
    if (same(ax, ay, bx, by) || same(cx, cy, dx, dy) || same(ax, ay, cx, cy) ||
        same(bx, by, cx, cy) || same(ax, ay, dx, dy) || same(bx, by, dx, dy))
        return false;
    const double length = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
    const double u = (bx - ax) / length;
    const double v = (by - ay) / length;
    const double alongC = u * (cx - ax) + v * (cy - ay);
    const double acrossC = u * (cy - ay) - v * (cx - ax);
    const double alongD = u * (dx - ax) + v * (dy - ay);
    const double acrossD = u * (dy - ay) - v * (dx - ax);
    if ((acrossC < 0.0) == (acrossD < 0.0))
        return false;
    const double s = alongD + (alongC - alongD) * acrossD / (acrossD - acrossC);
    if (!(s >= 0.0 && s <= length))
        return false;
    const double crossingX = ax + u * s;
    const double crossingY = ay + v * s;
    if (!std::isfinite(crossingX) || !std::isfinite(crossingY))
        return false;
    x = crossingX;
    y = crossingY;
    return true;
}

bool PolygonOutline(const std::vector<double> &xs, const std::vector<double> &ys,
                    std::vector<double> &outXs, std::vector<double> &outYs)
{
    return TracePolygonOutline(xs, ys, outXs, outYs) == TOutlineResult::Traced;
}

namespace {

TOutlineResult TraceOutline(const std::vector<double> &xs, const std::vector<double> &ys,
                            std::vector<double> &outXs, std::vector<double> &outYs)
{
    TGridScale scale;
    if (!IsUsableInput(xs, ys) || !scale.Fit(xs, ys))
        return TOutlineResult::NotTraced;
    std::vector<TIntPoint> corners;
    corners.reserve(xs.size());
    for (size_t i = 0; i < xs.size(); ++i)
        corners.push_back(scale.ToGrid(xs[i], ys[i]));
    const TEdgeArrangement arrangement =
        ArrangeEdges(corners, TOutlineCrossingBudget::Available(OutlineCrossingLimit));
    TOutlineCrossingBudget::Spend(arrangement.Crossings);
    if (arrangement.TooManyCrossings)
        return TOutlineResult::TooManyCrossings;
    if (arrangement.Simple) {
        // The turn comes from the corners' own coordinates, as the area does.
        const int turn = ShoelaceSign(xs, ys);
        if (turn == 0)
            return TOutlineResult::NotTraced;
        AppendCornerCycle(xs, ys, turn < 0, outXs, outYs);
        return TOutlineResult::Traced;
    }
    const std::vector<std::vector<std::uint32_t>> boundaries = OuterBoundaries(corners, arrangement);
    if (boundaries.empty())
        return TOutlineResult::NotTraced;
    TOutlineWriter(xs, ys, corners, arrangement, scale).Write(boundaries, outXs, outYs);
    return TOutlineResult::Traced;
}

} // namespace

TOutlineResult TracePolygonOutline(const std::vector<double> &xs, const std::vector<double> &ys,
                                   std::vector<double> &outXs, std::vector<double> &outYs)
{
    const size_t before = outXs.size();
    const TOutlineResult result = TraceOutline(xs, ys, outXs, outYs);
    // An outline whose area rounds to nothing or below encloses nothing that can be measured.
    if (result == TOutlineResult::Traced &&
        !(AreaOf(outXs.data() + before, outYs.data() + before, outXs.size() - before) > 0)) {
        outXs.resize(before);
        outYs.resize(before);
        return TOutlineResult::NotTraced;
    }
    return result;
}
