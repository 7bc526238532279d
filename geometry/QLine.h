#pragma once

#include "geometry/QDataObject.h"

#include <string>

class TQPoint;

// A line segment from (Xi, Yi) to (Xf, Yf) relative to its origin. Length and the unit vector
// are always derived from the end points.
class TQLine : public TQDataObject {
public:
    TQLine() = default;
    TQLine(double xi, double yi, double xf, double yf, std::int32_t x0, std::int32_t y0);
    TQLine(const TQLine &) = default;

    void Assign(const TQObject &source, bool dataOnly) override;
    // The larger end coordinates in the container's coordinates, truncated towards zero.
    void GetExtent(int &x, int &y) const override;
    virtual void SaveToFile(const std::string &fileName) const;

    void Set(double xi, double yi, double xf, double yf);
    // Squared distance of (x, y), relative to the line's origin, to the infinite line (toLine)
    // or to the segment; with isSigned, negative on the left of the direction of travel.
    double DistanceTo(double x, double y, bool toLine, bool isSigned) const;
    // Distance in pixels of the point's absolute position, signed like DistanceTo.
    double DistanceToPoint(const TQPoint &point, bool toLine, bool isSigned) const;

    double Xi() const { return m_xi; }
    double Xf() const { return m_xf; }
    double Yi() const { return m_yi; }
    double Yf() const { return m_yf; }
    double Length() const { return m_length; }
    double UnitX() const { return m_unitX; }
    double UnitY() const { return m_unitY; }

private:
    double m_xi = 0;
    double m_xf = 0;
    double m_yi = 0;
    double m_yf = 0;
    double m_length = 0;
    double m_unitX = 0;
    double m_unitY = 0;
};
