#include "geometry/OuterBoundary.h"

#include <algorithm>
#include <numeric>

namespace {

struct TDirection {
    std::int64_t X;
    std::int64_t Y;
};

// Whether direction a comes before b going counterclockwise on the screen from the direction of
// +x (included) round to it again.
bool TurnsEarlier(const TDirection &a, const TDirection &b)
{
    // y points down: the upper half of the screen comes first.
    const bool aUpper = a.Y < 0 || (a.Y == 0 && a.X > 0);
    const bool bUpper = b.Y < 0 || (b.Y == 0 && b.X > 0);
    if (aUpper != bUpper)
        return aUpper;
    return CrossOfDirections(a.X, a.Y, b.X, b.Y) < 0;
}

// The walls as pairs of half-edges, 2w running along wall w from its From to its To and 2w + 1
// back, and for each point the half-edges leaving it (in compressed rows), sorted
// counterclockwise on the screen from the direction of +x when a walk first comes there. Two
// walls never leave a point in the same direction: the sweep cut every edge where another one
// ends on it.
class TWallGraph {
public:
    explicit TWallGraph(const TEdgeArrangement &arrangement)
        : Walls(arrangement.Walls), Segments(arrangement.Segments)
    {
        First.assign(arrangement.Points.size() + 1, 0);
        for (const TWall &wall : Walls) {
            ++First[wall.From + 1];
            ++First[wall.To + 1];
        }
        std::partial_sum(First.begin(), First.end(), First.begin());
        Leaving.resize(Walls.size() * 2);
        std::vector<std::size_t> fill(First.begin(), First.end() - 1);
        for (std::uint32_t w = 0; w < Walls.size(); ++w) {
            Leaving[fill[Walls[w].From]++] = 2 * w;
            Leaving[fill[Walls[w].To]++] = 2 * w + 1;
        }
        Sorted.assign(arrangement.Points.size(), false);
    }

    bool HasWalls(std::uint32_t point) const { return First[point + 1] > First[point]; }
    std::size_t HalfEdgeCount() const { return Leaving.size(); }
    std::uint32_t Target(std::uint32_t halfEdge) const
    {
        const TWall &wall = Walls[halfEdge / 2];
        return halfEdge % 2 ? wall.From : wall.To;
    }
    std::uint32_t Segment(std::uint32_t halfEdge) const { return Walls[halfEdge / 2].Segment; }
    bool Forward(std::uint32_t halfEdge) const { return halfEdge % 2 == 0; }

    TDirection Direction(std::uint32_t halfEdge) const
    {
        const TSweepSegment &s = Segments[Segment(halfEdge)];
        const TDirection along{s.B.X - s.A.X, s.B.Y - s.A.Y};
        return Forward(halfEdge) ? along : TDirection{-along.X, -along.Y};
    }

    // The half-edge leaving point that is met first when the direction back to where the walk
    // came from turns counterclockwise on the screen; going back is the last choice.
    std::uint32_t Next(std::uint32_t point, const TDirection &back)
    {
        const auto begin = Leaving.begin() + static_cast<std::ptrdiff_t>(First[point]);
        const auto end = Leaving.begin() + static_cast<std::ptrdiff_t>(First[point + 1]);
        if (!Sorted[point]) {
            std::sort(begin, end, [this](std::uint32_t a, std::uint32_t b) {
                return TurnsEarlier(Direction(a), Direction(b));
            });
            Sorted[point] = true;
        }
        const auto after = std::upper_bound(begin, end, back,
                                            [this](const TDirection &d, std::uint32_t halfEdge) {
                                                return TurnsEarlier(d, Direction(halfEdge));
                                            });
        return after != end ? *after : *begin;
    }

