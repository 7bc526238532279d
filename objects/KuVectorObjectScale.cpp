#include "objects/KuVectorObjectScale.h"

#include "document/Scale.h"
#include "foundation/Propertytools.h"

TKuVectorObjectScale::TKuVectorObjectScale(TKuVectorDraw *vectorDraw, TPointD point1,
                                           TPointD point2, bool creating)
    : TKuVectorObjectLine(vectorDraw, point1, point2, creating), Interactive(creating)
{
    DrawArrow = false;
    Update(nullptr); // the line's constructor could only build the line's label
}

QString TKuVectorObjectScale::AutoText() const
{
    const double realDistance = FormScale != nullptr ? FormScale->RealDistance() : 0.0;
    const QString unit = FormScale != nullptr ? FormScale->Unit() : QString();
    // The real distance in the number format alone: no unit conversion, no suffix.
    return QStringLiteral("M: ") +
           FormatPropValueNoUnit(realDistance, ptFloat, putNone, 1.0, QString()) +
           QLatin1Char(' ') + unit;
}
