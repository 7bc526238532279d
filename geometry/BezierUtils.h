#pragma once

#include "geometry/BoundsF.h"

#include <string>

// Numbers behind the smooth curves: control points through a row of knots, the sampled length
// and bounds of one cubic segment, and the path-data text of a segment.

// The three points of a cubic segment after its start: first control point, second control
// point and end point.
struct TBezierSegmentTail {
    double X1 = 0.0;
    double Y1 = 0.0;
    double X2 = 0.0;
    double Y2 = 0.0;
    double X3 = 0.0;
    double Y3 = 0.0;
};

// Length of the segment as the sum of ten chords between eleven evenly spaced parameters;
// every sample widens bounds (which the caller initialises).
double SampleBezierSegment(double x0, double y0, const TBezierSegmentTail &tail, TBoundsF &bounds);

double GetBezierSegmentLength(double x0, double y0, double x1, double y1, double x2, double y2,
                              double x3, double y3, TBoundsF &bounds);

// "M x0 y0 C x1 y1 x2 y2 x3 y3" (without the move part unless withMove), eight decimals, "."
// as the decimal separator whatever the locale.
std::string BezierSegmentToPathData(double x0, double y0, double x1, double y1, double x2,
                                    double y2, double x3, double y3, bool withMove);

// First and second control points (count - 1 each) of a smooth curve through count knots, one
// coordinate at a time. Does nothing when count is below 2.
void CalcSmoothControlPoints(const double *knots, int count, double *firstControls,
                             double *secondControls);
