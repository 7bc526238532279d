#pragma once

#include "objects/KuVectorObjectPolygonBase.h"
#include "objects/SmoothCurve.h"

// The open smooth curve ("Curve"): a cubic Bezier spline through its points in order. It
// measures its length and is drawn without fill.
class TKuVectorObjectBezier : public TKuVectorObjectPolygonBase {
    Q_OBJECT
    Q_PROPERTY(double Length READ GetLength)
    Q_PROPERTY(double Angle READ GetAngle WRITE SetAngle)

public:
    TKuVectorObjectBezier(TKuVectorDraw *vectorDraw, bool creating);
    TKuVectorObjectBezier(TKuVectorDraw *vectorDraw, TPointD first, TPointD second, bool creating);

    QString GetTypeName() const override { return QStringLiteral("Curve"); }

    // Recomputes the path text and the length from the points.
    void UpdateCurve();
    double GetLength() const;
    double GetAngle() const { return GetShapeAngle(); }
    void SetAngle(double value) { SetShapeAngle(value); }
    // The curve as path data in the paint box's own frame, as last computed.
    const QString &GetPathText() const { return m_curve.PathText; }

    void Draw(QPainter &canvas) override;

protected:
    QRectF DrawingExtent() const override;
    bool IsClosedOutline() const override { return false; }
    TLabelValue LabelValue() override;

    void CreateValueList();
    void CreatePropertyList();

private:
    SmoothCurve::TCurve m_curve;
};
