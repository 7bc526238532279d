#include "geometry/OuterBoundary.h"

#include "geometry/SegmentGrid.h"

#include <algorithm>
#include <numeric>

namespace {

// Within this many grid steps a point counts as lying on a segment or on another point: the grid
// rounds every crossing, which moves the segments ending there by up to this much.
constexpr std::int64_t Reach = 1;

// Rounding each corner to the grid moves it by up to half a step in each direction, an edge's
// line by up to this many steps.
constexpr std::int64_t LineReach = 2;

// Left to right, top to bottom among equals.
bool Before(const TIntPoint &a, const TIntPoint &b)
{
    return a.X < b.X || (a.X == b.X && a.Y < b.Y);
}

// A segment between two numbered points, drawn along the line of Lines[Line].
struct TLink {
    std::size_t From;
    std::size_t To;
    std::size_t Line;
};

// The distinct points of the rings in the order of Before, points closer than Reach in each
// direction merged into the first of them (rounding may have parted crossings that lie at one
// point), and the rings' segments between them.
struct TPointsAndLinks {
    std::vector<TIntPoint> Points;
    std::vector<TLink> Links;
    std::vector<TIntSegment> Lines;
    std::vector<bool> OnOuterRing;
};

// Whether the ring runs clockwise on the screen, as outer rings do.
bool IsOuterRing(const std::vector<TIntPoint> &ring)
{
    __int128 twiceArea = 0;
    for (std::size_t i = 0, n = ring.size(); i < n; ++i) {
        const TIntPoint &a = ring[i], &b = ring[(i + 1) % n];
        twiceArea += a.X * b.Y - b.X * a.Y;
    }
    return twiceArea > 0;
}

TPointsAndLinks NumberPoints(const std::vector<TGridRing> &rings)
{
    struct TPlace {
        TIntPoint Point;
        std::size_t Ring;
        std::size_t Position;
    };
    std::vector<TPlace> places;
    for (std::size_t r = 0; r < rings.size(); ++r)
        for (std::size_t k = 0; k < rings[r].Points.size(); ++k)
            places.push_back({rings[r].Points[k], r, k});
    std::sort(places.begin(), places.end(),
              [](const TPlace &a, const TPlace &b) { return Before(a.Point, b.Point); });
    std::vector<TIntPoint> distinct;
    std::vector<std::vector<std::size_t>> number(rings.size());
    for (std::size_t r = 0; r < rings.size(); ++r)
        number[r].resize(rings[r].Points.size());
    for (const TPlace &place : places) {
        if (distinct.empty() || !(distinct.back() == place.Point))
            distinct.push_back(place.Point);
        number[place.Ring][place.Position] = distinct.size() - 1;
    }
    std::vector<std::size_t> root(distinct.size());
    std::iota(root.begin(), root.end(), 0);
    auto find = [&](std::size_t p) {
        while (root[p] != p)
            p = root[p] = root[root[p]];
        return p;
    };
    for (std::size_t i = 0; i < distinct.size(); ++i)
        for (std::int64_t dx = 0; dx <= Reach; ++dx) {
            const TIntPoint from{distinct[i].X + dx, distinct[i].Y - Reach};
            auto j = std::lower_bound(distinct.begin(), distinct.end(), from, Before);
            for (; j != distinct.end() && j->X == from.X && j->Y <= distinct[i].Y + Reach; ++j) {
                const std::size_t ra = find(i),
                                  rb = find(static_cast<std::size_t>(j - distinct.begin()));
                root[std::max(ra, rb)] = std::min(ra, rb);
            }
        }
    // Merged points take the number of their first; numbers stay in the order of Before.
    TPointsAndLinks result;
    std::vector<std::size_t> merged(distinct.size());
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        if (find(i) == i) {
            merged[i] = result.Points.size();
            result.Points.push_back(distinct[i]);
        } else {
            merged[i] = merged[find(i)];
        }
    }
    result.OnOuterRing.assign(result.Points.size(), false);
    for (std::size_t r = 0; r < rings.size(); ++r)
        if (IsOuterRing(rings[r].Points))
            for (const std::size_t k : number[r])
                result.OnOuterRing[merged[k]] = true;
    for (std::size_t r = 0; r < rings.size(); ++r) {
        const std::vector<std::size_t> &ring = number[r];
        for (std::size_t k = 0; k < ring.size(); ++k) {
            const std::size_t from = merged[ring[k]], to = merged[ring[(k + 1) % ring.size()]];
            if (from == to)
                continue;
            result.Links.push_back({from, to, result.Lines.size()});
            result.Lines.push_back(rings[r].Lines[k]);
        }
    }
    return result;
}

