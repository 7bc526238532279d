#pragma once

#include "geometry/IntPoint.h"

#include <vector>

// A closed ring of grid points, the last joined to the first, and for each of its edges (from
// point k to the next) the segment it was drawn along: the polygon edge it is a piece of, or the
// edge itself. Rounding moves the points of crossings a little off their edges; edges that run
// along one another lie on one another only where their segments lie on one line.
struct TGridRing {
    std::vector<TIntPoint> Points;
    std::vector<TIntSegment> Lines;
};
