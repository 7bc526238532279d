#pragma once

#include "geometry/IntPoint.h"

#include <vector>

// Whether the closed polygon through the corners (the last joined to the first) is simple:
// at least three corners, no two neighbours equal, no edge folding back along the one before,
// and no two edges meeting anywhere but at the corner they share. Exact; edges are paired
// through a grid, so the test takes about linear time on polygons without long crowded edges.
bool IsSimplePolygon(const std::vector<TIntPoint> &corners);
