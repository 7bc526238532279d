#pragma once

#include <string>
#include <vector>

// PolygonOutline and PolygonArea of the outline, held against the exact reference.
//
// The tolerance: the outline's corners are the polygon's own, exact; its crossings are exact
// points rounded to doubles (or to a grid over the polygon's box no coarser than a double's ulp
// at the box's size), so each point moves by at most 2^-52 * S, S the largest coordinate or box
// extent. Nothing covers a corner moved across an edge: the outline must see every meeting of
// the doubles as they are. Moving the outline's points by d changes its area by at
// most d times its perimeter, and the perimeter is at most L, the length of all edges.
// PolygonArea itself rounds each of its n terms (x0 + x1) * (y0 - y1), of size up to 2 S E, E the
// box extent, and its running sum, which stays within 2 S E + L E. Together:
// |error| <= 2^-52 * S * (c1 L + c2 n E) with small constants; 16 * 2^-52 * S * (L + n E) bounds
// it with room to spare and is still some 10^-12 of the area of ordinary test polygons, far below
// any fault of the outline.
struct TOutlineComparison {
    bool Traced = false;
    double Area = 0;      // PolygonArea of the outline; 0 when nothing was traced
    double Reference = 0; // the exact enclosed area, rounded
    double Tolerance = 0;
    std::string Fault; // empty when the outline agrees with the reference and its contract
};

TOutlineComparison CompareOutlineWithReference(const std::vector<double> &xs,
                                               const std::vector<double> &ys);

// The polygon as a row of the outline's table of exact cases.
std::string PolygonAsTableRow(const std::string &name, const std::vector<double> &xs,
                              const std::vector<double> &ys);
