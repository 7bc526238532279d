#include "objects/KuVectorObjectScale.h"

#include "objects/LabelText.h"

TKuVectorObjectScale::TKuVectorObjectScale(TKuVectorDraw *vectorDraw, TPointD point1,
                                           TPointD point2, bool creating)
    : TKuVectorObjectLine(vectorDraw, point1, point2, creating), Interactive(creating)
{
    DrawArrow = false;
    Update(nullptr); // the line's constructor could only build the line's label
}

QString TKuVectorObjectScale::AutoText() const
{
    return QStringLiteral("M: ") + LabelText::Number(LabelText::RulerRealDistance()) +
           QLatin1Char(' ') + LabelText::RulerUnit();
}
