#include "ExactEnclosedArea.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace {

struct TPoint {
    mpq_class X, Y;
};

bool operator<(const TPoint &a, const TPoint &b)
{
    return a.X < b.X || (a.X == b.X && a.Y < b.Y);
}
bool operator==(const TPoint &a, const TPoint &b)
{
    return a.X == b.X && a.Y == b.Y;
}

mpq_class Cross(const mpq_class &ax, const mpq_class &ay, const mpq_class &bx, const mpq_class &by)
{
    return ax * by - ay * bx;
}

// A polygon edge from its lexicographically smaller end A to the larger B; Sign is +1 where the
// polygon runs from A to B, -1 where it runs back.
struct TEdge {
    TPoint A, B;
    int Sign;

    mpq_class Dx() const { return B.X - A.X; }
    mpq_class Dy() const { return B.Y - A.Y; }
    TPoint At(const mpq_class &t) const { return {A.X + t * Dx(), A.Y + t * Dy()}; }
    mpq_class YAt(const mpq_class &x) const { return A.Y + Dy() * (x - A.X) / Dx(); }
};

// A part of an edge between two consecutive places where other edges meet it.
struct TPiece {
    TPoint Left, Right;
    std::size_t Edge;

    bool Vertical() const { return Left.X == Right.X; }
};

std::vector<TEdge> EdgesOf(const std::vector<double> &xs, const std::vector<double> &ys)
{
    std::vector<TEdge> edges;
    const std::size_t n = xs.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        TPoint from{xs[i], ys[i]}, to{xs[j], ys[j]};
        if (from == to)
            continue;
        if (from < to)
            edges.push_back({from, to, +1});
        else
            edges.push_back({to, from, -1});
    }
    return edges;
}

void AddIfWithin(std::vector<mpq_class> &parameters, const mpq_class &t)
{
    if (t >= 0 && t <= 1)
        parameters.push_back(t);
}

// Where edges e and f meet, as parameters along each (0 at A, 1 at B).
void AddMeetings(const TEdge &e, const TEdge &f, std::vector<mpq_class> &alongE,
                 std::vector<mpq_class> &alongF)
{
    const mpq_class rx = e.Dx(), ry = e.Dy(), sx = f.Dx(), sy = f.Dy();
    const mpq_class acx = f.A.X - e.A.X, acy = f.A.Y - e.A.Y;
    const mpq_class denominator = Cross(rx, ry, sx, sy);
    if (denominator != 0) {
        const mpq_class t = Cross(acx, acy, sx, sy) / denominator;
        const mpq_class u = Cross(acx, acy, rx, ry) / denominator;
        if (t >= 0 && t <= 1 && u >= 0 && u <= 1) {
            alongE.push_back(t);
            alongF.push_back(u);
        }
        return;
    }
    if (Cross(rx, ry, acx, acy) != 0)
        return; // parallel, apart
    const mpq_class rr = rx * rx + ry * ry, ss = sx * sx + sy * sy;
    AddIfWithin(alongE, (acx * rx + acy * ry) / rr);
    AddIfWithin(alongE, ((f.B.X - e.A.X) * rx + (f.B.Y - e.A.Y) * ry) / rr);
    AddIfWithin(alongF, (-acx * sx - acy * sy) / ss);
    AddIfWithin(alongF, ((e.B.X - f.A.X) * sx + (e.B.Y - f.A.Y) * sy) / ss);
}

std::vector<TPiece> SplitWhereEdgesMeet(const std::vector<TEdge> &edges)
{
    std::vector<std::vector<mpq_class>> parameters(edges.size(), std::vector<mpq_class>{0, 1});
    for (std::size_t e = 0; e < edges.size(); ++e)
        for (std::size_t f = e + 1; f < edges.size(); ++f)
            AddMeetings(edges[e], edges[f], parameters[e], parameters[f]);
    std::vector<TPiece> pieces;
    for (std::size_t e = 0; e < edges.size(); ++e) {
        std::vector<mpq_class> &along = parameters[e];
        std::sort(along.begin(), along.end());
        along.erase(std::unique(along.begin(), along.end()), along.end());
        for (std::size_t k = 0; k + 1 < along.size(); ++k)
            pieces.push_back({edges[e].At(along[k]), edges[e].At(along[k + 1]), e});
    }
    return pieces;
}

