#pragma once

#include "foundation/KuPropertyDetails.h"

#include <QString>
#include <QVariant>

class TKuObject;

// Reading, writing and formatting published properties (Q_PROPERTYs) of property objects by
// name. Only the measurement objects and the settings object are accepted, by type name.

// The value of the named property: a text as QString, an enumeration (a Boolean included) as
// the name of its value ("True", "False"), a floating value as double, a 32-bit integer as
// qint32 with the same bits (an unsigned colour 0xFFFFD700 reads as -10496).
// The integer 0 for an empty name, and for an object of another type (reported, "#725").
// An invalid QVariant when the object has no property of that name (reported, "#725"): a
// read never throws, so callers in slots and event handlers need no guard.
QVariant GetObjectPropValue(const TKuObject *object, const QString &propertyName);

// Writes the named property, converting the value to its type, through the property's own
// setter. Never throws: an object of another type is reported ("#91"); an unknown name, a
// read-only property, a value that does not convert and a failure inside the setter are
// reported ("#92" or "#93") and leave the property as it was. Never creates a property.
// True when the value was written.
bool SetObjectPropValue(TKuObject *object, const QString &propertyName, const QVariant &value);

// SetObjectPropValue with the value (a length in the calibrated unit) multiplied by the
// drawing's pixels per unit; a calibration of 0 or less counts as pixels.
bool SetObjectPropValueScaled(TKuObject *object, const QString &propertyName,
                              const QVariant &value);

// The text shown for a value: a length divided by the scale (picture pixels per unit), an area
// by its square, with the number format of the settings in the user's locale, followed by
// " <unit>", " <unit>²" (" px" for areas in pixels) or " °". A scale of 0 or less, or one that
// is not finite, shows the value in pixels.
QString FormatPropValue(const QVariant &value, TKuPropertyType propertyType,
                        TKuPropertyUnitType unitType, double scale, const QString &unit);
// The same text without the unit suffix.
QString FormatPropValueNoUnit(const QVariant &value, TKuPropertyType propertyType,
                              TKuPropertyUnitType unitType, double scale, const QString &unit);
// FormatPropValue with the calibration of the drawing.
QString FormatDrawingValue(const QVariant &value, TKuPropertyType propertyType,
                           TKuPropertyUnitType unitType);
