#pragma once

#include <cstddef>
#include <vector>

// Polygons as two equal-length coordinate lists, closed implicitly (the last vertex connects to
// the first), in picture pixels with y pointing down.

// Signed shoelace area: positive when the vertices run counterclockwise on the screen. 0 when
// the lists differ in length or are empty.
double PolygonArea(const std::vector<double> &xs, const std::vector<double> &ys);

// Whether segment A-B crosses segment C-D; the crossing point goes to x, y (untouched on
// false). Segments sharing an end point, zero-length segments and collinear segments never
// cross; an end of C-D on the line of A-B counts only when the other end lies on its negative
// side.
bool SegmentIntersection(double ax, double ay, double bx, double by, double cx, double cy,
                         double dx, double dy, double &x, double &y);

// The outer outline of a polygon whose edges may cross, touch or lie on one another: the
// boundary of the region the polygon covers with a winding number other than 0, together with
// everything that region closes off, so that every part enclosed counts once and holes count
// in full. Appended to outXs/outYs (not cleared), counterclockwise on the screen, from the
// leftmost corner on it (the first in corner order of equals) back to that corner. Exact on a grid
// of 2^62 steps over the polygon's own box, to which only coordinates of a finer precision than
// that are rounded: corners keep their own coordinates, crossings are computed exactly and
// rounded to doubles.
// Parts of zero width (spikes, edges run there and back) enclose nothing. Pieces joined to the
// rest only along such parts follow the first, each reached from the start point and left back
// to it along one straight step. False, with the lists untouched, when the lists differ in
// length, are empty or hold a coordinate that is not finite, when the box of the corners has no
// finite area, and when the polygon encloses nothing: its corners' signed area is exactly 0 (all
// on one line), or PolygonArea of the outline rounds to 0 or below (the area lies below the
// rounding of its own sum). So PolygonArea of a traced outline is always positive.
bool PolygonOutline(const std::vector<double> &xs, const std::vector<double> &ys,
                    std::vector<double> &outXs, std::vector<double> &outYs);

// How tracing an outline ended. A polygon whose edges cross one another more often than the
// tracing takes on within its time and memory bound is not traced (TooManyCrossings); nothing
// is appended then.
enum class TOutlineResult { Traced, NotTraced, TooManyCrossings };

// The most crossings of edges an outline is traced with (k edges crossing at one point count as
// k - 1): up to it an outline takes at most about a second and under a hundred megabytes, beyond
// it the work would grow with the crossings, some n^2 / 9 for n random corners.
constexpr std::size_t OutlineCrossingLimit = 1'000'000;

// PolygonOutline, telling why no outline was traced.
TOutlineResult TracePolygonOutline(const std::vector<double> &xs, const std::vector<double> &ys,
                                   std::vector<double> &outXs, std::vector<double> &outYs);
