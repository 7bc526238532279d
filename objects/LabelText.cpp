#include "objects/LabelText.h"

#include "document/Scale.h"
#include "foundation/Propertytools.h"

namespace LabelText {

QString Number(double value)
{
    return FormatPropValueNoUnit(value, ptFloat, putNone, 1.0, QString());
}

QString Length(double pixels)
{
    return FormatDrawingValue(pixels, ptFloat, putUnit);
}

QString RulerUnit()
{
    return FormScale != nullptr ? FormScale->Unit() : QString();
}

double RulerRealDistance()
{
    return FormScale != nullptr ? FormScale->RealDistance() : 0.0;
}

} // namespace LabelText
