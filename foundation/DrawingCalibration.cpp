#include "foundation/DrawingCalibration.h"

#include <cmath>

namespace {

class PixelCalibration : public IDrawingCalibration {
public:
    double PixelsPerUnit() const override { return 1.0; }
    QString UnitText() const override { return QStringLiteral("px"); }
};

const IDrawingCalibration *registeredCalibration = nullptr;

} // namespace

bool IsSoundCalibration(const QString &unit, double imageDistance, double realDistance)
{
    if (!std::isfinite(imageDistance) || !std::isfinite(realDistance) || imageDistance < 0 ||
        realDistance < 0)
        return false;
    if (realDistance == 0)
        return unit.isEmpty() || unit == QLatin1String("px");
    const double pixelsPerUnit = imageDistance / realDistance;
    return pixelsPerUnit > 0 && pixelsPerUnit <= LargestCalibrationValue;
}

void SetDrawingCalibration(const IDrawingCalibration *calibration)
{
    registeredCalibration = calibration;
}

const IDrawingCalibration &DrawingCalibration()
{
    static const PixelCalibration pixels;
    return registeredCalibration != nullptr ? *registeredCalibration : pixels;
}
