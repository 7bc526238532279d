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

// The largest real distance the calibration dialog takes, and the bounds of the pixels per unit
// that any calibration may give. Within them every length and area on the largest picture
// (sides of up to 2^31 pixels; a side is an int) shows as a finite number.
inline constexpr double LargestCalibrationValue = 1e38;
inline constexpr double SmallestCalibrationValue = 1e-38;

// The pixels per unit of imageDistance pixels = realDistance units: their ratio, or 1 when
// realDistance is 0.
double CalibrationScale(double imageDistance, double realDistance);

// Whether imageDistance pixels = realDistance units is a calibration that shows every value
// finite: both lengths finite and not negative, and its scale from SmallestCalibrationValue up
// to LargestCalibrationValue. A real distance of 0 gives the scale 1, in any unit.
bool IsSoundCalibration(double imageDistance, double realDistance);

void SetDrawingCalibration(const IDrawingCalibration *calibration);
// The registered calibration, or a fixed one of 1 pixel per unit and "px".
const IDrawingCalibration &DrawingCalibration();
