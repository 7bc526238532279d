#pragma once

#include "io/KUGraphObjectCircle.h"

// An arc of a circle, running counter-clockwise from the start angle to the end angle
// (degrees, as in DXF). Bounds and placement are those of the full circle.
class TKUGraphObjectArc : public TKUGraphObjectCircle {
public:
    // Each angle is brought into [0, 360] by whole turns: above 360 it comes down until it is
    // at most 360 (so 720 becomes 360), below 0 it goes up until it is at least 0.
    TKUGraphObjectArc(const QString &layerName, const QString &blockName, double cx, double cy,
                      double r, double startAngle, double endAngle);

    // A not finite angle cannot be brought into range; such arcs are not made.
    static bool AnglesUsable(double startAngle, double endAngle);
    static double NormalizeAngle(double degrees);

    double startAngle, endAngle;
};
