#pragma once

#include "geometry/EdgeArrangement.h"

#include <cstdint>
#include <vector>

// The outer boundaries of the arrangement's walls, as lists of its points. Each group of walls
// joined at points is walked along the boundary of the unbounded region, counterclockwise on
// the screen, so that whatever the group closes off lies inside; a group lying inside another
// group's boundary is left out. Each boundary is closed, its first point repeated at its end; it
// begins at its group's first point in the order of Before (the leftmost, the topmost of
// equals). Exact: the walls cross nowhere, and directions and sides are taken from integers.
std::vector<std::vector<std::uint32_t>> OuterBoundaries(const std::vector<TIntPoint> &corners,
                                                        const TEdgeArrangement &arrangement);
