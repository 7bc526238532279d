#include "geometry/MathPolygon.h"

#include "geometry/EdgeMeetings.h"
#include "geometry/ExactProductSum.h"
#include "geometry/GridScale.h"
#include "geometry/IntPoint.h"
#include "geometry/OuterBoundary.h"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>

namespace {

using TRing = std::vector<TIntPoint>;

bool IsUsableInput(const std::vector<double> &xs, const std::vector<double> &ys)
{
    if (xs.size() != ys.size() || xs.empty())
        return false;
    for (size_t i = 0; i < xs.size(); ++i)
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i]))
            return false;
    return true;
}

// The boundary rings, outer ones and holes, of the region that the polygon covers with a
// winding number other than 0. Rings may touch, also along stretches of their edges.
std::vector<TGridRing> NonZeroUnionRings(const TRing &corners)
{
    ClipperLib::Path path;
    path.reserve(corners.size());
    for (const TIntPoint &p : corners)
        path.emplace_back(p.X, p.Y);
    ClipperLib::Paths solution;
    try {
        ClipperLib::Clipper clipper;
        clipper.PreserveCollinear(true);
        clipper.AddPath(path, ClipperLib::ptSubject, true);
        clipper.Execute(ClipperLib::ctUnion, solution, ClipperLib::pftNonZero,
                        ClipperLib::pftNonZero);
    } catch (const ClipperLib::clipperException &) {
        return {};
    }
    std::vector<TGridRing> rings;
    rings.reserve(solution.size());
    for (const ClipperLib::Path &contour : solution) {
        TGridRing ring;
        ring.Points.reserve(contour.size());
        for (const ClipperLib::IntPoint &p : contour)
            ring.Points.push_back({p.X, p.Y});
        for (std::size_t k = 0; k < ring.Points.size(); ++k)
            ring.Lines.push_back({ring.Points[k], ring.Points[(k + 1) % ring.Points.size()]});
        rings.push_back(std::move(ring));
    }
    return rings;
}

// PolygonArea of n corners.
double AreaOf(const double *xs, const double *ys, size_t n)
{
    double sum = 0.0;
    for (size_t i = 0, p = n - 1; i < n; p = i++)
        sum += (xs[p] + xs[i]) * (ys[p] - ys[i]);
    return 0.5 * sum;
}

