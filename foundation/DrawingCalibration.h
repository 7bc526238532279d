#pragma once

#include <QString>

// The calibration of the drawing that every shown value uses. The drawing frame registers
// itself at start-up; until then (and in tests that register nothing) values show in pixels.
class IDrawingCalibration {
public:
    virtual ~IDrawingCalibration() = default;
    virtual double PixelsPerUnit() const = 0;
    virtual QString UnitText() const = 0;
};

void SetDrawingCalibration(const IDrawingCalibration *calibration);
// The registered calibration, or a fixed one of 1 pixel per unit and "px".
const IDrawingCalibration &DrawingCalibration();
