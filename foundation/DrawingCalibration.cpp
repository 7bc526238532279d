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

double CalibrationScale(double imageDistance, double realDistance)
{
    return realDistance == 0 ? 1.0 : imageDistance / realDistance;
}

bool IsSoundCalibration(double imageDistance, double realDistance)
{
    if (!std::isfinite(imageDistance) || !std::isfinite(realDistance) || imageDistance < 0 ||
        realDistance < 0)
        return false;
    const double pixelsPerUnit = CalibrationScale(imageDistance, realDistance);
    return pixelsPerUnit >= SmallestCalibrationValue && pixelsPerUnit <= LargestCalibrationValue;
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
