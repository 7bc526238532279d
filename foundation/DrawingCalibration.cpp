#include "foundation/DrawingCalibration.h"

namespace {

class PixelCalibration : public IDrawingCalibration {
public:
    double PixelsPerUnit() const override { return 1.0; }
    QString UnitText() const override { return QStringLiteral("px"); }
};

const IDrawingCalibration *registeredCalibration = nullptr;

} // namespace

void SetDrawingCalibration(const IDrawingCalibration *calibration)
{
    registeredCalibration = calibration;
}

const IDrawingCalibration &DrawingCalibration()
{
    static const PixelCalibration pixels;
    return registeredCalibration != nullptr ? *registeredCalibration : pixels;
}
