#include "geometry/MathPolygon.h"

#include "geometry/SegmentGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double TwoPi = 2.0 * std::numbers::pi;

struct TPoint {
    double X;
    double Y;
    bool operator==(const TPoint &other) const { return X == other.X && Y == other.Y; }
};

struct TEdge {
    TPoint Start;
    TPoint End;
    double Angle = 0.0;
};

struct TPolygon {
    std::vector<TPoint> Vertices;
    size_t StartVertex = 0;
};

// The path a -> b -> c turns straight back at b: b is the tip of a zero-width spike.
bool IsSpikeTip(const TPoint &a, const TPoint &b, const TPoint &c)
{
    const double ux = b.X - a.X, uy = b.Y - a.Y;
    const double vx = c.X - b.X, vy = c.Y - b.Y;
    return ux * vy - uy * vx == 0.0 && ux * vx + uy * vy < 0.0;
}

// Removes repeated neighbours and spike tips until none is left, also across the closing edge.
std::vector<TPoint> WithoutSpikes(const std::vector<double> &xs, const std::vector<double> &ys)
{
    std::vector<TPoint> kept;
    kept.reserve(xs.size());
    for (size_t i = 0; i < xs.size(); ++i) {
        kept.push_back({xs[i], ys[i]});
        for (;;) {
            const size_t n = kept.size();
            if (n >= 2 && kept[n - 1] == kept[n - 2]) {
                kept.pop_back();
            } else if (n >= 3 && IsSpikeTip(kept[n - 3], kept[n - 2], kept[n - 1])) {
                kept[n - 2] = kept[n - 1];
                kept.pop_back();
            } else {
                break;
            }
        }
    }
    size_t front = 0;
    for (;;) {
        const size_t n = kept.size() - front;
        if (n >= 2 && kept.back() == kept[front]) {
            kept.pop_back();
        } else if (n == 2) {
            kept.pop_back();
        } else if (n >= 3 && IsSpikeTip(kept[kept.size() - 2], kept.back(), kept[front])) {
            kept.pop_back();
        } else if (n >= 3 && IsSpikeTip(kept.back(), kept[front], kept[front + 1])) {
            ++front;
        } else {
            break;
        }
    }
    kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(front));
    return kept;
}

bool IsUsableInput(const std::vector<double> &xs, const std::vector<double> &ys)
{
    if (xs.size() != ys.size() || xs.empty())
        return false;
    for (size_t i = 0; i < xs.size(); ++i)
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i]))
            return false;
    return true;
}

// The start vertex is the leftmost one, the first of equals in input order. The edges run
// backwards along the input: vertex i to vertex i - 1.
std::vector<TEdge> BuildEdges(const std::vector<TPoint> &vertices, size_t &startVertex)
{
    std::vector<TEdge> edges;
    edges.reserve(vertices.size() * 2);
    startVertex = 0;
    const size_t n = vertices.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t p = i == 0 ? n - 1 : i - 1;
        if (!(vertices[i] == vertices[p]))
            edges.push_back({vertices[i], vertices[p]});
        if (vertices[i].X < vertices[startVertex].X)
            startVertex = i;
    }
    return edges;
}

bool Intersect(const TEdge &a, const TEdge &b, TPoint &crossing)
{
    return SegmentIntersection(a.Start.X, a.Start.Y, a.End.X, a.End.Y, b.Start.X, b.Start.Y,
                               b.End.X, b.End.Y, crossing.X, crossing.Y);
}

// Splits edges i and j at their crossing: the stretch before the crossing becomes a new edge at
// the end of the list, the edge itself keeps the stretch after it.
void SplitAt(std::vector<TEdge> &edges, size_t i, size_t j, const TPoint &crossing)
{
    for (size_t k : {i, j}) {
        if (crossing == edges[k].Start || crossing == edges[k].End)
            continue;
        edges.push_back({edges[k].Start, crossing});
        edges[k].Start = crossing;
    }
}

// Splitting can only add an edge per crossing pair and end; beyond this the list is runaway.
size_t EdgeLimit(size_t initialEdges)
{
    return initialEdges * initialEdges + initialEdges + 2;
}

bool SplitAllPairs(std::vector<TEdge> &edges)
{
    const size_t limit = EdgeLimit(edges.size());
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        for (size_t j = i + 1; j < edges.size(); ++j) {
            TPoint crossing;
            if (Intersect(edges[i], edges[j], crossing))
                SplitAt(edges, i, j, crossing);
            if (edges.size() > limit)
                return false;
        }
    }
    return true;
}

double Tolerance(const std::vector<TEdge> &edges)
{
    double largest = 0.0;
    for (const TEdge &edge : edges)
        largest = std::max({largest, std::abs(edge.Start.X), std::abs(edge.Start.Y),
                            std::abs(edge.End.X), std::abs(edge.End.Y)});
    return 1e-9 * (1.0 + largest);
}

