#pragma once

#include "objects/KuVectorObjectRectangleBase.h"

// The ellipse inscribed in a turned rectangle; its diameters are the rectangle's sides.
class TKuVectorObjectEllipse : public TKuVectorObjectRectangleBase {
    Q_OBJECT
    Q_PROPERTY(double Diameter_1 READ GetDiameter_1)
    Q_PROPERTY(double Diameter_2 READ GetDiameter_2)

public:
    TKuVectorObjectEllipse(TKuVectorDraw *vectorDraw, TPointD point1, TPointD point2,
                           TPointD point3, TPointD point4, TPointD rotationPoint, bool creating);

    QString GetTypeName() const override { return QStringLiteral("Ellipse"); }
    void Draw(QPainter &canvas, const TRectF &rect) override;

    double GetDiameter_1() const { return GetWidth(); }
    double GetDiameter_2() const { return GetHeight(); }
    // pi/4 x w x h.
    double GetArea() const override;
    // The length of the outline: 4 a E(e), the complete elliptic integral of the second kind.
    double GetPerimeter() const override;

protected:
    double LabelValue() const override { return GetArea(); }

private:
    void CreateValueList();
};
