#pragma once

#include "objects/KuVectorObjectPolygonBase.h"

// The angle between two legs that meet at a vertex: marker 0 ends the first leg, marker 1 is
// the vertex, marker 2 ends the second leg. Created with three clicks (the creation ends by
// itself), drawn as the two legs and an arc at half the shorter leg, never turned as a whole.
class TKuVectorObjectAngle : public TKuVectorObjectPolygonBase {
    Q_OBJECT
    Q_PROPERTY(double Angle READ GetAngle)
    Q_PROPERTY(double AngularPointX READ GetAngularPointX WRITE SetAngularPointX)
    Q_PROPERTY(double AngularPointY READ GetAngularPointY WRITE SetAngularPointY)
    Q_PROPERTY(double Point1X READ GetPoint1X WRITE SetPoint1X)
    Q_PROPERTY(double Point1Y READ GetPoint1Y WRITE SetPoint1Y)
    Q_PROPERTY(double Point2X READ GetPoint2X WRITE SetPoint2X)
    Q_PROPERTY(double Point2Y READ GetPoint2Y WRITE SetPoint2Y)

public:
    TKuVectorObjectAngle(TKuVectorDraw *vectorDraw, bool creating);
    TKuVectorObjectAngle(TKuVectorDraw *vectorDraw, TPointD first, TPointD second, bool creating);

    QString GetTypeName() const override { return QStringLiteral("Angle"); }

    // The clockwise turn from the first leg to the second, degrees in [0, 360).
    double GetAngle() const;

    double GetAngularPointX() const { return GetMarkerPoint(1).x(); }
    void SetAngularPointX(double value) { SetMarkerX(1, value); }
    double GetAngularPointY() const { return GetMarkerPoint(1).y(); }
    void SetAngularPointY(double value) { SetMarkerY(1, value); }
    double GetPoint1X() const { return GetMarkerPoint(0).x(); }
    void SetPoint1X(double value) { SetMarkerX(0, value); }
    double GetPoint1Y() const { return GetMarkerPoint(0).y(); }
    void SetPoint1Y(double value) { SetMarkerY(0, value); }
    double GetPoint2X() const { return GetMarkerPoint(2).x(); }
    void SetPoint2X(double value) { SetMarkerX(2, value); }
    double GetPoint2Y() const { return GetMarkerPoint(2).y(); }
    void SetPoint2Y(double value) { SetMarkerY(2, value); }

    // The arc at the vertex in the paint box's frame: its radius, and its start and sweep in
    // degrees clockwise on the screen.
    struct TArc {
        TPointD Centre;
        double Radius = 0;
        double StartDegrees = 0;
        double SweepDegrees = 0;
    };
    TArc GetArc() const;

    void Draw(QPainter &canvas) override;

protected:
    QRectF DrawingExtent() const override;
    bool IsClosedOutline() const override { return false; }
    // A fourth point would become a leg end that the angle does not measure.
    bool AcceptsInsertedNodes() const override { return false; }
    TLabelValue LabelValue() override { return {GetAngle(), putDegree}; }

    void CreateValueList();
    void CreatePropertyList();
};