bool BoxesTouch(const TEdge &a, const TEdge &b, double tolerance)
{
    return std::min(a.Start.X, a.End.X) <= std::max(b.Start.X, b.End.X) + tolerance &&
           std::min(b.Start.X, b.End.X) <= std::max(a.Start.X, a.End.X) + tolerance &&
           std::min(a.Start.Y, a.End.Y) <= std::max(b.Start.Y, b.End.Y) + tolerance &&
           std::min(b.Start.Y, b.End.Y) <= std::max(a.Start.Y, a.End.Y) + tolerance;
}

// Same pairs in the same order as SplitAllPairs, but only pairs that can cross are tested: a
// reported crossing lies within rounding of both segments, far inside the tolerance, so a pair
// whose boxes do not touch within the tolerance never crosses.
bool SplitCrossingPairs(std::vector<TEdge> &edges)
{
    const size_t limit = EdgeLimit(edges.size());
    const double tolerance = Tolerance(edges);
    double minX = edges[0].Start.X, maxX = minX, minY = edges[0].Start.Y, maxY = minY;
    for (const TEdge &edge : edges) {
        minX = std::min({minX, edge.Start.X, edge.End.X});
        maxX = std::max({maxX, edge.Start.X, edge.End.X});
        minY = std::min({minY, edge.Start.Y, edge.End.Y});
        maxY = std::max({maxY, edge.Start.Y, edge.End.Y});
    }
    TSegmentGrid grid(minX, minY, maxX, maxY, edges.size(), tolerance);
    auto file = [&](size_t k) {
        grid.Insert(static_cast<int>(k), edges[k].Start.X, edges[k].Start.Y, edges[k].End.X,
                    edges[k].End.Y);
    };
    for (size_t k = 0; k < edges.size(); ++k)
        file(k);

    std::vector<size_t> candidates;
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        candidates.clear();
        grid.Collect(edges[i].Start.X, edges[i].Start.Y, edges[i].End.X, edges[i].End.Y,
                     static_cast<int>(i), candidates);
        std::sort(candidates.begin(), candidates.end());
        for (size_t q = 0; q < candidates.size(); ++q) {
            const size_t j = candidates[q];
            TPoint crossing;
            if (!BoxesTouch(edges[i], edges[j], tolerance) ||
                !Intersect(edges[i], edges[j], crossing))
                continue;
            const size_t before = edges.size();
            SplitAt(edges, i, j, crossing);
            for (size_t k = before; k < edges.size(); ++k) {
                file(k);
                if (BoxesTouch(edges[i], edges[k], tolerance))
                    candidates.push_back(k);
            }
            if (edges.size() > limit)
                return false;
        }
    }
    return true;
}

// Direction from start to end in [0, 2 pi), from +x towards +y.
void SetAngles(std::vector<TEdge> &edges)
{
    for (TEdge &edge : edges) {
        const double dx = edge.End.X - edge.Start.X;
        const double dy = edge.End.Y - edge.Start.Y;
        const double length = std::sqrt(dx * dx + dy * dy);
        const double cosine = std::clamp(dx / length, -1.0, 1.0);
        edge.Angle = dy >= 0.0 ? std::acos(cosine) : std::acos(-cosine) + Pi;
    }
}

double ReduceAngle(double angle)
{
    angle = std::fmod(angle, TwoPi);
    if (angle < 0.0)
        angle += TwoPi;
    if (angle >= TwoPi)
        angle -= TwoPi;
    return angle;
}

// One step of the walk: the edge met first when the direction back to the previous point turns
// counterclockwise on the screen; the first in list order wins a tie.
struct TTurn {
    double Best = TwoPi;
    TPoint Next{};

    void Consider(const TEdge &edge, const TPoint &current, const TPoint &previous, double back)
    {
        if (edge.Start == current && !(edge.End == previous))
            Offer(ReduceAngle(back - edge.Angle), edge.End);
        if (edge.End == current && !(edge.Start == previous))
            Offer(ReduceAngle(back + Pi - edge.Angle), edge.Start);
    }
    void Offer(double turn, const TPoint &point)
    {
        if (turn < Best) {
            Best = turn;
            Next = point;
        }
    }
};

// Walks the outer boundary from the start vertex. nextTurn(current, previous, back) returns the
// turn to take. The walk runs along each edge at most once in each direction, so a longer walk
// means the edges do not form a proper subdivision.
template <typename NextTurn>
bool WalkOutline(const TPoint &start, size_t edgeCount, NextTurn &&nextTurn,
                 std::vector<double> &outXs, std::vector<double> &outYs)
{
    TPoint current = start;
    TPoint previous{start.X - 1.0, start.Y};
    double back = Pi;
    const size_t first = outXs.size();
    outXs.push_back(current.X);
    outYs.push_back(current.Y);
    const size_t stepLimit = 2 * edgeCount + 1;
    for (size_t step = 0; step < stepLimit; ++step) {
        const TTurn turn = nextTurn(current, previous, back);
        if (turn.Best == TwoPi)
            return false;
        if (outXs.size() - first >= 2 && current == TPoint{outXs[first], outYs[first]} &&
            turn.Next == TPoint{outXs[first + 1], outYs[first + 1]})
            return true;
        outXs.push_back(turn.Next.X);
        outYs.push_back(turn.Next.Y);
        back = ReduceAngle(back - Pi - turn.Best);
        previous = current;
        current = turn.Next;
    }
    return false;
}

