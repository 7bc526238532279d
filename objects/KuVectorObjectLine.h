#pragma once

#include "objects/KuVectorObject.h"

// The line: the distance between two points. Its paint box is a band laid along the segment
// and turned with it; it paints the segment, optional arrow heads at both ends and a label
// with the calibrated length above the segment.
class TKuVectorObjectLine : public TKuVectorObject {
    Q_OBJECT
    Q_PROPERTY(double Length READ GetLength WRITE SetLength)
    Q_PROPERTY(double Angle READ GetAngle)
    Q_PROPERTY(bool DrawArrow READ GetDrawArrow WRITE SetDrawArrow)
    Q_PROPERTY(double Point1X READ GetPoint1X WRITE SetPoint1X)
    Q_PROPERTY(double Point1Y READ GetPoint1Y WRITE SetPoint1Y)
    Q_PROPERTY(double Point2X READ GetPoint2X WRITE SetPoint2X)
    Q_PROPERTY(double Point2Y READ GetPoint2Y WRITE SetPoint2Y)

public:
    // With creating, point 2 follows the mouse until the second click.
    TKuVectorObjectLine(TKuVectorDraw *vectorDraw, TPointD point1, TPointD point2, bool creating);

    QString GetTypeName() const override { return QStringLiteral("Line"); }
    void Update(TKuVectorMarker *marker) override;
    bool ObjectDetailsToJSON(TJSONObject *json) override;
    bool ObjectDetailsFromJSON(const TJSONObject *json) override;

    // Distance between the points in picture pixels; setting it moves point 2 along the line.
    double GetLength() const;
    void SetLength(double value);
    // Direction in degrees, in [-90, 90].
    double GetAngle() const;
    bool GetDrawArrow() const { return DrawArrow; }
    void SetDrawArrow(bool value);
    double GetPoint1X() const { return GetMarkerPoint(0).x(); }
    double GetPoint1Y() const { return GetMarkerPoint(0).y(); }
    double GetPoint2X() const { return GetMarkerPoint(1).x(); }
    double GetPoint2Y() const { return GetMarkerPoint(1).y(); }
    void SetPoint1X(double value) { SetMarkerX(0, value); }
    void SetPoint1Y(double value) { SetMarkerY(0, value); }
    void SetPoint2X(double value) { SetMarkerX(1, value); }
    void SetPoint2Y(double value) { SetMarkerY(1, value); }

    // The label's height: the line height of the label font, -1 until first needed.
    float GetLabelHeight() const { return LabelHeight; }

protected:
    void PaintBoxPaint(PaintBoxItem &sender, QPainter &canvas) override;
    // The measured part of the label, before the user's text.
    virtual QString AutoText() const;
    // Lays the band along the segment, places the handles and builds the label.
    void UpdateBand();
    void InvalidateLabel();

    float LabelHeight = -1;
    const double BandBorder = 2.5;
    const int BandMargin = 10;
    bool DrawArrow = false;

private:
    void CreateValueList();
    void CreatePropertyList();
    void MeasureLabelHeight();
    // How far the segment, the arrow heads and the label reach outside the band.
    QMarginsF NeededPaintMargins();
    void UpdatePaintMargins();
    // Half the width of an arrow head across the segment.
    double ArrowHalfWidth() const;
    void PaintSegment(QPainter &canvas, double width, double y) const;

    // The font LabelHeight was measured with.
    QString m_labelHeightFamily;
    double m_labelHeightSize = -1;
};
