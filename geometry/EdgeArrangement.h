#pragma once

#include "geometry/ExactGeometry.h"
#include "geometry/IntPoint.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A stretch of polygon edges between two neighbouring points of the arrangement that walls off
// one side from the other: the edges running there do not cancel out. From comes before To in
// the sweep; the wall runs along Segment from its A towards its B.
struct TWall {
    std::uint32_t From;
    std::uint32_t To;
    std::uint32_t Segment;
};

// The edges of the closed polygon through the corners (the last joined to the first), cut
// wherever they meet, exactly.
struct TEdgeArrangement {
    // At least three corners, no two equal, no edge folding back along the one before, and no
    // two edges meeting anywhere but at the corner they share.
    bool Simple = false;
    // More crossings than the limit: the sweep stopped there and the rest is incomplete.
    bool TooManyCrossings = false;
    // The crossings met, k edges crossing at one point counting as k - 1.
    std::size_t Crossings = 0;
    // The edges of non-zero length.
    std::vector<TSweepSegment> Segments;
    // The corners and the crossings, each point once, in the order of Before.
    std::vector<TArrangementPoint> Points;
    std::vector<TWall> Walls;
};

// One sweep over the edges (Bentley-Ottmann with exact predicates), in time of corners plus
// crossings, times their logarithm. It stops as soon as it has met more than crossingLimit
// crossings, k edges crossing at one point counting as k - 1.
TEdgeArrangement ArrangeEdges(const std::vector<TIntPoint> &corners, std::size_t crossingLimit);
