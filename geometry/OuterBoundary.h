#pragma once

#include "geometry/GridRing.h"
#include "geometry/IntPoint.h"

#include <vector>

// The outer boundaries of a set of closed rings that cross nowhere (but within a grid step of a
// point they share) and may touch: at corners, with a corner on another ring's edge or along
// stretches of edges, where edges running along one another in opposite directions wall nothing
// off and are dropped: for rings of polygon edges, only where their lines agree up to rounding,
// as edges on different lines brought together by rounding still part what lies on their two
// sides. Walks enclosing nothing are left out. Each group of rings that touch one another is
// walked along the boundary of the unbounded region, counterclockwise on the screen, so that
// whatever the group closes off lies inside; a group lying inside another group's boundary is left
// out. With orientedAsUnion, outer rings run clockwise on the screen (the positive turn of the
// grid's own axes) and holes counterclockwise, as the union gives them, and a group of holes alone
// is left out at once. Each boundary is closed, its first point repeated at its end; it begins at
// its group's leftmost point (the topmost of equals).
std::vector<std::vector<TIntPoint>> OuterBoundaries(const std::vector<TGridRing> &rings,
                                                    bool orientedAsUnion);
