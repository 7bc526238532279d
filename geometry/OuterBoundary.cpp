#include "geometry/OuterBoundary.h"

#include "geometry/SegmentGrid.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace {

// Within this many grid steps a point counts as lying on a segment or on another point: the grid
// rounds every crossing, which moves the segments ending there by up to this much.
constexpr std::int64_t Reach = 1;

struct TSegment {
    TIntPoint Start;
    TIntPoint End;
};

std::vector<TSegment> SegmentsOf(const std::vector<std::vector<TIntPoint>> &rings)
{
    std::vector<TSegment> segments;
    for (const std::vector<TIntPoint> &ring : rings)
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const TIntPoint &next = ring[(i + 1) % ring.size()];
            if (!(ring[i] == next))
                segments.push_back({ring[i], next});
        }
    return segments;
}

TSegmentGrid GridOf(const std::vector<TSegment> &segments)
{
    double minX = segments[0].Start.X, maxX = minX, minY = segments[0].Start.Y, maxY = minY;
    for (const TSegment &s : segments)
        for (const TIntPoint &p : {s.Start, s.End}) {
            minX = std::min(minX, static_cast<double>(p.X));
            maxX = std::max(maxX, static_cast<double>(p.X));
            minY = std::min(minY, static_cast<double>(p.Y));
            maxY = std::max(maxY, static_cast<double>(p.Y));
        }
    return TSegmentGrid(minX, minY, maxX, maxY, segments.size(), 2.0 * Reach);
}

std::int64_t Along(const TSegment &s, const TIntPoint &p)
{
    return (p.X - s.Start.X) * (s.End.X - s.Start.X) + (p.Y - s.Start.Y) * (s.End.Y - s.Start.Y);
}

// Whether p lies within Reach of the segment's inside, its end points excluded.
bool NearInside(const TSegment &s, const TIntPoint &p)
{
    if (p == s.Start || p == s.End)
        return false;
    const std::int64_t along = Along(s, p);
    const std::int64_t dx = s.End.X - s.Start.X, dy = s.End.Y - s.Start.Y;
    const std::int64_t lengthSquared = dx * dx + dy * dy;
    if (along <= 0 || along >= lengthSquared)
        return false;
    const __int128 across = Cross(s.Start, s.End, p);
    return across * across <= static_cast<__int128>(Reach * Reach) * lengthSquared;
}

// Segments cut at every ring corner that lies on them (within Reach), so that rings touching
// there share a point.
std::vector<TSegment> CutAtTouchingCorners(const std::vector<TSegment> &segments)
{
    TSegmentGrid grid = GridOf(segments);
    for (std::size_t k = 0; k < segments.size(); ++k)
        grid.Insert(static_cast<int>(k), segments[k].Start.X, segments[k].Start.Y,
                    segments[k].End.X, segments[k].End.Y);
    std::vector<std::vector<TIntPoint>> cuts(segments.size());
    std::vector<std::size_t> candidates;
    for (const TSegment &corner : segments) {
        const TIntPoint &p = corner.Start;
        candidates.clear();
        grid.Collect(p.X, p.Y, p.X, p.Y, -1, candidates);
        for (const std::size_t k : candidates)
            if (NearInside(segments[k], p))
                cuts[k].push_back(p);
    }
    std::vector<TSegment> result;
    result.reserve(segments.size());
    for (std::size_t k = 0; k < segments.size(); ++k) {
        std::vector<TIntPoint> &points = cuts[k];
        const TSegment &s = segments[k];
        std::sort(points.begin(), points.end(), [&](const TIntPoint &a, const TIntPoint &b) {
            return Along(s, a) < Along(s, b);
        });
        points.erase(std::unique(points.begin(), points.end()), points.end());
        TIntPoint from = s.Start;
        for (const TIntPoint &p : points) {
            result.push_back({from, p});
            from = p;
        }
        result.push_back({from, s.End});
    }
    return result;
}

// The segments with those that run along one another in opposite directions taken out: such a
// pair has the region on neither side or on both, and walls nothing off.
std::vector<TSegment> WithoutOpposingPairs(const std::vector<TSegment> &segments)
{
    struct TKeyHash {
        std::size_t operator()(const std::pair<TIntPoint, TIntPoint> &key) const
        {
            return TIntPointHash()(key.first) * 31 + TIntPointHash()(key.second);
        }
    };
    auto before = [](const TIntPoint &a, const TIntPoint &b) {
        return a.X < b.X || (a.X == b.X && a.Y < b.Y);
    };
    std::unordered_map<std::pair<TIntPoint, TIntPoint>, int, TKeyHash> balance;
    balance.reserve(segments.size());
    for (const TSegment &s : segments) {
        const bool forward = before(s.Start, s.End);
        balance[forward ? std::pair(s.Start, s.End) : std::pair(s.End, s.Start)] +=
            forward ? 1 : -1;
    }
    std::vector<TSegment> kept;
    kept.reserve(segments.size());
    for (const TSegment &s : segments) {
        const bool forward = before(s.Start, s.End);
        int &count = balance[forward ? std::pair(s.Start, s.End) : std::pair(s.End, s.Start)];
        if (forward ? count > 0 : count < 0) {
            kept.push_back(s);
            count += forward ? -1 : 1;
        }
    }
    return kept;
}