// Pieces lying on one another within a slab; Net is the sum of their signs.
struct TGroup {
    mpq_class LeftY, MidY, RightY;
    int Net = 0;
};

class TDisjointSets {
public:
    std::size_t Add()
    {
        Parent.push_back(Parent.size());
        return Parent.size() - 1;
    }
    std::size_t Find(std::size_t i)
    {
        while (Parent[i] != i)
            i = Parent[i] = Parent[Parent[i]];
        return i;
    }
    void Join(std::size_t a, std::size_t b) { Parent[Find(a)] = Find(b); }

private:
    std::vector<std::size_t> Parent;
};

// The trapezoids of every slab, joined where the outside may pass between them.
class TSlabDecomposition {
public:
    explicit TSlabDecomposition(const std::vector<TEdge> &edges) : Edges(edges)
    {
        Outside = Regions.Add();
        const std::vector<TPiece> pieces = SplitWhereEdgesMeet(edges);
        for (const TPiece &piece : pieces) {
            Xs.push_back(piece.Left.X);
            Xs.push_back(piece.Right.X);
        }
        std::sort(Xs.begin(), Xs.end());
        Xs.erase(std::unique(Xs.begin(), Xs.end()), Xs.end());
        if (Xs.size() < 2)
            return;
        BuildSlabs(pieces);
        for (std::size_t border = 0; border < Xs.size(); ++border)
            JoinAcrossBorder(border, pieces);
    }

    void Sum(mpq_class &enclosed, mpq_class &nonZeroWinding)
    {
        for (const TTrapezoid &trapezoid : Trapezoids) {
            const bool outside = Regions.Find(trapezoid.Region) == Regions.Find(Outside);
            if (trapezoid.Winding != 0 && outside)
                throw std::logic_error("a region of winding number other than 0 reaches outside");
            if (!outside)
                enclosed += trapezoid.Area;
            if (trapezoid.Winding != 0)
                nonZeroWinding += trapezoid.Area;
        }
    }

private:
    struct TTrapezoid {
        std::size_t Region;
        int Winding;
        mpq_class Area;
    };
    struct TSlab {
        std::vector<TGroup> Groups; // from the smallest y up
        std::size_t FirstTrapezoid = 0;
    };

    std::size_t IndexOfX(const mpq_class &x) const
    {
        return static_cast<std::size_t>(std::lower_bound(Xs.begin(), Xs.end(), x) - Xs.begin());
    }

