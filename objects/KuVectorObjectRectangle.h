#pragma once

#include "objects/KuVectorObjectRectangleBase.h"

// A turned rectangle; measures its area, perimeter, sides and angle.
class TKuVectorObjectRectangle : public TKuVectorObjectRectangleBase {
    Q_OBJECT
public:
    TKuVectorObjectRectangle(TKuVectorDraw *vectorDraw, TPointD point1, TPointD point2,
                             TPointD point3, TPointD point4, TPointD rotationPoint, bool creating);

    QString GetTypeName() const override { return QStringLiteral("Rectangle"); }
    void Draw(QPainter &canvas, const TRectF &rect) override;

protected:
    double LabelValue() const override { return GetWidth() * GetHeight(); }
};
