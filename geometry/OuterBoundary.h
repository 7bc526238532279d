#pragma once

#include "geometry/IntPoint.h"

#include <vector>

// The outer boundaries of a set of closed rings that cross nowhere but may touch, at corners,
// with a corner on another ring's edge or along stretches of edges (where edges running along
// one another in opposite directions wall nothing off and are dropped): each group of rings
// that touch one another is walked
// along the boundary of the unbounded region, counterclockwise on the screen, so that whatever
// the group closes off lies inside. Outer rings run clockwise on the screen (the positive
// turn of the grid's own axes), holes counterclockwise: a group of holes alone lies inside
// another. A group lying inside another group's boundary is
// left out.
// Each boundary is closed, its first point repeated at its end; it begins at its group's
// leftmost point (the topmost of equals).
std::vector<std::vector<TIntPoint>>
OuterBoundaries(const std::vector<std::vector<TIntPoint>> &rings);
