#pragma once

#include "objects/KuVectorObjectShape.h"

#include <initializer_list>
#include <memory>
#include <string_view>

// Base of the objects defined by four corners: rectangle, ellipse, circle, text box and DXF
// drawing. The corners stay a rectangle under every change (a corner drag, a turn by the
// rotation handle, a property edit, a resize); the paint box covers the rectangle and turns
// with it, and the subclass paints into it.
//
// Corners 1 to 4 run clockwise on the screen from corner 1; the edge 1 -> 2 is the width edge,
// 2 -> 3 the height edge. The rotation handle lies on the line through the centre parallel to
// the height edges, on the side of the width edge 1 -> 2.
class TKuVectorObjectRectangleBase : public TKuVectorObjectShape {
    Q_OBJECT
    Q_PROPERTY(double Area READ GetArea)
    Q_PROPERTY(double Perimeter READ GetPerimeter)
    Q_PROPERTY(double Width READ GetWidth WRITE SetWidth)
    Q_PROPERTY(double Height READ GetHeight WRITE SetHeight)
    Q_PROPERTY(double Angle READ GetAngle WRITE SetAngle)
    Q_PROPERTY(double X READ GetX)
    Q_PROPERTY(double Y READ GetY)
    Q_PROPERTY(double CenterX READ GetCenterX WRITE SetCenterX)
    Q_PROPERTY(double CenterY READ GetCenterY WRITE SetCenterY)
    Q_PROPERTY(double Point1X READ GetPoint1X WRITE SetPoint1X)
    Q_PROPERTY(double Point1Y READ GetPoint1Y WRITE SetPoint1Y)
    Q_PROPERTY(double Point2X READ GetPoint2X WRITE SetPoint2X)
    Q_PROPERTY(double Point2Y READ GetPoint2Y WRITE SetPoint2Y)
    Q_PROPERTY(double Point3X READ GetPoint3X WRITE SetPoint3X)
    Q_PROPERTY(double Point3Y READ GetPoint3Y WRITE SetPoint3Y)
    Q_PROPERTY(double Point4X READ GetPoint4X WRITE SetPoint4X)
    Q_PROPERTY(double Point4Y READ GetPoint4Y WRITE SetPoint4Y)

public:
    // With creating, corner 3 follows the mouse until the creation clicks are done.
    TKuVectorObjectRectangleBase(TKuVectorDraw *vectorDraw, TPointD point1, TPointD point2,
                                 TPointD point3, TPointD point4, TPointD rotationPoint,
                                 bool creating);

    void Update(TKuVectorMarker *marker) override;
    bool ObjectDetailsToJSON(TJSONObject *json) override;
    bool ObjectDetailsFromJSON(const TJSONObject *json) override;

    // Paints the object into the rectangle (0, 0, W, H) of its paint box.
    virtual void Draw(QPainter &canvas, const TRectF &rect) = 0;

    // Rebuilds the corners as a rectangle of this size with the same centre and rotation.
    void Resize(double width, double height);

    virtual double GetArea() const;
    virtual double GetPerimeter() const;
    // -1 while the object has fewer than four corners. Written sizes below 1 become 1.
    double GetWidth() const;
    void SetWidth(double value);
    double GetHeight() const;
    void SetHeight(double value);
    // Degrees in [-180, 180), clockwise on the screen; 0 with the rotation handle straight above
    // the centre.
    double GetAngle() const;
    void SetAngle(double value);
    double GetX() const { return GetMarkerPoint(0).x(); }
    double GetY() const { return GetMarkerPoint(0).y(); }
    double GetCenterX() const { return Centre().x(); }
    void SetCenterX(double value);
    double GetCenterY() const { return Centre().y(); }
    void SetCenterY(double value);
    double GetPoint1X() const { return GetMarkerPoint(0).x(); }
    double GetPoint1Y() const { return GetMarkerPoint(0).y(); }
    double GetPoint2X() const { return GetMarkerPoint(1).x(); }
    double GetPoint2Y() const { return GetMarkerPoint(1).y(); }
    double GetPoint3X() const { return GetMarkerPoint(2).x(); }
    double GetPoint3Y() const { return GetMarkerPoint(2).y(); }
    double GetPoint4X() const { return GetMarkerPoint(3).x(); }
    double GetPoint4Y() const { return GetMarkerPoint(3).y(); }
    void SetPoint1X(double value) { SetCornerCoordinate(0, true, value); }
    void SetPoint1Y(double value) { SetCornerCoordinate(0, false, value); }
    void SetPoint2X(double value) { SetCornerCoordinate(1, true, value); }
    void SetPoint2Y(double value) { SetCornerCoordinate(1, false, value); }
    void SetPoint3X(double value) { SetCornerCoordinate(2, true, value); }
    void SetPoint3Y(double value) { SetCornerCoordinate(2, false, value); }
    void SetPoint4X(double value) { SetCornerCoordinate(3, true, value); }
    void SetPoint4Y(double value) { SetCornerCoordinate(3, false, value); }

    // A dragged corner keeps the ratio of width to height; set only by the JSON reader.
    bool Proportional = false;
    // Every corner change yields a square (the circle).
    bool Regular = false;

protected:
    // Appends the entries of these published properties; each has the same caption, type and
    // unit in every list of the family.
    static void AddEntries(TKuPropertyList &list, std::initializer_list<std::string_view> names);
    // Appends Point1X, Point1Y, ... Point4Y.
    static void AddCornerEntries(TKuPropertyList &list);

    void PaintBoxPaint(PaintBoxItem &sender, QPainter &canvas) override;
    // The measured value the label starts with, or -1 for none (text box, DXF drawing).
    virtual double LabelValue() const { return -1; }
    // The ellipse inscribed in the rectangle, filled first unless the fill is fully transparent.
    void DrawInscribedEllipse(QPainter &canvas, const TRectF &rect) const;
    // The label centred in the rectangle, in the object's font and stroke colour.
    void DrawLabel(QPainter &canvas, const TRectF &rect) const;
    // The outline of the paint box, unfilled (a selected text box or drawing).
    void DrawSelectionOutline(QPainter &canvas, const TRectF &rect) const;

    TPointD Centre() const;

private:
    // The family's descriptor of a published property of the family (or of a subclass).
    static std::unique_ptr<TKuPropertyDetails> FamilyEntry(std::string_view name);
    void CreateCornerMarkers(TPointD point1, TPointD point2, TPointD point3, TPointD point4,
                             TPointD rotationPoint, bool creating);
    void CreateValueList();
    void CreatePropertyList();

    // Returns true when the drag ended the creation.
    bool UpdateCorner(int changed);
    void UpdateRotation();
    void UpdateCommon();
    void PlaceRotationMarker(TPointD oldCentre, TPointD newCentre, double newHeight);
    // The turn of the box: the direction of its height edge, or of its width edge turned a
    // quarter when the box is flat; false when every corner lies on one point.
    bool BoxDirection(double &radians) const;
    QString BuildLabel() const;
    void SetCornerCoordinate(int index, bool x, double value);
    void MoveCorners(TPointD offset);
    void RotateCorners(TPointD centre, double radians);
    double RotationGuideLength() const;
};
