#pragma once

#include "objects/KuVectorObjectRectangleBase.h"

// The circle inscribed in a square: every corner change keeps the corners a square. Only the
// width enters its measures. Its rotation handle exists (moved, saved and read back with the
// corners) but is never shown.
class TKuVectorObjectCircle : public TKuVectorObjectRectangleBase {
    Q_OBJECT
    Q_PROPERTY(double Radius READ GetRadius WRITE SetRadius)

public:
    TKuVectorObjectCircle(TKuVectorDraw *vectorDraw, TPointD point1, TPointD point2, TPointD point3,
                          TPointD point4, TPointD rotationPoint, bool creating);

    QString GetTypeName() const override { return QStringLiteral("Circle"); }
    void Draw(QPainter &canvas, const TRectF &rect) override;

    // w x w x pi/4.
    double GetArea() const override;
    // w x pi.
    double GetPerimeter() const override;
    double GetRadius() const { return GetWidth() * 0.5; }
    // Makes the square 2r wide about the same centre; radii below 0.5 become 0.5.
    void SetRadius(double value);

protected:
    double LabelValue() const override { return GetArea(); }

private:
    void CreateValueList();
    void CreatePropertyList();
};
