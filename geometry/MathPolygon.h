#pragma once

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

// The outer outline of a polygon whose edges may cross: appended to outXs/outYs (not cleared),
// counterclockwise on the screen, from the leftmost vertex back to it. Zero-width spikes (the
// path turning straight back on itself) are removed first, as they enclose nothing. False when
// the lists differ in length, are empty or hold a coordinate that is not finite, when nothing
// but spikes is left, or when the outline cannot be closed.
bool PolygonOutline(const std::vector<double> &xs, const std::vector<double> &ys,
                    std::vector<double> &outXs, std::vector<double> &outYs);

// The same outline found by testing every pair of edges and by scanning all edges at every step
// of the walk. Quadratic; the yardstick against which the fast search is checked.
bool PolygonOutlineReference(const std::vector<double> &xs, const std::vector<double> &ys,
                             std::vector<double> &outXs, std::vector<double> &outYs);
