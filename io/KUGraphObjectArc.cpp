#include "io/KUGraphObjectArc.h"

#include <cmath>

TKUGraphObjectArc::TKUGraphObjectArc(const QString &layerName, const QString &blockName, double cx,
                                     double cy, double r, double startAngle, double endAngle)
    : TKUGraphObjectCircle(layerName, blockName, cx, cy, r), startAngle(NormalizeAngle(startAngle)),
      endAngle(NormalizeAngle(endAngle))
{
    SetTypeName("Arc");
}

bool TKUGraphObjectArc::AnglesUsable(double startAngle, double endAngle)
{
    return std::isfinite(startAngle) && std::isfinite(endAngle);
}

double TKUGraphObjectArc::NormalizeAngle(double degrees)
{
    constexpr double turn = 360.0f;
    if (!std::isfinite(degrees))
        return degrees;
    // The remainder does in one exact step what taking off or adding whole turns does, and it
    // also ends for angles too large for a single turn to change them.
    if (degrees > turn) {
        const double rest = std::fmod(degrees, turn);
        return rest == 0 ? turn : rest;
    }
    if (degrees < 0) {
        const double rest = std::fmod(degrees, turn);
        return rest < 0 ? rest + turn : 0.0;
    }
    return degrees;
}