TSegmentGrid GridOf(const std::vector<TIntPoint> &points, std::size_t segments)
{
    // Points are in the order of Before: the first and last hold the smallest and largest x.
    double minY = points[0].Y, maxY = minY;
    for (const TIntPoint &p : points) {
        minY = std::min(minY, static_cast<double>(p.Y));
        maxY = std::max(maxY, static_cast<double>(p.Y));
    }
    return TSegmentGrid(points.front().X, minY, points.back().X, maxY, segments, 2.0 * Reach);
}

std::int64_t Along(const TIntPoint &a, const TIntPoint &b, const TIntPoint &p)
{
    return (p.X - a.X) * (b.X - a.X) + (p.Y - a.Y) * (b.Y - a.Y);
}

// Whether p lies within Reach of the inside of segment a-b, its ends excluded.
bool NearInside(const TIntPoint &a, const TIntPoint &b, const TIntPoint &p)
{
    if (p == a || p == b)
        return false;
    const std::int64_t along = Along(a, b, p);
    const std::int64_t dx = b.X - a.X, dy = b.Y - a.Y;
    const std::int64_t lengthSquared = dx * dx + dy * dy;
    if (along <= 0 || along >= lengthSquared)
        return false;
    const __int128 across = Cross(a, b, p);
    return across * across <= static_cast<__int128>(Reach * Reach) * lengthSquared;
}

// Links cut at every point that lies on them (within Reach), so that rings touching there share
// the point.
std::vector<TLink> CutAtTouchingPoints(const std::vector<TIntPoint> &points,
                                       const std::vector<TLink> &links)
{
    TSegmentGrid grid = GridOf(points, links.size());
    for (std::size_t k = 0; k < links.size(); ++k) {
        const TIntPoint &a = points[links[k].From], &b = points[links[k].To];
        grid.Insert(static_cast<int>(k), a.X, a.Y, b.X, b.Y);
    }
    std::vector<std::vector<std::size_t>> cuts(links.size());
    std::vector<std::size_t> candidates;
    for (std::size_t p = 0; p < points.size(); ++p) {
        candidates.clear();
        grid.Collect(points[p].X, points[p].Y, points[p].X, points[p].Y, -1, candidates);
        for (const std::size_t k : candidates)
            if (NearInside(points[links[k].From], points[links[k].To], points[p]))
                cuts[k].push_back(p);
    }
    std::vector<TLink> result;
    result.reserve(links.size());
    for (std::size_t k = 0; k < links.size(); ++k) {
        std::vector<std::size_t> &inside = cuts[k];
        const TIntPoint &a = points[links[k].From], &b = points[links[k].To];
        std::sort(inside.begin(), inside.end(), [&](std::size_t p, std::size_t q) {
            return Along(a, b, points[p]) < Along(a, b, points[q]);
        });
        std::size_t from = links[k].From;
        for (const std::size_t p : inside) {
            result.push_back({from, p, links[k].Line});
            from = p;
        }
        result.push_back({from, links[k].To, links[k].Line});
    }
    return result;
}

// Whether p lies within Reach of the line through s, drawn out to either side; rounding the
// corners moves an edge by up to this much.
bool NearLine(const TIntSegment &s, const TIntPoint &p)
{
    const std::int64_t dx = s.B.X - s.A.X, dy = s.B.Y - s.A.Y;
    const __int128 across = Cross(s.A, s.B, p);
    return across * across <= static_cast<__int128>(LineReach * LineReach) * (dx * dx + dy * dy);
}

// Whether the two segments lie on one line, up to the rounding of their ends: the ends of one
// of them lie near the line of the other.
bool NearlyOnOneLine(const TIntSegment &s, const TIntSegment &t)
{
    return (NearLine(s, t.A) && NearLine(s, t.B)) || (NearLine(t, s.A) && NearLine(t, s.B));
}

