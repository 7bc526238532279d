#pragma once

#include "objects/KuVectorObjectPolygonBase.h"
#include "objects/SmoothCurve.h"

// The closed smooth curve ("Closed Curve"): a cubic Bezier spline through its points and back
// to the first. It measures the enclosed area by counting the pixels whose centres the curve
// encloses at picture resolution, and its perimeter; it is drawn filled and outlined.
class TKuVectorObjectBezierClosed : public TKuVectorObjectPolygonBase {
    Q_OBJECT
    Q_PROPERTY(double Perimeter READ GetPerimeter)
    Q_PROPERTY(double Angle READ GetAngle WRITE SetAngle)
    Q_PROPERTY(double Area READ GetArea)

public:
    TKuVectorObjectBezierClosed(TKuVectorDraw *vectorDraw, bool creating);
    TKuVectorObjectBezierClosed(TKuVectorDraw *vectorDraw, TPointD first, TPointD second,
                                bool creating);

    QString GetTypeName() const override { return QStringLiteral("Closed Curve"); }

    // Recomputes the path text, the perimeter, the bounds and the pixel area from the points.
    void UpdateCurve();
    double GetPerimeter() const;
    double GetArea() const { return PixelArea; }
    double GetAngle() const { return GetShapeAngle(); }
    void SetAngle(double value) { SetShapeAngle(value); }
    const QString &GetPathText() const { return m_curve.PathText; }

    void Draw(QPainter &canvas) override;

protected:
    QRectF DrawingExtent() const override;
    bool IsClosedOutline() const override { return true; }
    TLabelValue LabelValue() override;

    void CreateValueList();
    void CreatePropertyList();

private:
    void CountPixelArea();

    SmoothCurve::TCurve m_curve;
    // Square picture pixels enclosed at the last computation.
    double PixelArea = 0;
};