    void BuildSlabs(const std::vector<TPiece> &pieces)
    {
        std::vector<std::vector<std::size_t>> crossing(Xs.size() - 1);
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            if (pieces[p].Vertical())
                continue;
            for (std::size_t k = IndexOfX(pieces[p].Left.X); Xs[k] < pieces[p].Right.X; ++k)
                crossing[k].push_back(p);
        }
        Slabs.resize(crossing.size());
        for (std::size_t k = 0; k < crossing.size(); ++k)
            BuildSlab(k, crossing[k], pieces);
    }

    void BuildSlab(std::size_t k, const std::vector<std::size_t> &crossing,
                   const std::vector<TPiece> &pieces)
    {
        const mpq_class mid = (Xs[k] + Xs[k + 1]) / 2;
        std::vector<std::pair<mpq_class, std::size_t>> byHeight;
        for (std::size_t p : crossing)
            byHeight.emplace_back(Edges[pieces[p].Edge].YAt(mid), pieces[p].Edge);
        std::sort(byHeight.begin(), byHeight.end(),
                  [](const auto &a, const auto &b) { return a.first < b.first; });
        TSlab &slab = Slabs[k];
        for (const auto &[y, edge] : byHeight) {
            if (slab.Groups.empty() || slab.Groups.back().MidY != y)
                slab.Groups.push_back({Edges[edge].YAt(Xs[k]), y, Edges[edge].YAt(Xs[k + 1]), 0});
            slab.Groups.back().Net += Edges[edge].Sign;
        }
        slab.FirstTrapezoid = Trapezoids.size();
        int winding = 0;
        for (std::size_t i = 0; i + 1 < slab.Groups.size(); ++i) {
            winding += slab.Groups[i].Net;
            const mpq_class area =
                (Xs[k + 1] - Xs[k]) * (slab.Groups[i + 1].MidY - slab.Groups[i].MidY);
            Trapezoids.push_back({Regions.Add(), winding, area});
        }
        if (!slab.Groups.empty() && winding + slab.Groups.back().Net != 0)
            throw std::logic_error("the winding number above a slab is not 0");
        for (std::size_t i = 0; i < slab.Groups.size(); ++i)
            if (slab.Groups[i].Net == 0)
                Regions.Join(RegionBetween(k, i), RegionBetween(k, i + 1));
    }

    // The region of slab k between group i - 1 and group i (the outside below the lowest group and
    // above the highest).
    std::size_t RegionBetween(std::size_t k, std::size_t i) const
    {
        const TSlab &slab = Slabs[k];
        if (i == 0 || i >= slab.Groups.size())
            return Outside;
        return Trapezoids[slab.FirstTrapezoid + i - 1].Region;
    }
    int WindingBetween(std::size_t k, std::size_t i) const
    {
        const TSlab &slab = Slabs[k];
        if (i == 0 || i >= slab.Groups.size())
            return 0;
        return Trapezoids[slab.FirstTrapezoid + i - 1].Winding;
    }

    // The number of groups of slab k at or below height y on the given side of the slab.
    std::size_t GroupsAtOrBelow(std::size_t k, const mpq_class &y, bool atRightSide) const
    {
        std::size_t count = 0;
        for (const TGroup &group : Slabs[k].Groups)
            if ((atRightSide ? group.RightY : group.LeftY) <= y)
                ++count;
        return count;
    }

    // The outside passes from the slab left of the border to the one right of it wherever their
    // trapezoids share a stretch of the border that no vertical wall covers.
    void JoinAcrossBorder(std::size_t border, const std::vector<TPiece> &pieces)
    {
        const bool hasLeft = border > 0, hasRight = border + 1 < Xs.size();
        std::vector<mpq_class> heights;
        if (hasLeft)
            for (const TGroup &group : Slabs[border - 1].Groups)
                heights.push_back(group.RightY);
        if (hasRight)
            for (const TGroup &group : Slabs[border].Groups)
                heights.push_back(group.LeftY);
        std::vector<const TPiece *> walls;
        for (const TPiece &piece : pieces)
            if (piece.Vertical() && piece.Left.X == Xs[border]) {
                walls.push_back(&piece);
                heights.push_back(piece.Left.Y);
                heights.push_back(piece.Right.Y);
            }
        std::sort(heights.begin(), heights.end());
        heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
        for (std::size_t j = 0; j + 1 < heights.size(); ++j) {
            int net = 0;
            for (const TPiece *wall : walls)
                if (wall->Left.Y <= heights[j] && wall->Right.Y >= heights[j + 1])
                    net += Edges[wall->Edge].Sign;
            std::size_t left = Outside, right = Outside;
            int leftWinding = 0, rightWinding = 0;
            if (hasLeft) {
                const std::size_t i = GroupsAtOrBelow(border - 1, heights[j], true);
                left = RegionBetween(border - 1, i);
                leftWinding = WindingBetween(border - 1, i);
            }
            if (hasRight) {
                const std::size_t i = GroupsAtOrBelow(border, heights[j], false);
                right = RegionBetween(border, i);
                rightWinding = WindingBetween(border, i);
            }
            if (rightWinding != leftWinding - net)
                throw std::logic_error("the winding numbers disagree across a slab border");
            if (net == 0)
                Regions.Join(left, right);
        }
    }

    const std::vector<TEdge> &Edges;
    std::vector<mpq_class> Xs;
    std::vector<TSlab> Slabs;
    std::vector<TTrapezoid> Trapezoids;
    TDisjointSets Regions;
    std::size_t Outside = 0;
};

} // namespace

TExactEnclosedArea::TExactEnclosedArea(const std::vector<double> &xs, const std::vector<double> &ys)
{
    if (xs.size() != ys.size() || xs.size() < 3)
        return;
    const auto finite = [](double v) { return std::isfinite(v); };
    if (!std::all_of(xs.begin(), xs.end(), finite) || !std::all_of(ys.begin(), ys.end(), finite))
        return;
    const std::vector<TEdge> edges = EdgesOf(xs, ys);
    TSlabDecomposition slabs(edges);
    slabs.Sum(EnclosedArea, NonZeroWindingArea);
}