// Links between the same two points, each with its direction (+1 from the lower point to the
// higher, -1 back) and the index of its line.
using TDirectedLines = std::vector<std::pair<int, std::size_t>>;

// Whether links of the polygon's own edges wall anything off: unless those on each line cancel
// out. Links that run along one another on one line in opposite directions have the same
// winding number on both sides; links on different lines met only through rounding, and the
// sliver between them parts its two sides.
bool EdgeLinksWallOff(TDirectedLines &directedLines, const std::vector<TIntSegment> &lines)
{
    for (std::size_t i = 0; i < directedLines.size(); ++i) {
        int balance = directedLines[i].first;
        for (std::size_t j = i + 1; j < directedLines.size();)
            if (NearlyOnOneLine(lines[directedLines[i].second], lines[directedLines[j].second])) {
                balance += directedLines[j].first;
                directedLines[j] = directedLines.back();
                directedLines.pop_back();
            } else {
                ++j;
            }
        if (balance != 0)
            return true;
    }
    return false;
}

// Whether links of the union's rings wall anything off: opposite ones have the region on both
// sides (a slit) and cancel out.
bool UnionLinksWallOff(const TDirectedLines &directedLines)
{
    int balance = 0;
    for (const auto &[direction, line] : directedLines)
        balance += direction;
    return balance != 0;
}

// The links with those that cancel out taken out, and one kept of several that wall off: the
// walk needs every direction from a point once.
std::vector<TLink> WithoutOpposingPairs(const std::vector<TLink> &links,
                                        const std::vector<TIntSegment> &lines, std::size_t points,
                                        bool orientedAsUnion)
{
    // Links filed under their lower end with the upper end, their direction and line; each file
    // is sorted by the upper end, so that links between the same two points lie together.
    struct TFiled {
        std::size_t High;
        int Direction;
        std::size_t Line;
    };
    std::vector<std::size_t> first(points + 1, 0);
    for (const TLink &link : links)
        ++first[std::min(link.From, link.To) + 1];
    std::partial_sum(first.begin(), first.end(), first.begin());
    std::vector<TFiled> filed(links.size());
    std::vector<std::size_t> fill(first.begin(), first.end() - 1);
    for (const TLink &link : links) {
        const std::size_t low = std::min(link.From, link.To);
        filed[fill[low]++] = {std::max(link.From, link.To), link.From == low ? 1 : -1, link.Line};
    }
    std::vector<TLink> kept;
    kept.reserve(links.size());
    TDirectedLines directedLines;
    for (std::size_t low = 0; low < points; ++low) {
        const auto begin = filed.begin() + static_cast<std::ptrdiff_t>(first[low]);
        const auto end = filed.begin() + static_cast<std::ptrdiff_t>(first[low + 1]);
        std::sort(begin, end, [](const TFiled &a, const TFiled &b) { return a.High < b.High; });
        for (auto it = begin; it != end;) {
            const std::size_t high = it->High;
            directedLines.clear();
            for (; it != end && it->High == high; ++it)
                directedLines.emplace_back(it->Direction, it->Line);
            const std::size_t line = directedLines.front().second;
            if (orientedAsUnion ? UnionLinksWallOff(directedLines)
                                : EdgeLinksWallOff(directedLines, lines))
                kept.push_back({low, high, line});
        }
    }
    return kept;
}

// Whether direction (aX, aY) comes before (bX, bY) going counterclockwise on the screen from
// the direction of +x (included) round to it again.
bool TurnsEarlier(std::int64_t aX, std::int64_t aY, std::int64_t bX, std::int64_t bY)
{
    // y points down: the upper half of the screen comes first.
    const bool aUpper = aY < 0 || (aY == 0 && aX > 0);
    const bool bUpper = bY < 0 || (bY == 0 && bX > 0);
    if (aUpper != bUpper)
        return aUpper;
    return aX * bY - aY * bX < 0;
}

// For each point, the points it is linked to (in compressed rows), counterclockwise on the
// screen from the direction of +x.
struct TPlanarGraph {
    std::vector<TIntPoint> Points;
    std::vector<std::size_t> First;
    std::vector<std::size_t> Neighbours;

