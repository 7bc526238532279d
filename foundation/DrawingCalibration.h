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

// The largest real distance the calibration dialog takes, and the largest number of pixels per
// unit that any calibration may give.
inline constexpr double LargestCalibrationValue = 1e38;

// Whether imageDistance pixels = realDistance units of unit is a calibration that shows every
// value finite and in its unit: both lengths finite and not negative, and pixels per unit above
// 0 and at most LargestCalibrationValue. A real distance of 0 is the uncalibrated state, which
// shows pixels: sound whatever the image distance, but only in the unit "px" (or none).
bool IsSoundCalibration(const QString &unit, double imageDistance, double realDistance);

void SetDrawingCalibration(const IDrawingCalibration *calibration);
// The registered calibration, or a fixed one of 1 pixel per unit and "px".
const IDrawingCalibration &DrawingCalibration();
