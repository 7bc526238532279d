#pragma once

#include "foundation/KuObject.h"

#include <memory>

// The property-list entries that every point-list object shares, in their display order.
namespace PointListProperties {

// A descriptor bounded by the most negative and the most positive finite double.
std::unique_ptr<TKuPropertyDetails> Details(const QString &caption, TKuPropertyType type,
                                            TKuPropertyUnitType unit,
                                            const QString &items = QString());

// Tag, UserText, ShowAutoText, FontSize, FontName.
void AddLabelEntries(TKuPropertyList &list);
// LineThickness, StrokeColor.
void AddStrokeEntries(TKuPropertyList &list);
// Length, Angle: the values of an open line or curve.
void AddLengthAndAngle(TKuPropertyList &list);
// The list of a member that turns as a whole: the label entries, Angle, the stroke entries and,
// when filled, FillColor.
void AddTurnableEntries(TKuPropertyList &list, bool filled);

} // namespace PointListProperties
