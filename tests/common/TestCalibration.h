#pragma once

#include "foundation/DrawingCalibration.h"

#include <QString>

#include <utility>

// A calibration that a test sets to what it needs; registered for the test's lifetime.
class TestCalibration : public IDrawingCalibration {
public:
    TestCalibration(double pixelsPerUnit, QString unit)
        : m_pixelsPerUnit(pixelsPerUnit), m_unit(std::move(unit))
    {
        SetDrawingCalibration(this);
    }
    ~TestCalibration() override { SetDrawingCalibration(nullptr); }
    TestCalibration(const TestCalibration &) = delete;
    TestCalibration &operator=(const TestCalibration &) = delete;

    double PixelsPerUnit() const override { return m_pixelsPerUnit; }
    QString UnitText() const override { return m_unit; }

private:
    double m_pixelsPerUnit;
    QString m_unit;
};
