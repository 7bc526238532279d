#pragma once

#include "objects/KuVectorObjectPolygonBase.h"

// The open polyline of the polyline tool: points joined one to the next without a closing
// edge. It measures its length and is drawn without fill.
class TKuVectorObjectPolyline : public TKuVectorObjectPolygonBase {
    Q_OBJECT
    Q_PROPERTY(double Length READ GetLength)
    Q_PROPERTY(double Angle READ GetAngle WRITE SetAngle)

public:
    TKuVectorObjectPolyline(TKuVectorDraw *vectorDraw, bool creating);
    TKuVectorObjectPolyline(TKuVectorDraw *vectorDraw, TPointD first, TPointD second,
                            bool creating);

    QString GetTypeName() const override { return QStringLiteral("Polyline"); }

    double GetLength() const;
    double GetAngle() const { return GetShapeAngle(); }
    void SetAngle(double value) { SetShapeAngle(value); }

    void Draw(QPainter &canvas) override;

protected:
    bool IsClosedOutline() const override { return false; }
    TLabelValue LabelValue() override { return {GetLength(), putUnit}; }

    void CreateValueList();
    void CreatePropertyList();
};
