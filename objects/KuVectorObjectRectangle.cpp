#include "objects/KuVectorObjectRectangle.h"

#include <QPainter>

TKuVectorObjectRectangle::TKuVectorObjectRectangle(TKuVectorDraw *vectorDraw, TPointD point1,
                                                   TPointD point2, TPointD point3, TPointD point4,
                                                   TPointD rotationPoint, bool creating)
    : TKuVectorObjectRectangleBase(vectorDraw, point1, point2, point3, point4, rotationPoint,
                                   creating)
{
    Update(nullptr); // the label needs this class's measured value
}

void TKuVectorObjectRectangle::Draw(QPainter &canvas, const TRectF &rect)
{
    if (qAlpha(FillColor) != 0)
        canvas.fillRect(rect, QColor::fromRgba(FillColor));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawRect(rect);
    DrawLabel(canvas, rect);
}
