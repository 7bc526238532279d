#pragma once

#include "objects/KuVectorObjectPolygonBase.h"
#include "objects/OutlineAreaMemo.h"

// The closed polygon of the polygon tool: corners joined in order, the last to the first. It
// measures the enclosed area (of the outer outline, also where the edges cross), the
// perimeter and the number of corners, and is drawn filled and outlined.
class TKuVectorObjectPolygon : public TKuVectorObjectPolygonBase {
    Q_OBJECT
    Q_PROPERTY(double Area READ GetArea)
    Q_PROPERTY(double Perimeter READ GetPerimeter)
    Q_PROPERTY(double Angle READ GetAngle WRITE SetAngle)
    Q_PROPERTY(double CornerCount READ GetCornerCount)

public:
    // Without points (loaders, the perspective correction).
    TKuVectorObjectPolygon(TKuVectorDraw *vectorDraw, bool creating);
    // Started by a press of the polygon tool: both points at the press point.
    TKuVectorObjectPolygon(TKuVectorDraw *vectorDraw, TPointD first, TPointD second, bool creating);

    QString GetTypeName() const override { return QStringLiteral("Polygon"); }

    // 0 when the outline is not traced: when the corners enclose nothing, and when the edges
    // cross one another too often for the outline to be traced (TooManyCrossings).
    double GetArea() const;
    // Whether the edges cross one another too often for the outline, and so the area, to be
    // traced.
    bool HasTooManyCrossings() const;
    double GetPerimeter() const;
    double GetAngle() const { return GetShapeAngle(); }
    void SetAngle(double value) { SetShapeAngle(value); }
    double GetCornerCount() const { return MarkerCount(); }
    // The area of the corners as they are: crossing edges cancel.
    double GetShoelaceArea() const;

    void Draw(QPainter &canvas) override;

protected:
    bool IsClosedOutline() const override { return true; }
    TLabelValue LabelValue() override { return {GetArea(), putUnit2}; }

    void CreateValueList();
    void CreatePropertyList();

private:
    // Dragging one corner of a large traced outline must not trace it again at every step.
    mutable TOutlineAreaMemo m_areaMemo;
};