// The rings with points closer than Reach in each direction merged into one (the smallest),
// as rounding may have parted crossings that lie at one point.
std::vector<std::vector<TIntPoint>> WithNearPointsMerged(std::vector<std::vector<TIntPoint>> rings)
{
    std::unordered_map<TIntPoint, TIntPoint, TIntPointHash> parent;
    for (const std::vector<TIntPoint> &ring : rings)
        for (const TIntPoint &p : ring)
            parent.try_emplace(p, p);
    auto find = [&](TIntPoint p) {
        while (!(parent.at(p) == p))
            p = parent[p] = parent.at(parent.at(p));
        return p;
    };
    auto smaller = [](const TIntPoint &a, const TIntPoint &b) {
        return a.X < b.X || (a.X == b.X && a.Y < b.Y);
    };
    for (const auto &entry : parent) {
        const TIntPoint p = entry.first;
        for (std::int64_t dx = -Reach; dx <= Reach; ++dx)
            for (std::int64_t dy = -Reach; dy <= Reach; ++dy) {
                const TIntPoint q{p.X + dx, p.Y + dy};
                if ((dx == 0 && dy == 0) || !parent.count(q))
                    continue;
                const TIntPoint a = find(p), b = find(q);
                if (smaller(a, b))
                    parent[b] = a;
                else if (smaller(b, a))
                    parent[a] = b;
            }
    }
    for (std::vector<TIntPoint> &ring : rings)
        for (TIntPoint &p : ring)
            p = find(p);
    return rings;
}

// The points numbered, and for each the points it is joined to (in compressed rows).
struct TPlanarGraph {
    std::vector<TIntPoint> Points;
    std::vector<std::size_t> First;
    std::vector<std::size_t> Neighbours;

    explicit TPlanarGraph(const std::vector<TSegment> &segments)
    {
        std::unordered_map<TIntPoint, std::size_t, TIntPointHash> numbers;
        numbers.reserve(segments.size() * 2);
        auto number = [&](const TIntPoint &p) {
            const auto [it, added] = numbers.try_emplace(p, Points.size());
            if (added)
                Points.push_back(p);
            return it->second;
        };
        std::vector<std::pair<std::size_t, std::size_t>> ends;
        ends.reserve(segments.size());
        for (const TSegment &s : segments)
            ends.emplace_back(number(s.Start), number(s.End));
        First.assign(Points.size() + 1, 0);
        for (const auto &[a, b] : ends) {
            ++First[a + 1];
            ++First[b + 1];
        }
        std::partial_sum(First.begin(), First.end(), First.begin());
        Neighbours.resize(ends.size() * 2);
        std::vector<std::size_t> fill(First.begin(), First.end() - 1);
        for (const auto &[a, b] : ends) {
            Neighbours[fill[a]++] = b;
            Neighbours[fill[b]++] = a;
        }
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

// How far the direction d is turned from the direction back, counterclockwise on the screen:
// 0 for less than half a turn, 1 for half a turn, 2 for more, 3 for a full turn (d is back).
int TurnClass(std::int64_t backX, std::int64_t backY, std::int64_t dX, std::int64_t dY)
{
    const std::int64_t cross = backX * dY - backY * dX;
    if (cross < 0)
        return 0;
    if (cross > 0)
        return 2;
    return backX * dX + backY * dY < 0 ? 1 : 3;
}

// The next point of the walk from current: the neighbour met first when the direction back to
// the previous point turns counterclockwise on the screen; going back is the last choice.
std::size_t NextPoint(const TPlanarGraph &graph, std::size_t current, std::int64_t backX,
                      std::int64_t backY)
{
    const TIntPoint &c = graph.Points[current];
    std::size_t best = graph.Neighbours[graph.First[current]];
    int bestClass = 4;
    std::int64_t bestX = 0, bestY = 0;
    for (std::size_t e = graph.First[current]; e < graph.First[current + 1]; ++e) {
        const std::size_t candidate = graph.Neighbours[e];
        const std::int64_t dX = graph.Points[candidate].X - c.X;
        const std::int64_t dY = graph.Points[candidate].Y - c.Y;
        const int turn = TurnClass(backX, backY, dX, dY);
        const bool earlier =
            turn < bestClass || (turn == bestClass && turn % 2 == 0 && dX * bestY - dY * bestX < 0);
        if (earlier) {
            best = candidate;
            bestClass = turn;
            bestX = dX;
            bestY = dY;
        }
    }
    return best;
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

} // namespace

std::vector<std::vector<TIntPoint>>
OuterBoundaries(const std::vector<std::vector<TIntPoint>> &rings)
{
    const std::vector<TSegment> segments = SegmentsOf(WithNearPointsMerged(rings));
    if (segments.empty())
        return {};
    const TPlanarGraph graph(WithoutOpposingPairs(CutAtTouchingCorners(segments)));
    const std::vector<std::size_t> component = ComponentOfEachPoint(graph);
    // The leftmost point of each group, the topmost of equals, in the order groups are met.
    std::unordered_map<std::size_t, std::size_t> leftmost;
    std::vector<std::size_t> order;
    for (std::size_t p = 0; p < graph.Points.size(); ++p) {
        const auto [it, added] = leftmost.try_emplace(component[p], p);
        if (added)
            order.push_back(component[p]);
        const TIntPoint &best = graph.Points[it->second], &q = graph.Points[p];
        if (q.X < best.X || (q.X == best.X && q.Y < best.Y))
            it->second = p;
    }
    std::vector<std::vector<TIntPoint>> walks;
    for (const std::size_t group : order) {
        std::vector<TIntPoint> walk = WalkAround(graph, leftmost[group]);
        if (walk.empty())
            return {};
        walks.push_back(std::move(walk));
    }
    return WithoutEnclosed(std::move(walks));
}
