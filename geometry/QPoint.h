#pragma once

#include "geometry/QDataObject.h"

// An integer point relative to its origin (X0, Y0), with a label.
class TQPoint : public TQDataObject {
public:
    TQPoint(std::int32_t x, std::int32_t y, std::int32_t x0, std::int32_t y0);
    // Everything 0, then Assign from the source with dataOnly false.
    explicit TQPoint(const TQObject &source);
    TQPoint(const TQPoint &source) : TQPoint(static_cast<const TQObject &>(source)) {}

    void Assign(const TQObject &source, bool dataOnly) override;
    // The absolute position (origin plus position).
    void GetExtent(int &x, int &y) const override;

    // Euclidean distance of the positions; the origins are not used.
    double DistanceTo(const TQPoint &other) const;

    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Tag = 0;
};

double SquaredDistance(double x1, double y1, double x2, double y2);
// The distance TQPoint::DistanceTo measures, for callers that hold plain coordinates.
double PointDistance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