    // The group of each point: the group's first point, in point order.
    std::vector<std::uint32_t> Groups() const
    {
        std::vector<std::uint32_t> root(First.size() - 1);
        std::iota(root.begin(), root.end(), 0);
        auto find = [&](std::uint32_t p) {
            while (root[p] != p)
                p = root[p] = root[root[p]];
            return p;
        };
        for (const TWall &wall : Walls) {
            const std::uint32_t a = find(wall.From), b = find(wall.To);
            root[std::max(a, b)] = std::min(a, b);
        }
        for (std::uint32_t p = 0; p < root.size(); ++p)
            root[p] = root[root[p]];
        return root;
    }

private:
    const std::vector<TWall> &Walls;
    const std::vector<TSweepSegment> &Segments;
    std::vector<std::size_t> First;
    std::vector<std::uint32_t> Leaving;
    std::vector<bool> Sorted;
};

// A closed walk: its points, the first repeated at the end, and the half-edge of each step.
struct TWalk {
    std::vector<std::uint32_t> Points;
    std::vector<std::uint32_t> HalfEdges;
};

// The boundary of the unbounded region around the group of start, its first point. Every wall
// lies on a closed path of walls (the edges' windings balance at every point), so the walk
// always encloses something. Empty only should the walk not close within its bound.
TWalk WalkAround(TWallGraph &graph, std::uint32_t start)
{
    TWalk walk;
    walk.Points.push_back(start);
    std::uint32_t current = start, firstStep = 0;
    TDirection back{-1, 0};
    for (std::size_t step = 0, limit = graph.HalfEdgeCount() + 2; step < limit; ++step) {
        const std::uint32_t next = graph.Next(current, back);
        if (step == 0)
            firstStep = next;
        else if (next == firstStep)
            return walk;
        walk.Points.push_back(graph.Target(next));
        walk.HalfEdges.push_back(next);
        const TDirection along = graph.Direction(next);
        back = {-along.X, -along.Y};
        current = graph.Target(next);
    }
    return {};
}

struct TBox {
    double MinX, MinY, MaxX, MaxY;
    bool Holds(const TArrangementPoint &p) const
    {
        return MinX <= p.X && p.X <= MaxX && MinY <= p.Y && p.Y <= MaxY;
    }
};

// The walks, and what they enclose, by exact predicates.
class TEnclosure {
public:
    TEnclosure(const std::vector<TIntPoint> &corners, const TEdgeArrangement &arrangement,
               const TWallGraph &graph)
        : Points(arrangement.Points), Graph(graph), Geometry(corners, arrangement.Segments)
    {
    }

    const TArrangementPoint &Point(std::uint32_t point) const { return Points[point]; }

    // The box of the walk, widened by the error of the crossings' coordinates.
    TBox BoxOf(const TWalk &walk) const
    {
        const TArrangementPoint &start = Points[walk.Points[0]];
        TBox box{start.X, start.Y, start.X, start.Y};
        for (const std::uint32_t p : walk.Points)
            box = {std::min(box.MinX, Points[p].X), std::min(box.MinY, Points[p].Y),
                   std::max(box.MaxX, Points[p].X), std::max(box.MaxY, Points[p].Y)};
        const double margin = TExactGeometry::CrossingError + TExactGeometry::GridPointError;
        return {box.MinX - margin, box.MinY - margin, box.MaxX + margin, box.MaxY + margin};
    }

    // Whether the point, which lies on no step of the walk, lies inside it.
    bool Encloses(const TWalk &walk, std::uint32_t point) const
    {
        const TArrangementPoint &p = Points[point];
        bool inside = false;
        for (std::size_t k = 0; k < walk.HalfEdges.size(); ++k) {
            const bool fromAbove = Geometry.CompareY(Points[walk.Points[k]], p) > 0;
            const bool toAbove = Geometry.CompareY(Points[walk.Points[k + 1]], p) > 0;
            if (fromAbove == toAbove)
                continue;
            const std::uint32_t halfEdge = walk.HalfEdges[k];
            const int side =
                Geometry.Side(Graph.Segment(halfEdge), p) * (Graph.Forward(halfEdge) ? 1 : -1);
            if (toAbove ? side > 0 : side < 0)
                inside = !inside;
        }
        return inside;
    }

private:
    const std::vector<TArrangementPoint> &Points;
    const TWallGraph &Graph;
    TExactGeometry Geometry;
};

std::vector<TWalk> WithoutEnclosed(std::vector<TWalk> walks, const TEnclosure &enclosure)
{
    if (walks.size() < 2)
        return walks;
    std::vector<TBox> boxes;
    for (const TWalk &walk : walks)
        boxes.push_back(enclosure.BoxOf(walk));
    std::vector<bool> enclosed(walks.size(), false);
    for (std::size_t i = 0; i < walks.size(); ++i)
        for (std::size_t j = 0; j < walks.size() && !enclosed[i]; ++j)
            enclosed[i] = j != i && boxes[j].Holds(enclosure.Point(walks[i].Points[0])) &&
                          enclosure.Encloses(walks[j], walks[i].Points[0]);
    std::vector<TWalk> kept;
    for (std::size_t i = 0; i < walks.size(); ++i)
        if (!enclosed[i])
            kept.push_back(std::move(walks[i]));
    return kept;
}

} // namespace

std::vector<std::vector<std::uint32_t>> OuterBoundaries(const std::vector<TIntPoint> &corners,
                                                        const TEdgeArrangement &arrangement)
{
    TWallGraph graph(arrangement);
    // Points are in the order of Before: a group's first point is its leftmost, topmost of equals.
    const std::vector<std::uint32_t> group = graph.Groups();
    std::vector<TWalk> walks;
    for (std::uint32_t p = 0; p < group.size(); ++p) {
        if (group[p] != p || !graph.HasWalls(p))
            continue;
        TWalk walk = WalkAround(graph, p);
        if (walk.Points.empty())
            return {};
        walks.push_back(std::move(walk));
    }
    std::vector<std::vector<std::uint32_t>> boundaries;
    for (TWalk &walk : WithoutEnclosed(std::move(walks), TEnclosure(corners, arrangement, graph)))
        boundaries.push_back(std::move(walk.Points));
    return boundaries;
}