bool PreparedEdges(const std::vector<double> &xs, const std::vector<double> &ys,
                   std::vector<TEdge> &edges, TPoint &start)
{
    if (!IsUsableInput(xs, ys))
        return false;
    const std::vector<TPoint> vertices = WithoutSpikes(xs, ys);
    size_t startVertex = 0;
    edges = BuildEdges(vertices, startVertex);
    if (edges.empty())
        return false;
    start = vertices[startVertex];
    return true;
}

// The edges at each end point, in list order: end points are numbered through a hash table of
// their exact coordinates, then the edges are filed per point number.
class TEndPointIndex {
public:
    explicit TEndPointIndex(const std::vector<TEdge> &edges)
    {
        size_t capacity = 16;
        while (capacity < edges.size() * 4)
            capacity *= 2;
        Slots.assign(capacity, -1);
        std::vector<int> startIds(edges.size()), endIds(edges.size());
        for (size_t k = 0; k < edges.size(); ++k) {
            startIds[k] = Number(edges[k].Start);
            endIds[k] = Number(edges[k].End);
        }
        First.assign(Points.size() + 1, 0);
        for (size_t k = 0; k < edges.size(); ++k) {
            ++First[startIds[k] + 1];
            ++First[endIds[k] + 1];
        }
        for (size_t p = 0; p < Points.size(); ++p)
            First[p + 1] += First[p];
        Edges.resize(edges.size() * 2);
        std::vector<size_t> fill(First.begin(), First.end() - 1);
        for (size_t k = 0; k < edges.size(); ++k) {
            Edges[fill[startIds[k]]++] = k;
            Edges[fill[endIds[k]]++] = k;
        }
    }

    template <typename Visit> void ForEachEdgeAt(const TPoint &point, Visit &&visit) const
    {
        const int id = Find(point);
        if (id < 0)
            return;
        for (size_t e = First[id]; e < First[id + 1]; ++e)
            visit(Edges[e]);
    }

private:
    static size_t Hash(const TPoint &point)
    {
        // Adding zero turns -0 into +0, which compares equal to it.
        const double x = point.X + 0.0, y = point.Y + 0.0;
        uint64_t a, b;
        std::memcpy(&a, &x, sizeof a);
        std::memcpy(&b, &y, sizeof b);
        uint64_t h = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull + (a << 6) + (a >> 2));
        h ^= h >> 31;
        h *= 0xD6E8FEB86659FD93ull;
        h ^= h >> 32;
        return static_cast<size_t>(h);
    }

    int Find(const TPoint &point) const
    {
        const size_t mask = Slots.size() - 1;
        for (size_t slot = Hash(point) & mask;; slot = (slot + 1) & mask) {
            if (Slots[slot] < 0)
                return -1;
            if (Points[Slots[slot]] == point)
                return Slots[slot];
        }
    }

    int Number(const TPoint &point)
    {
        const size_t mask = Slots.size() - 1;
        for (size_t slot = Hash(point) & mask;; slot = (slot + 1) & mask) {
            if (Slots[slot] < 0) {
                Slots[slot] = static_cast<int>(Points.size());
                Points.push_back(point);
                return Slots[slot];
            }
            if (Points[Slots[slot]] == point)
                return Slots[slot];
        }
    }

    std::vector<int> Slots;
    std::vector<TPoint> Points;
    std::vector<size_t> First;
    std::vector<size_t> Edges;
};

} // namespace

double PolygonArea(const std::vector<double> &xs, const std::vector<double> &ys)
{
    if (xs.size() != ys.size() || xs.empty())
        return 0.0;
    const size_t n = xs.size();
    double sum = 0.0;
    for (size_t i = 0, p = n - 1; i < n; p = i++)
        sum += (xs[p] + xs[i]) * (ys[p] - ys[i]);
    return 0.5 * sum;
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
    std::vector<TEdge> edges;
    TPoint start{};
    if (!PreparedEdges(xs, ys, edges, start))
        return false;
    if (!SplitCrossingPairs(edges))
        return false;
    SetAngles(edges);
    const TEndPointIndex index(edges);
    auto nextTurn = [&](const TPoint &current, const TPoint &previous, double back) {
        TTurn turn;
        index.ForEachEdgeAt(current,
                            [&](size_t k) { turn.Consider(edges[k], current, previous, back); });
        return turn;
    };
    return WalkOutline(start, edges.size(), nextTurn, outXs, outYs);
}

bool PolygonOutlineReference(const std::vector<double> &xs, const std::vector<double> &ys,
                             std::vector<double> &outXs, std::vector<double> &outYs)
{
    std::vector<TEdge> edges;
    TPoint start{};
    if (!PreparedEdges(xs, ys, edges, start))
        return false;
    if (!SplitAllPairs(edges))
        return false;
    SetAngles(edges);
    auto nextTurn = [&](const TPoint &current, const TPoint &previous, double back) {
        TTurn turn;
        for (const TEdge &edge : edges)
            turn.Consider(edge, current, previous, back);
        return turn;
    };
    return WalkOutline(start, edges.size(), nextTurn, outXs, outYs);
}
