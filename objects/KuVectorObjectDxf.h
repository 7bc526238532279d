#pragma once

#include "objects/KuVectorObjectRectangleBase.h"

#include <QPainterPath>

// An imported DXF drawing placed as one object. It keeps the path text of the import (SVG path
// data in pixels of the calibrated picture, y pointing up), turns it into a path that fills its
// own box exactly, and draws it stroked, never filled. Its size follows the path; it moves and
// turns as a whole, and its corner handles cannot be grabbed.
class TKuVectorObjectDxf : public TKuVectorObjectRectangleBase {
    Q_OBJECT
    Q_PROPERTY(QString PathData READ GetPathData WRITE SetPathData)

public:
    // A new drawing is 300 by 300 pixels about the centre of the corners. The path argument is
    // not used: the path arrives through PathData.
    TKuVectorObjectDxf(TKuVectorDraw *vectorDraw, TPointD point1, TPointD point2, TPointD point3,
                       TPointD point4, TPointD rotationPoint, bool creating,
                       const QString &pathText = QString());

    QString GetTypeName() const override { return QStringLiteral("Dxf"); }
    void Draw(QPainter &canvas, const TRectF &rect) override;
    bool ObjectDetailsToJSON(TJSONObject *json) override;
    bool ObjectDetailsFromJSON(const TJSONObject *json) override;

    // The text last written, not the normalised path.
    QString GetPathData() const { return PathText; }
    // Reads the path (up to the first error of a damaged text), moves it into the box's own
    // frame with y growing downwards, and gives the box the path's size about its centre. A
    // text with nothing to draw keeps the box's size.
    void SetPathData(const QString &text);
    // The path in the box's frame, from (0, 0) to (width, height).
    const QPainterPath &GetGeometry() const { return Geometry; }

    static constexpr double DefaultSize = 300;

private:
    void CreateValueList();
    void CreatePropertyList();

    QString PathText;
    QPainterPath Geometry;
};
