#pragma once

#include "geometry/GridRing.h"
#include "geometry/IntPoint.h"

#include <cstddef>
#include <utility>
#include <vector>

// How the edges of the closed polygon through the corners (the last joined to the first) meet.
struct TEdgeMeetings {
    // At least three corners, no two neighbours equal, no edge folding back along the one
    // before, and no two edges meeting anywhere but at the corner they share.
    bool Simple = false;
    // The pairs of edges (edge i runs from corner i to the next) whose insides cross, each pair
    // once, the smaller edge first; complete only when TooMany is false.
    std::vector<std::pair<std::size_t, std::size_t>> Crossings;
    bool TooMany = false;
};

// Exact; edges are paired through a grid, so the search takes about linear time on polygons
// without long crowded edges. It stops as soon as more crossings than crossingLimit are found.
TEdgeMeetings FindEdgeMeetings(const std::vector<TIntPoint> &corners, std::size_t crossingLimit);

// The corners with the crossings put in along each edge, in order, each snapped to the nearest
// grid point: a ring whose edges cross one another nowhere but within a grid step of a point
// they share, each edge drawn along the polygon edge it is a piece of.
TGridRing WithCrossingsInserted(const std::vector<TIntPoint> &corners,
                                const std::vector<std::pair<std::size_t, std::size_t>> &crossings);
