#pragma once

#include <gmpxx.h>

#include <vector>

// The area that the outline of a polygon encloses, computed exactly over the given doubles (every
// double is an exact rational), without any of the outline's own code: the reference the outline
// is checked against.
//
// The edges are split wherever they meet (crossings, touches, overlaps along one line), so that
// the pieces meet only at their ends. A vertical line through every end cuts the plane into
// slabs; in a slab the pieces do not cross and, ordered by height, bound trapezoids. A wall is
// where the winding number changes: a stack of pieces on one another whose directions do not
// cancel. The enclosed area is every trapezoid that the unbounded outside cannot reach through a
// contact of positive length that is no wall; the outside thus never passes where two regions
// only touch at a point, and holes closed off by the edges count in full.
//
// Slow (quadratic in the edges, and more in the pieces) and meant for test polygons of up to a
// few hundred corners. Lists of different length, of fewer than three corners or with a
// coordinate that is not finite enclose nothing.
class TExactEnclosedArea {
public:
    TExactEnclosedArea(const std::vector<double> &xs, const std::vector<double> &ys);

    const mpq_class &Area() const { return EnclosedArea; }
    double Value() const { return EnclosedArea.get_d(); }

    // The area of the polygon's region whose winding number is not 0, a part of the enclosed area.
    const mpq_class &WindingArea() const { return NonZeroWindingArea; }

private:
    mpq_class EnclosedArea;
    mpq_class NonZeroWindingArea;
};