    TPlanarGraph(std::vector<TIntPoint> points, const std::vector<TLink> &links)
        : Points(std::move(points))
    {
        First.assign(Points.size() + 1, 0);
        for (const TLink &link : links) {
            ++First[link.From + 1];
            ++First[link.To + 1];
        }
        std::partial_sum(First.begin(), First.end(), First.begin());
        Neighbours.resize(links.size() * 2);
        std::vector<std::size_t> fill(First.begin(), First.end() - 1);
        for (const TLink &link : links) {
            Neighbours[fill[link.From]++] = link.To;
            Neighbours[fill[link.To]++] = link.From;
        }
        for (std::size_t p = 0; p < Points.size(); ++p)
            std::sort(Neighbours.begin() + static_cast<std::ptrdiff_t>(First[p]),
                      Neighbours.begin() + static_cast<std::ptrdiff_t>(First[p + 1]),
                      [&](std::size_t a, std::size_t b) {
                          return TurnsEarlier(Points[a].X - Points[p].X, Points[a].Y - Points[p].Y,
                                              Points[b].X - Points[p].X, Points[b].Y - Points[p].Y);
                      });
    }
};

std::vector<std::size_t> ComponentOfEachPoint(const TPlanarGraph &graph)
{
    std::vector<std::size_t> root(graph.Points.size());
    std::iota(root.begin(), root.end(), 0);
    auto find = [&](std::size_t p) {
        while (root[p] != p)
            p = root[p] = root[root[p]];
        return p;
    };
    for (std::size_t p = 0; p < graph.Points.size(); ++p)
        for (std::size_t e = graph.First[p]; e < graph.First[p + 1]; ++e)
            root[find(graph.Neighbours[e])] = find(p);
    for (std::size_t p = 0; p < graph.Points.size(); ++p)
        root[p] = find(p);
    return root;
}

// The next point of the walk from current: the neighbour met first when the direction back to
// the previous point turns counterclockwise on the screen; going back is the last choice. The
// neighbours of every point are sorted counterclockwise, so this is the one after the
// direction back.
std::size_t NextPoint(const TPlanarGraph &graph, std::size_t current, std::int64_t backX,
                      std::int64_t backY)
{
    const TIntPoint &c = graph.Points[current];
    const auto begin = graph.Neighbours.begin() + static_cast<std::ptrdiff_t>(graph.First[current]);
    const auto end =
        graph.Neighbours.begin() + static_cast<std::ptrdiff_t>(graph.First[current + 1]);
    const auto after = std::upper_bound(begin, end, 0, [&](int, std::size_t neighbour) {
        const TIntPoint &n = graph.Points[neighbour];
        return TurnsEarlier(backX, backY, n.X - c.X, n.Y - c.Y);
    });
    return after != end ? *after : *begin;
}

// The boundary of the unbounded region around the group of start, which is the group's
// leftmost point. Empty when the walk does not close within its bound.
std::vector<TIntPoint> WalkAround(const TPlanarGraph &graph, std::size_t start)
{
    std::vector<TIntPoint> walk{graph.Points[start]};
    std::size_t current = start, second = start;
    std::int64_t backX = -1, backY = 0;
    const std::size_t stepLimit = graph.Neighbours.size() + 2;
    for (std::size_t step = 0; step < stepLimit; ++step) {
        const std::size_t next = NextPoint(graph, current, backX, backY);
        if (step == 0)
            second = next;
        else if (current == start && next == second)
            return walk;
        walk.push_back(graph.Points[next]);
        backX = graph.Points[current].X - graph.Points[next].X;
        backY = graph.Points[current].Y - graph.Points[next].Y;
        current = next;
    }
    return {};
}

// Whether p, which lies on no edge of the closed walk, lies inside it.
bool Encloses(const std::vector<TIntPoint> &walk, const TIntPoint &p)
{
    bool inside = false;
    for (std::size_t i = 0; i + 1 < walk.size(); ++i) {
        const TIntPoint &a = walk[i], &b = walk[i + 1];
        if ((a.Y > p.Y) == (b.Y > p.Y))
            continue;
        const std::int64_t side = Cross(a, b, p);
        if (b.Y > a.Y ? side > 0 : side < 0)
            inside = !inside;
    }
    return inside;
}

