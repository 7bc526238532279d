#pragma once

#include "foundation/KuPropertyDetails.h"

#include <QString>

// The measured value of a point-list label in the calibrated unit, with its unit suffix.
namespace PointListLabel {

QString FormatMeasuredValue(double value, TKuPropertyUnitType unit);

} // namespace PointListLabel
