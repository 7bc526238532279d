#pragma once

#include "io/KUGraphObject.h"

// A full circle. Placing it moves the centre only: the radius is never scaled.
class TKUGraphObjectCircle : public TKUGraphObject {
public:
    TKUGraphObjectCircle(const QString &layerName, const QString &blockName, double cx, double cy,
                         double r);

    void GetMin(double &x, double &y) const override;
    void GetMax(double &x, double &y) const override;
    void Transform() override;

    double cx, cy, r;
};