struct TBox {
    std::int64_t MinX, MinY, MaxX, MaxY;
    bool Holds(const TIntPoint &p) const
    {
        return MinX <= p.X && p.X <= MaxX && MinY <= p.Y && p.Y <= MaxY;
    }
};

TBox BoxOf(const std::vector<TIntPoint> &walk)
{
    TBox box{walk[0].X, walk[0].Y, walk[0].X, walk[0].Y};
    for (const TIntPoint &p : walk)
        box = {std::min(box.MinX, p.X), std::min(box.MinY, p.Y), std::max(box.MaxX, p.X),
               std::max(box.MaxY, p.Y)};
    return box;
}

std::vector<std::vector<TIntPoint>> WithoutEnclosed(std::vector<std::vector<TIntPoint>> walks)
{
    if (walks.size() < 2)
        return walks;
    std::vector<TBox> boxes;
    for (const std::vector<TIntPoint> &walk : walks)
        boxes.push_back(BoxOf(walk));
    std::vector<bool> enclosed(walks.size(), false);
    for (std::size_t i = 0; i < walks.size(); ++i)
        for (std::size_t j = 0; j < walks.size() && !enclosed[i]; ++j)
            enclosed[i] = j != i && boxes[j].Holds(walks[i][0]) && Encloses(walks[j], walks[i][0]);
    std::vector<std::vector<TIntPoint>> kept;
    for (std::size_t i = 0; i < walks.size(); ++i)
        if (!enclosed[i])
            kept.push_back(std::move(walks[i]));
    return kept;
}

// The outer rings as they are, turned counterclockwise on the screen and closed: what is left
// should a walk not close (it always does where rings cross nowhere), without what touching
// rings close off.
std::vector<std::vector<TIntPoint>> OuterRingsAlone(const std::vector<TGridRing> &rings)
{
    std::vector<std::vector<TIntPoint>> outer;
    for (const TGridRing &ring : rings)
        if (IsOuterRing(ring.Points)) {
            outer.emplace_back(ring.Points.rbegin(), ring.Points.rend());
            outer.back().push_back(outer.back().front());
        }
    return outer;
}

} // namespace

std::vector<std::vector<TIntPoint>> OuterBoundaries(const std::vector<TGridRing> &rings,
                                                    bool orientedAsUnion)
{
    TPointsAndLinks numbered = NumberPoints(rings);
    if (numbered.Links.empty())
        return {};
    const std::vector<TLink> links =
        WithoutOpposingPairs(CutAtTouchingPoints(numbered.Points, numbered.Links), numbered.Lines,
                             numbered.Points.size(), orientedAsUnion);
    const std::vector<bool> onOuterRing = std::move(numbered.OnOuterRing);
    const TPlanarGraph graph(std::move(numbered.Points), links);
    const std::vector<std::size_t> component = ComponentOfEachPoint(graph);
    // Points are in the order of Before: a group's first point is its leftmost, topmost of equals.
    // Groups of hole rings alone lie inside the outer ring they belong to.
    std::vector<std::size_t> starts;
    std::vector<bool> met(graph.Points.size(), false), outer(graph.Points.size(), false);
    for (std::size_t p = 0; p < graph.Points.size(); ++p)
        if (!orientedAsUnion || onOuterRing[p])
            outer[component[p]] = true;
    for (std::size_t p = 0; p < graph.Points.size(); ++p)
        if (!met[component[p]] && graph.First[p + 1] > graph.First[p]) {
            met[component[p]] = true;
            if (outer[component[p]])
                starts.push_back(p);
        }
    std::vector<std::vector<TIntPoint>> walks;
    for (const std::size_t start : starts) {
        std::vector<TIntPoint> walk = WalkAround(graph, start);
        if (walk.empty())
            return orientedAsUnion ? OuterRingsAlone(rings) : std::vector<std::vector<TIntPoint>>{};
        // A walk there and back along walls alone encloses nothing.
        if (!IsOuterRing({walk.rbegin(), walk.rend()}))
            continue;
        walks.push_back(std::move(walk));
    }
    return WithoutEnclosed(std::move(walks));
}