// Up to this many crossings the polygon, split at them, is walked round directly, in about
// linear time; beyond, the union's sweep is the road, whose time grows with the corners and
// crossings together.
size_t CrossingsWalkedDirectly(const TRing &corners)
{
    return 64 + corners.size() / 16;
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

// Writes the boundaries as one outline in picture coordinates: grid points that are corners of
// the polygon get the corner's own coordinates (the first corner there), other points are
// crossings. The outline begins at the leftmost corner on it, the first in corner order of
// equals; further boundaries (pieces joined to the rest only along zero-width stretches of the
// polygon) follow, each reached from the start point and left back to it, which adds no area.
class TOutlineWriter {
public:
    TOutlineWriter(const std::vector<double> &xs, const std::vector<double> &ys,
                   const std::vector<TIntPoint> &corners, const TGridScale &scale)
        : Xs(xs), Ys(ys), Grid(corners), Scale(scale)
    {
        for (size_t i = 0; i < corners.size() && CornersOnGrid; ++i)
            CornersOnGrid =
                Scale.FromGrid(corners[i].X) == xs[i] && Scale.FromGrid(corners[i].Y) == ys[i];
        // Corners on the grid come back exactly from their grid points: no look-up is needed.
        if (!CornersOnGrid)
            Lookup = SortedCorners([](const TIntPoint &) { return true; });
    }

    void Write(const std::vector<TRing> &boundaries, std::vector<double> &outXs,
               std::vector<double> &outYs) const
    {
        const auto [startBoundary, startPoint] = Start(boundaries);
        const TRing &first = boundaries[startBoundary];
        const size_t length = first.size() - 1;
        for (size_t k = 0; k <= length; ++k)
            Append(first[(startPoint + k) % length], outXs, outYs);
        for (size_t b = 0; b < boundaries.size(); ++b) {
            if (b == startBoundary)
                continue;
            for (const TIntPoint &p : boundaries[b])
                Append(p, outXs, outYs);
            Append(first[startPoint], outXs, outYs);
        }
    }

private:
    struct TCorner {
        TIntPoint Point;
        size_t Index;
    };

    static bool Less(const TIntPoint &a, const TIntPoint &b)
    {
        return a.X < b.X || (a.X == b.X && a.Y < b.Y);
    }

    // The corners that pass the filter, by grid point, one (the first) per point.
    template <typename Filter> std::vector<TCorner> SortedCorners(Filter &&keep) const
    {
        std::vector<TCorner> corners;
        for (size_t i = 0; i < Grid.size(); ++i)
            if (keep(Grid[i]))
                corners.push_back({Grid[i], i});
        std::sort(corners.begin(), corners.end(), [](const TCorner &a, const TCorner &b) {
            return Less(a.Point, b.Point) || (a.Point == b.Point && a.Index < b.Index);
        });
        corners.erase(
            std::unique(corners.begin(), corners.end(),
                        [](const TCorner &a, const TCorner &b) { return a.Point == b.Point; }),
            corners.end());
        return corners;
    }

    // The first corner at p in the sorted corners; the corner count when none is there.
    size_t CornerAt(const std::vector<TCorner> &corners, const TIntPoint &p) const
    {
        const auto it = std::lower_bound(corners.begin(), corners.end(), p,
                                         [](const TCorner &corner, const TIntPoint &point) {
                                             return Less(corner.Point, point);
                                         });
        return it != corners.end() && it->Point == p ? it->Index : Xs.size();
    }

    // The leftmost corner among the boundary points that pass the filter.
    template <typename Filter>
    bool FindStart(const std::vector<TRing> &boundaries, const std::vector<TCorner> &corners,
                   Filter &&consider, std::pair<size_t, size_t> &start) const
    {
        size_t startCorner = Xs.size();
        for (size_t b = 0; b < boundaries.size(); ++b)
            for (size_t k = 0; k + 1 < boundaries[b].size(); ++k) {
                if (!consider(boundaries[b][k]))
                    continue;
                const size_t corner = CornerAt(corners, boundaries[b][k]);
                if (corner != Xs.size() &&
                    (startCorner == Xs.size() || Xs[corner] < Xs[startCorner] ||
                     (Xs[corner] == Xs[startCorner] && corner < startCorner))) {
                    startCorner = corner;
                    start = {b, k};
                }
            }
        return startCorner != Xs.size();
    }

    // The leftmost corner lies where the boundaries reach furthest left; only when none is
    // there (a corner merged into a crossing) are all points looked at.
    std::pair<size_t, size_t> Start(const std::vector<TRing> &boundaries) const
    {
        std::int64_t left = boundaries[0][0].X;
        for (const TRing &boundary : boundaries)
            for (const TIntPoint &p : boundary)
                left = std::min(left, p.X);
        auto atLeft = [left](const TIntPoint &p) { return p.X == left; };
        std::pair<size_t, size_t> start{0, 0};
        if (FindStart(boundaries, SortedCorners(atLeft), atLeft, start))
            return start;
        const std::vector<TCorner> all =
            CornersOnGrid ? SortedCorners([](const TIntPoint &) { return true; }) : Lookup;
        FindStart(
            boundaries, all, [](const TIntPoint &) { return true; }, start);
        return start;
    }

    void Append(const TIntPoint &p, std::vector<double> &outXs, std::vector<double> &outYs) const
    {
        const size_t corner = CornersOnGrid ? Xs.size() : CornerAt(Lookup, p);
        outXs.push_back(corner != Xs.size() ? Xs[corner] : Scale.FromGrid(p.X));
        outYs.push_back(corner != Xs.size() ? Ys[corner] : Scale.FromGrid(p.Y));
    }

    const std::vector<double> &Xs;
    const std::vector<double> &Ys;
    const std::vector<TIntPoint> &Grid;
    const TGridScale &Scale;
    bool CornersOnGrid = true;
    std::vector<TCorner> Lookup;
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
    const TEdgeMeetings meetings = FindEdgeMeetings(corners, CrossingsWalkedDirectly(corners));
    if (meetings.Simple) {
        // The turn comes from the corners' own coordinates, as the area does.
        const int turn = ShoelaceSign(xs, ys);
        if (turn == 0)
            return TOutlineResult::NotTraced;
        AppendCornerCycle(xs, ys, turn < 0, outXs, outYs);
        return TOutlineResult::Traced;
    }
    if (meetings.TooMany && FindEdgeMeetings(corners, OutlineCrossingLimit).TooMany)
        return TOutlineResult::TooManyCrossings;
    std::vector<TRing> boundaries;
    if (!meetings.TooMany)
        boundaries = OuterBoundaries({WithCrossingsInserted(corners, meetings.Crossings)}, false);
    if (boundaries.empty())
        boundaries = OuterBoundaries(NonZeroUnionRings(corners), true);
    if (boundaries.empty())
        return TOutlineResult::NotTraced;
    TOutlineWriter(xs, ys, corners, scale).Write(boundaries, outXs, outYs);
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
