#pragma once

#include "geometry/QListPoint.h"

class TQROIL;

// The outline of a region: its boundary pixels in walking order, each placed at the region's
// origin. The outline closes implicitly from the last point back to the first.
class TQEdge : public TQListPoint {
public:
    // Replaces the points with the outer boundary of the component that holds the top-most,
    // left-most set element of the region, starting there and running down its left side first
    // (counter-clockwise on the screen). connectivity: 0 = four neighbours, 1 = eight.
    bool Trace(const TQROIL &region, int connectivity);
    // Removes in place the points within tolerance pixels of the straight line between the
    // points kept. The first and the last point always stay.
    void Simplify(double tolerance);
};
