#pragma once

#include "io/KUGraphObject.h"

// A straight segment between two end points.
class TKUGraphObjectLine : public TKUGraphObject {
public:
    TKUGraphObjectLine(const QString &layerName, const QString &blockName, double x1, double y1,
                       double x2, double y2);

    void GetMin(double &x, double &y) const override;
    void GetMax(double &x, double &y) const override;
    void Transform() override;

    double x1, y1, x2, y2;
};
